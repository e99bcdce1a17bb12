/*
 * Makes plain-text labels, the large one built on the plain one, and updates a label's text
 * together with its accessible name.
 */
#include "spoken_line.h"

#include <QFont>
#include <QLabel>
#include <QString>

QLabel* NewPlainLine(QWidget* parent) {
    auto* line = new QLabel(parent);
    line->setTextFormat(Qt::PlainText);
    return line;
}

void ShowLine(QLabel& line, const QString& text, const QString& name) {
    if (line.accessibleName() != name) line.setAccessibleName(name);
    line.setText(text);
}

QLabel* NewLargeLine(QWidget* parent, double scale) {
    QLabel* line = NewPlainLine(parent);
    QFont large = line->font();
    // Scales the size the label starts with: 9 points at 2.0 become 18.
    large.setPointSizeF(large.pointSizeF() * scale);
    line->setFont(large);
    line->setAlignment(Qt::AlignCenter);
    return line;
}
