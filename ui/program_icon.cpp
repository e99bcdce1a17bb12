#include "program_icon.h"

#include "forms.h"

// The images are compiled into a static library, whose linker keeps only
// what is referred to; initialising them by name keeps them in. At global
// scope, as the initialiser's declaration must be.
static void InitProgramResources() { Q_INIT_RESOURCE(res); }

QIcon LoadProgramIcon() {
    static const bool initialised = (InitProgramResources(), true);
    (void)initialised;
    QIcon icon;
    for (const char* image : kProgramIconImages) icon.addFile(QString::fromLatin1(image));
    return icon;
}
