#include "window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Where a box of `size` stands beside `window` without covering it: to its
// right, else its left, else below, else above, slid along that side to stay
// on `screen`. Where none fits, to the right, held on the screen.
QPoint BesidePosition(const QRect& window, const QSize& size, const QRect& screen) {
    const int top = qBound(screen.top(), window.top(), screen.bottom() + 1 - size.height());
    const int left = qBound(screen.left(), window.left(), screen.right() + 1 - size.width());
    const QPoint sides[] = {
        {window.right() + 1, top},
        {window.left() - size.width(), top},
        {left, window.bottom() + 1},
        {left, window.top() - size.height()},
    };
    for (const QPoint& p : sides) {
        const QRect box(p, size);
        if (screen.contains(box) && !box.intersects(window)) return p;
    }
    return {qBound(screen.left(), sides[0].x(), screen.right() + 1 - size.width()), top};
}

}  // namespace

void PlaceBeside(QWidget& box, const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    box.adjustSize();
    // The box's frame is not known before it shows; the window's is the best guess.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    box.move(BesidePosition(window.frameGeometry(), box.size() + frame, screen->availableGeometry()));
}

void BringForward(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &window;
    window.raise();
    front->raise();
    front->activateWindow();
}
