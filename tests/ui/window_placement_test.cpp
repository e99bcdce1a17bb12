// Where a new window opens: beside the one it belongs to, wholly on the
// screen, covering no window of the program that is open, as far as the
// screen has room.

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "window_placement.h"

namespace {

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A shown top-level window at `rect`, as the program's windows are.
std::unique_ptr<QWidget> OpenWindow(const QRect& rect) {
    auto w = std::make_unique<QWidget>(nullptr, Qt::Window);
    w->setFixedSize(rect.size());
    w->move(rect.topLeft());
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return w;
}

TEST(WindowPlacement, ANewWindowCoversNeitherItsOwnerNorAnyOtherOpenWindow) {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const int w = screen.width();
    const int h = screen.height();
    const struct {
        const char* where;
        QRect owner;
        QRect other;  // another window open, the note table say
        QSize box;
    } rows[] = {
        // Its right is taken by the other window, its left by the edge.
        {"the other to the right",
         {screen.left(), screen.top(), w / 3, h / 3},
         {screen.left() + w / 3, screen.top(), w / 4, h / 2},
         {w / 4, h / 4}},
        // The other window lies below; the box goes to the owner's right.
        {"the other below",
         {screen.left(), screen.top(), w / 3, h / 3},
         {screen.left(), screen.top() + h / 3, w / 3, h / 3},
         {w / 4, h / 4}},
        // No room beside the owner: beside the other window instead.
        {"the owner in a corner, the other beside it",
         {screen.right() + 1 - w / 3, screen.bottom() + 1 - h / 2, w / 3, h / 2},
         {screen.right() + 1 - 2 * (w / 3), screen.bottom() + 1 - h / 2, w / 3, h / 2},
         {w / 4, h / 4}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        const auto owner = OpenWindow(row.owner);
        const auto other = OpenWindow(row.other);
        QWidget box(nullptr, Qt::Window);
        box.setFixedSize(row.box);
        PlaceBeside(box, *owner);
        const QRect placed(box.pos(), box.size());
        const std::string where = "box " + Text(placed) + ", owner " + Text(owner->frameGeometry()) + ", other " +
                                  Text(other->frameGeometry()) + ", screen " + Text(screen);
        EXPECT_TRUE(screen.contains(placed)) << where;
        EXPECT_FALSE(placed.intersects(owner->frameGeometry())) << where;
        EXPECT_FALSE(placed.intersects(other->frameGeometry())) << where;
    }
}

// Where every place clear of the owner covers the other window, the owner
// stays in sight and the box covers as little of the other as it can.
TEST(WindowPlacement, WithNoRoomTheOwnerStaysClearAndTheOthersAreCoveredLeast) {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const int w = screen.width();
    const int h = screen.height();
    const auto owner = OpenWindow({screen.left(), screen.top(), w / 2, h});
    const auto other = OpenWindow({screen.left() + w / 2, screen.top(), w / 2, h / 2 + h / 8});
    QWidget box(nullptr, Qt::Window);
    box.setFixedSize(w / 3, h / 2);
    PlaceBeside(box, *owner);
    const QRect placed(box.pos(), box.size());
    const std::string where = "box " + Text(placed) + ", other " + Text(other->frameGeometry());
    EXPECT_TRUE(screen.contains(placed)) << where;
    EXPECT_FALSE(placed.intersects(owner->frameGeometry())) << where;
    // Slid to the screen's bottom, below the other window's larger part;
    // the frame it is yet to get is all the room left under it.
    const int frame = owner->frameGeometry().height() - owner->geometry().height();
    EXPECT_EQ(placed.bottom() + frame, screen.bottom()) << where;
}

}  // namespace
