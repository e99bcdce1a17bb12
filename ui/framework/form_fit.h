#pragma once

// A form drawn in dialog units holds the texts of the font it was drawn
// for; another style's indicators, frames and paddings can need more. This
// grows each control that needs it and makes room around it, the template's
// rectangles being the least a control gets.

#include <QMargins>
#include <QRect>
#include <QSize>

#include <vector>

struct FormItem {
    QRect rect;     // in: the template's rectangle in pixels; out: where the control goes
    QSize need;     // the least size at which its content shows whole; 0: the template's
    bool centred;   // its content sits centred in its height, so may reach into the margin above it
    bool holds;     // a group box: it holds the controls its rectangle holds
    QMargins inset; // a group box: how far what it holds must keep from its edges
};

// Grows each item to its need, and moves what follows it in its row to the
// right, and what lies below it down, as far as it must to keep the
// template's gap or `spacing`, whichever is less. A group box grows to hold
// its controls, and the client area (`client` in the template) to hold
// everything within `margins`. Nothing shrinks, and a form whose controls
// fit stays as drawn, but that a rectangle reaching over its neighbour in
// the row ends where the neighbour begins. Returns the client area's size.
QSize FitForm(std::vector<FormItem>& items, QSize client, QMargins margins, QSize spacing);
