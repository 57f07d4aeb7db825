#include "platform/qt/qt_socket.h"

namespace tandrel {

namespace {

// What Qt may hold for the core beyond what the core has read. The core reads only as much as its rings have room
// for; a bounded buffer lets the rest wait in the kernel, whose full window stops the sender.
constexpr qint64 kReadBufferBytes = 64 * 1024;

}  // namespace

QtSocket::QtSocket() {
    socket_.setReadBufferSize(kReadBufferBytes);
    QObject::connect(&socket_, &QTcpSocket::connected, &socket_, [this] {
        if (events_ != nullptr) {
            events_->OnConnected();
        }
    });
    QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, [this] {
        if (events_ != nullptr) {
            events_->OnDataArrived(static_cast<std::size_t>(socket_.bytesAvailable()));
        }
    });
    QObject::connect(&socket_, &QTcpSocket::disconnected, &socket_, [this] { ReportClosed(); });
    QObject::connect(&socket_, &QTcpSocket::errorOccurred, &socket_, [this] { ReportClosed(); });
}

QtSocket::~QtSocket() {
    // The core may already be gone; the abort in QTcpSocket's destructor must not reach it.
    QObject::disconnect(&socket_, nullptr, nullptr, nullptr);
}

void QtSocket::SetEvents(SocketEvents* events) { events_ = events; }

void QtSocket::SetRemote(const std::string& host, int port) {
    host_ = host;
    port_ = port;
}

std::string QtSocket::RemoteHost() const { return host_; }

int QtSocket::RemotePort() const { return port_; }

int QtSocket::State() const {
    switch (socket_.state()) {
        case QAbstractSocket::HostLookupState:
        case QAbstractSocket::ConnectingState:
            return kSocketConnecting;
        case QAbstractSocket::ConnectedState:
            return kSocketConnected;
        default:
            return kSocketClosed;
    }
}

void QtSocket::Connect() {
    Close();
    closeReported_ = false;
    socket_.connectToHost(QString::fromStdString(host_), static_cast<quint16>(port_));
}

void QtSocket::Close() {
    closeReported_ = true;
    socket_.abort();
}

void QtSocket::Send(std::span<const std::uint8_t> bytes) {
    if (socket_.state() != QAbstractSocket::ConnectedState) {
        return;
    }
    socket_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    socket_.flush();
}

std::size_t QtSocket::Read(std::span<std::uint8_t> into) {
    // Never opened, or closed by the core: nothing to read, and no warning from Qt about it.
    if (!socket_.isReadable()) {
        return 0;
    }
    const qint64 read = socket_.read(reinterpret_cast<char*>(into.data()), static_cast<qint64>(into.size()));
    return read > 0 ? static_cast<std::size_t>(read) : 0;
}

void QtSocket::ReportClosed() {
    if (closeReported_) {
        return;
    }
    closeReported_ = true;
    if (events_ != nullptr) {
        events_->OnClosed();
    }
}

}  // namespace tandrel
