/*
 * Builds plain-text labels and updates a label's accessible name ahead of its text.
 */
#include "spoken_line.h"

#include <QLabel>
#include <QString>

QLabel* NewPlainLine(QWidget* parent) {
    // With a null parent, the caller owns the label.
    auto* line = new QLabel(parent);
    line->setTextFormat(Qt::PlainText);
    return line;
}

void ShowLine(QLabel& line, const QString& text, const QString& name) {
    if (line.accessibleName() != name) line.setAccessibleName(name);
    line.setText(text);
}
