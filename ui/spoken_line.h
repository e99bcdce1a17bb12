#pragma once

// A line of plain text whose name is what a screen reader says of it.

class QLabel;
class QString;
class QWidget;

// A label that shows its text as it stands, never as markup: what such a
// line shows comes from the system, a file or the analyser.
QLabel* NewPlainLine(QWidget* parent);

// Such a line in type `scale` times the window's, centred: a figure to be
// read from across the room.
QLabel* NewLargeLine(QWidget* parent, double scale);

// Shows `text` on `line` and names it `name`, so that a screen reader hears
// the change once, and not at all when neither changed. The name comes
// first: while a label has no name of its own, a new text is announced as
// a new name, and the name set after it would be heard again.
void ShowLine(QLabel& line, const QString& text, const QString& name);
