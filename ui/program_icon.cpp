#include "program_icon.h"

#include "forms.h"

QIcon LoadProgramIcon() {
    QIcon icon;
    for (const char* image : kProgramIconImages) icon.addFile(QString::fromLatin1(image));
    return icon;
}
