#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "form_fit.h"

namespace {

constexpr QSize kSpacing(6, 6);
constexpr QMargins kMargins(0, 0, 10, 10);

FormItem Control(QRect rect, QSize need = {}) { return {rect, need, false, false, {}}; }
FormItem Box(QRect rect, QMargins inset) { return {rect, {}, false, true, inset}; }

std::vector<QRect> Rects(const std::vector<FormItem>& items) {
    std::vector<QRect> rects;
    for (const FormItem& item : items) rects.push_back(item.rect);
    return rects;
}

TEST(FormFit, AFormWhoseControlsFitStaysAsDrawn) {
    std::vector<FormItem> items = {
        Control({10, 10, 50, 20}, {40, 15}),
        Control({70, 10, 50, 20}, {50, 20}),
        Box({5, 40, 200, 60}, {2, 15, 2, 2}),
        Control({10, 60, 80, 20}, {80, 20}),
    };
    const std::vector<QRect> drawn = Rects(items);
    EXPECT_EQ(FitForm(items, {220, 110}, kMargins, kSpacing), QSize(220, 110));
    EXPECT_EQ(Rects(items), drawn);
}

// What follows in the row moves as far as it must to keep the drawn gap or
// the spacing, whichever is less; the next row stays.
TEST(FormFit, AWiderControlMovesOnlyWhatFollowsInItsRowAndOnlyAsFarAsItMust) {
    const struct {
        int need;
        int followerX;
    } cases[] = {
        {50, 70},   // fits: nothing moves
        {55, 70},   // 5 of the 20 drawn apart are used, still more than the spacing apart
        {64, 70},   // now only the spacing apart
        {90, 96},   // pushed the spacing beyond it
    };
    for (const auto& c : cases) {
        std::vector<FormItem> items = {
            Control({0, 0, 50, 20}, {c.need, 20}),
            Control({70, 5, 40, 10}),
            Control({150, 0, 40, 20}),
            Control({0, 30, 100, 20}),
        };
        FitForm(items, {200, 60}, kMargins, kSpacing);
        EXPECT_EQ(items[0].rect, QRect(0, 0, std::max(50, c.need), 20)) << c.need;
        EXPECT_EQ(items[1].rect.x(), c.followerX) << c.need;
        EXPECT_EQ(items[2].rect.x(), 150) << c.need << ": room to spare after the follower";
        EXPECT_EQ(items[3].rect, QRect(0, 30, 100, 20)) << c.need << ": another row";
    }
}

// A rectangle drawn over its neighbour in the row ends where the neighbour
// begins, unless its content needs more.
TEST(FormFit, ARectangleDrawnOverItsNeighbourEndsWhereTheNeighbourBegins) {
    std::vector<FormItem> items = {Control({0, 0, 30, 10}, {20, 10}), Control({25, 0, 30, 10}, {20, 10})};
    FitForm(items, {70, 20}, kMargins, kSpacing);
    EXPECT_EQ(items[0].rect, QRect(0, 0, 25, 10));
    EXPECT_EQ(items[1].rect, QRect(25, 0, 30, 10));
}

// A group box grows to hold what it holds, carrying it along when the box
// itself is pushed, and the client area grows to hold everything.
// A button beside two lines of text makes one row of all three; a line
// that grows taller still pushes the line under it, not the button.
TEST(FormFit, ATallerLineBesideATallButtonPushesTheLineBelowIt) {
    std::vector<FormItem> items = {
        Control({100, 0, 40, 28}),
        Control({0, 2, 80, 16}, {80, 24}),
        Control({0, 20, 80, 16}),
    };
    FitForm(items, {150, 40}, kMargins, kSpacing);
    EXPECT_EQ(items[0].rect, QRect(100, 0, 40, 28));
    EXPECT_EQ(items[1].rect, QRect(0, 2, 80, 24));
    EXPECT_EQ(items[2].rect.top(), 28);  // the drawn gap of 2, below the taller line
}

TEST(FormFit, AGroupBoxGrowsToHoldItsControlsAndPushesWhatFollowsAndTheWindow) {
    std::vector<FormItem> items = {
        Box({0, 0, 100, 60}, {2, 15, 2, 2}),
        Control({10, 20, 80, 20}, {120, 50}),
        Box({110, 0, 80, 60}, {2, 15, 2, 2}),
        Control({120, 20, 60, 20}),
        Control({0, 70, 190, 20}),
    };
    const QSize client = FitForm(items, {200, 100}, kMargins, kSpacing);
    EXPECT_EQ(items[1].rect, QRect(10, 20, 120, 50));
    EXPECT_EQ(items[0].rect, QRect(0, 0, 136, 76)) << "the spacing beyond the grown control";
    EXPECT_EQ(items[2].rect, QRect(142, 0, 80, 76)) << "the next box moves on, as tall as the one drawn alike";
    EXPECT_EQ(items[3].rect, QRect(152, 20, 60, 20)) << "what it holds moves with it";
    EXPECT_EQ(items[4].rect, QRect(0, 82, 190, 20)) << "the row below moves down";
    EXPECT_EQ(client, QSize(232, 112)) << "the window keeps its margins";
}

// A row moves down as one, so that a control stays level with its
// neighbours even where nothing above it grew.
TEST(FormFit, ATallerControlMovesTheWholeRowBelowDown) {
    std::vector<FormItem> items = {
        Control({0, 0, 50, 20}, {50, 40}),
        Control({0, 30, 50, 20}),
        Control({100, 32, 50, 10}),
    };
    FitForm(items, {200, 100}, kMargins, kSpacing);
    EXPECT_EQ(items[1].rect.y(), 46);
    EXPECT_EQ(items[2].rect.y(), 48);
}

// A caption keeps what the box holds below it; a control whose content is
// centred in a taller rectangle may reach up into it by the difference.
TEST(FormFit, WhatAGroupBoxHoldsStaysBelowItsCaption) {
    for (const bool centred : {false, true}) {
        std::vector<FormItem> items = {Box({0, 0, 100, 60}, {2, 15, 2, 2}), Control({10, 12, 80, 20}, {80, 16})};
        items[1].centred = centred;
        FitForm(items, {110, 70}, kMargins, kSpacing);
        EXPECT_EQ(items[1].rect.y(), centred ? 13 : 15) << centred;
    }
}

}  // namespace
