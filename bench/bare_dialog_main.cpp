// The bare dialog as a program of its own, for the whole-process start-up
// comparison in startup.py.
#include <QApplication>

#include "bare_dialog.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    auto dialog = MakeBareDialog();
    dialog->exec();
    return 0;
}
