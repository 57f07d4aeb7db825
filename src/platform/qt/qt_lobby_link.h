// The lobby link on the desktop: window messages over the winmsg transport. The listener's descriptors are watched
// by the Qt event loop, so messages for our window reach the core on the GUI thread.
#pragma once

#include <QObject>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/ports/lobby_link.h"
#include "platform/winmsg/connection.h"
#include "platform/winmsg/fd_watcher.h"
#include "platform/winmsg/listener.h"
#include "platform/winmsg/packet.h"

class QSocketNotifier;

namespace tandrel {

class QtLobbyLink : public LobbyLink, private winmsg::FdWatcher {
public:
    // Windows are found and listened for in `folder`, or in the folder the environment names when it is empty.
    explicit QtLobbyLink(std::string folder = {}) : folder_(std::move(folder)) {}
    QtLobbyLink(const QtLobbyLink&) = delete;
    QtLobbyLink& operator=(const QtLobbyLink&) = delete;
    ~QtLobbyLink() override;

    bool FindWindow(const std::u16string& title) override;
    std::optional<std::int32_t> Send(const std::u16string& title, const WindowMessage& message) override;
    bool Post(const std::u16string& title, const WindowMessage& message) override;
    bool Listen(const std::u16string& title, Handler handler) override;
    void StopListening() override;

private:
    void Watch(int fd) override;
    void Unwatch(int fd) override;
    // Writes the message on the connection kept to `title`, opening one when there is none or the old one failed.
    bool Deliver(const std::string& title, const winmsg::Packet& packet);

    // Parent of the notifiers, so that those retired with deleteLater go with the link at the latest.
    QObject notifierOwner_;
    std::map<int, QSocketNotifier*> notifiers_;
    Handler handler_;
    std::string folder_;
    winmsg::Listener listener_{*this, folder_};
    // One connection per target keeps our messages to it in the order they were sent.
    std::string connectionTitle_;
    std::optional<winmsg::Connection> connection_;
};

}  // namespace tandrel
