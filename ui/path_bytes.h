#pragma once

// A file's path as the bytes the window carries it in. On Windows, whose
// names are UTF-16, these are UTF-8, which holds every name: QFile's
// encodeName there uses the ANSI code page, which loses each character it
// lacks. Elsewhere they are the bytes the file system holds.

#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray PathBytes(const QString& path) {
#ifdef Q_OS_WIN
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

inline QString PathText(const QByteArray& bytes) {
#ifdef Q_OS_WIN
    return QString::fromUtf8(bytes);
#else
    return QFile::decodeName(bytes);
#endif
}
