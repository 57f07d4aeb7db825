/*
 * Serves prepared pages over HTTP on a loopback port and runs Qt events until a test's condition
 * holds. A new connection gets a readyRead handler that leads to Answer, which writes one response
 * and closes. Everything runs in the caller's event loop, so requests are answered only while the
 * test processes events.
 */
#include "page_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace tandrel {

PageServer::PageServer() {
    // Port 0 lets the system pick a free port, which Url reads back.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString PageServer::Url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void PageServer::Answer(QTcpSocket& socket) {
    // Every request the engine sends fits in one read; the first line is all that matters here.
    const QList<QByteArray> words = socket.readLine().split(' ');
    if (words.size() < 2 || words[0] != "GET") {
        socket.disconnectFromHost();
        return;
    }
    const QString path = QString::fromLatin1(words[1]);
    // The path is noted before the lookup, so requests that end in 404 are recorded too.
    requests_.append(path);
    socket.readAll();
    const auto page = pages_.constFind(path);
    QByteArray answer = page == pages_.constEnd() ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n";
    const ServedPage served = page == pages_.constEnd() ? ServedPage{"text/plain", "no such page", {}} : *page;
    answer += "Content-Type: " + served.type + "\r\nContent-Length: " + QByteArray::number(served.body.size()) +
              "\r\nConnection: close\r\nCache-Control: no-store\r\n" + served.headers + "\r\n" + served.body;
    socket.write(answer);
    // Qt sends the bytes still waiting to be written before it closes the connection.
    socket.disconnectFromHost();
}

QString ClosedPortUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // The port must be read before close, since a server that no longer listens reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/gone.html").arg(port);
}

bool RunEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout);
    // Wakes the loop now and then, so that the deadline is seen when nothing else happens.
    QTimer wake;
    wake.start(20);
    while (!done()) {
        // The condition is tested before the deadline, so one that already holds succeeds even
        // with a timeout of zero.
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace tandrel
