#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <utility>

// Takes the URLs of one scheme that the program hands to the desktop, in
// place of the desktop's browser, for as long as it lives.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    explicit UrlCatcher(QString scheme) : m_scheme(std::move(scheme)) {
        QDesktopServices::setUrlHandler(m_scheme, this, "Open");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }

    QList<QUrl> opened;

public Q_SLOTS:
    void Open(const QUrl& url) { opened << url; }

private:
    QString m_scheme;
};
