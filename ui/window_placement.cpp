#include "window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

// The places beside `anchor` for a box of `size`: to its right, its left,
// below and above, each slid along that side to stay on `screen`; and along
// each side, level with the edges of `others` and of the screen, where a
// place first clear of them may lie.
std::vector<QPoint> Sides(const QRect& anchor, const std::vector<QRect>& others, const QSize& size,
                          const QRect& screen) {
    const auto row = [&](int y) { return qBound(screen.top(), y, screen.bottom() + 1 - size.height()); };
    const auto column = [&](int x) { return qBound(screen.left(), x, screen.right() + 1 - size.width()); };
    std::vector<int> rows = {anchor.top(), screen.bottom() + 1};
    std::vector<int> columns = {anchor.left(), screen.right() + 1};
    for (const QRect& other : others) {
        rows.push_back(other.bottom() + 1);
        columns.push_back(other.right() + 1);
    }
    std::vector<QPoint> sides = {{anchor.right() + 1, row(anchor.top())},
                                 {anchor.left() - size.width(), row(anchor.top())},
                                 {column(anchor.left()), anchor.bottom() + 1},
                                 {column(anchor.left()), anchor.top() - size.height()}};
    for (const int y : rows) {
        sides.push_back({anchor.right() + 1, row(y)});
        sides.push_back({anchor.left() - size.width(), row(y)});
    }
    for (const int x : columns) {
        sides.push_back({column(x), anchor.bottom() + 1});
        sides.push_back({column(x), anchor.top() - size.height()});
    }
    return sides;
}

std::int64_t Overlap(const QRect& box, const std::vector<QRect>& others) {
    std::int64_t area = 0;
    for (const QRect& other : others) {
        const QRect common = box.intersected(other);
        if (!common.isEmpty()) area += std::int64_t{common.width()} * common.height();
    }
    return area;
}

// Where a box of `size` stands on `screen` covering neither `window` nor
// any of `others`: beside `window` first, else beside one of the others.
// Where no place is clear of all, the one beside `window` or an other that
// keeps `window` clear and covers least of the others; where none keeps
// `window` clear either, to its right, held on the screen.
QPoint BesidePosition(const QRect& window, const std::vector<QRect>& others, const QSize& size, const QRect& screen) {
    std::vector<QPoint> candidates = Sides(window, others, size, screen);
    for (const QRect& other : others) {
        const std::vector<QPoint> sides = Sides(other, others, size, screen);
        candidates.insert(candidates.end(), sides.begin(), sides.end());
    }
    std::optional<QPoint> best;
    std::int64_t bestOverlap = std::numeric_limits<std::int64_t>::max();
    for (const QPoint& p : candidates) {
        const QRect box(p, size);
        if (!screen.contains(box) || box.intersects(window)) continue;
        const std::int64_t overlap = Overlap(box, others);
        if (overlap == 0) return p;
        if (overlap < bestOverlap) {
            best = p;
            bestOverlap = overlap;
        }
    }
    if (best) return *best;
    const QPoint right = candidates.front();
    return {qBound(screen.left(), right.x(), screen.right() + 1 - size.width()), right.y()};
}

// The program's other windows that are open, as a user sees them.
std::vector<QRect> OpenWindows(const QWidget& box, const QWidget& window) {
    std::vector<QRect> open;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &box || w == &window || !w->isVisible() || w->isMinimized()) continue;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) continue;
        open.push_back(w->frameGeometry());
    }
    return open;
}

}  // namespace

void PlaceBeside(QWidget& box, const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    box.adjustSize();
    // The box's frame is not known before it shows; the window's is the best guess.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    box.move(BesidePosition(window.frameGeometry(), OpenWindows(box, window), box.size() + frame,
                            screen->availableGeometry()));
}

void BringForward(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &window;
    window.raise();
    front->raise();
    front->activateWindow();
}
