#include "platform/qt/qt_lobby_link.h"

#include <QSocketNotifier>
#include <QString>
#include <utility>

namespace tandrel {

namespace {

std::string ToUtf8(const std::u16string& title) { return QString::fromStdU16String(title).toStdString(); }

}  // namespace

QtLobbyLink::~QtLobbyLink() { StopListening(); }

bool QtLobbyLink::FindWindow(const std::u16string& title) { return winmsg::WindowExists(ToUtf8(title), folder_); }

std::optional<std::int32_t> QtLobbyLink::Send(const std::u16string& title, const WindowMessage& message) {
    const std::string target = ToUtf8(title);
    if (listener_.Listening() && target == listener_.Title()) {
        // Our own notifiers cannot fire while we wait below, so a send to ourselves is handled here and now.
        const Handler handler = handler_;
        return handler ? handler(message) : 0;
    }
    if (!Deliver(target, winmsg::Packet{winmsg::Mode::Send, message})) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> answer = connection_->ReadAnswer();
    if (!answer) {
        connection_.reset();
    }
    return answer;
}

bool QtLobbyLink::Post(const std::u16string& title, const WindowMessage& message) {
    return Deliver(ToUtf8(title), winmsg::Packet{winmsg::Mode::Post, message});
}

bool QtLobbyLink::Listen(const std::u16string& title, Handler handler) {
    listener_.Stop();
    handler_ = std::move(handler);
    std::string error;
    // The core's handler is copied for each message, as it may listen anew, and so replace it, while it runs.
    const bool listening = listener_.Listen(
        ToUtf8(title),
        [this](const winmsg::Packet& packet) {
            const Handler handler = handler_;
            return handler ? handler(packet.message) : 0;
        },
        error);
    if (!listening) {
        handler_ = nullptr;
    }
    return listening;
}

void QtLobbyLink::StopListening() {
    listener_.Stop();
    handler_ = nullptr;
}

void QtLobbyLink::Watch(int fd) {
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, &notifierOwner_);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this, fd] { listener_.OnReadable(fd); });
    notifiers_[fd] = notifier;
}

void QtLobbyLink::Unwatch(int fd) {
    const auto found = notifiers_.find(fd);
    if (found == notifiers_.end()) {
        return;
    }
    // The notifier may be the one whose signal is running; disabled, it no longer claims the descriptor number.
    found->second->setEnabled(false);
    found->second->deleteLater();
    notifiers_.erase(found);
}

bool QtLobbyLink::Deliver(const std::string& title, const winmsg::Packet& packet) {
    if (connection_ && connectionTitle_ == title && connection_->Write(packet)) {
        return true;
    }
    // A failed write delivered nothing, so a fresh connection may carry the message again.
    connection_ = winmsg::Connection::Open(title, folder_);
    connectionTitle_ = title;
    if (connection_ && connection_->Write(packet)) {
        return true;
    }
    connection_.reset();
    return false;
}

}  // namespace tandrel
