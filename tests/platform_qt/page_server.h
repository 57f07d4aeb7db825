// A small web server on 127.0.0.1 for the page tests, run by the test's own event loop: it answers each GET with a
// page from its table (404 for any other path) and keeps the paths it was asked for, in order.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <chrono>
#include <functional>

class QTcpSocket;

namespace tandrel {

struct ServedPage {
    QByteArray type = "text/html";
    QByteArray body;
    // Whole header lines, each ending in \r\n.
    QByteArray headers;
};

class PageServer {
public:
    PageServer();

    void Add(const QString& path, ServedPage page) { pages_.insert(path, std::move(page)); }
    QString Url(const QString& path) const;
    const QStringList& Requests() const { return requests_; }

private:
    void Answer(QTcpSocket& socket);

    QTcpServer server_;
    QMap<QString, ServedPage> pages_;
    QStringList requests_;
};

// An address on 127.0.0.1 where nothing listens.
QString ClosedPortUrl();

// Runs the event loop until `done` holds or `timeout` has passed; whether it held.
bool RunEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

}  // namespace tandrel
