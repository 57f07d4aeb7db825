/*
 * Builds the lobby's window and handles both directions of its talk with the client. Receive lists
 * a message from the client and may restore or minimise the window; the numbered buttons go
 * through SendToClient, which posts over link_ and lists the outcome. The button for another start
 * just emits StartClientAgain and leaves the work to whoever is connected.
 */
#include "lobby_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include "message_names.h"

namespace tandrel::lobby {
namespace {

struct ClientButton {
    std::uint32_t message;
    const char* text;
};

constexpr ClientButton kClientButtons[] = {
    {22, "22 重新连接"},
    {771, "771 离桌"},
    {1024, "1024 立即离开"},
    {1125, "1125 询问牌局"},
};

}  // namespace

LobbyWindow::LobbyWindow(LobbyLink& link, QWidget* parent) : QWidget(parent), link_(link) {
    setWindowTitle(QString::fromUtf8(kLobbyTitle));
    resize(520, 420);
    auto* layout = new QVBoxLayout(this);
    // Otherwise QLabel would guess the format and could read a text with angle brackets as markup.
    status_.setTextFormat(Qt::PlainText);
    status_.setWordWrap(true);
    layout->addWidget(&status_);
    // Both widgets are members that the layout makes children of this window. They are destroyed
    // before the QWidget base and leave its child list then, so Qt does not delete them a second
    // time.
    layout->addWidget(&lines_);
    auto* buttons = new QHBoxLayout;
    for (const ClientButton& button : kClientButtons) {
        auto* push = new QPushButton(QString::fromUtf8(button.text), this);
        const std::uint32_t message = button.message;
        connect(push, &QPushButton::clicked, this, [this, message] { SendToClient(message); });
        buttons->addWidget(push);
    }
    auto* again = new QPushButton(QStringLiteral("再次启动客户端"), this);
    connect(again, &QPushButton::clicked, this, &LobbyWindow::StartClientAgain);
    buttons->addWidget(again);
    layout->addLayout(buttons);
}

// The message is listed before it is acted on, and the answer is 0 for known and unknown messages
// alike.
std::int32_t LobbyWindow::Receive(const WindowMessage& message) {
    AddLine("收到 " + QString::fromStdString(MessageName(message)));
    if (message.message == kWmSysCommand && message.first == kScRestore) {
        showNormal();
        raise();
        activateWindow();
    } else if (message.message == kWmSysCommand && message.first == kScMinimize) {
        showMinimized();
    }
    return 0;
}

void LobbyWindow::AddLine(const QString& text) {
    lines_.addItem(QTime::currentTime().toString("HH:mm:ss.zzz ") + text);
    lines_.scrollToBottom();
}

void LobbyWindow::SetStatus(const QString& text) { status_.setText(text); }

void LobbyWindow::SendToClient(std::uint32_t message) {
    const WindowMessage packet{message, 0, 0};
    const QString name = QString::fromStdString(MessageName(packet));
    // The client is found by its window title; when Post fails, the list says that the message was
    // not sent.
    if (link_.Post(QString::fromUtf8(kClientTitle).toStdU16String(), packet)) {
        AddLine("发出 " + name);
    } else {
        AddLine("客户端窗口不在, 未发出 " + name);
    }
}

}  // namespace tandrel::lobby
