#pragma once

class QWidget;

// Moves `box` beside `window` on its screen, not over the fields it fills:
// to its right, else its left, else below, else above, slid along that side
// to stay on the screen; where none fits, to the right, held on the screen.
void PlaceBeside(QWidget& box, const QWidget& window);

// Brings `window` forward, restored if minimised, with the keyboard; a box
// open over it comes forward too and keeps the keyboard.
void BringForward(QWidget& window);
