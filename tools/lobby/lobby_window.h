// The development lobby's window, titled like the real lobby so the client finds it: it lists every window
// message it receives, restores or minimises itself when the client asks, and sends the client the messages a
// lobby may send.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <cstdint>

#include "platform/ports/lobby_link.h"

namespace tandrel::lobby {

inline constexpr char kLobbyTitle[] = "Wexo山庄";
inline constexpr char kClientTitle[] = "qorv";

class LobbyWindow : public QWidget {
    Q_OBJECT

public:
    explicit LobbyWindow(LobbyLink& link, QWidget* parent = nullptr);

    // What the client's messages do to this window; the answer the sender gets.
    std::int32_t Receive(const WindowMessage& message);
    void AddLine(const QString& text);
    void SetStatus(const QString& text);
    QListWidget& Lines() { return lines_; }

signals:
    void StartClientAgain();

private:
    void SendToClient(std::uint32_t message);

    LobbyLink& link_;
    QLabel status_;
    QListWidget lines_;
};

}  // namespace tandrel::lobby
