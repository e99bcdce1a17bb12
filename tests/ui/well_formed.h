#pragma once

#include <QRegularExpression>
#include <QString>

#include "window_driver.h"

// What each output of the window may hold: no result, or a result of its
// own form. Returns the first field that holds anything else, or "".
inline QString MalformedOutput(WindowDriver& d) {
    static const QRegularExpression stretch(QStringLiteral("^-?\\d+\\.\\d\\d%$"));
    static const QRegularExpression length(QStringLiteral("^-?\\d+$"));
    static const QRegularExpression tapped(QStringLiteral("^\\d+(\\.\\d)?$"));
    const QString none = QStringLiteral("----------");
    const QString s = d.Text("Stretch %");
    if (s != none && !stretch.match(s).hasMatch()) return "Stretch % = " + s;
    for (const char* name : {"Note length", "Measure length"}) {
        const QString t = d.Text(name);
        if (t != none && !length.match(t).hasMatch()) return QString::fromUtf8(name) + " = " + t;
    }
    const QString t = d.Tapped();
    if (t != none && !tapped.match(t).hasMatch()) return "Tapped = " + t;
    return {};
}
