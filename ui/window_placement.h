#pragma once

class QWidget;

// Moves `box` beside `window`, wholly on its screen, covering neither the
// fields it fills nor any other window of the program that is open: to its
// right, else its left, else below, else above, slid along that side to
// stay on the screen; else beside one of the other windows. Where no place
// is clear of them all, `window` is kept clear and as little of the others
// covered as can be; where even `window` cannot be, to its right, held on
// the screen.
void PlaceBeside(QWidget& box, const QWidget& window);

// Brings `window` forward, restored if minimised, with the keyboard; a box
// open over it comes forward too and keeps the keyboard.
void BringForward(QWidget& window);
