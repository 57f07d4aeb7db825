// A whole client over the fake platform, with a lobby window present, and short ways to read what the table
// logic did to the lobby and the message lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "launch/client.h"
#include "platform/fake/fake_platform.h"
#include "view/table_controls.h"

namespace tandrel {

inline constexpr char16_t kLobbyTitle[] = u"游戏大厅";

class TableFixture : public ::testing::Test {
protected:
    TableFixture() {
        client->launch.LobbyTitle = kLobbyTitle;
        fake.lobby.AddWindow(kLobbyTitle);
    }

    Form& Main() { return client->MainForm; }
    Item& Ctl(const std::string& name, int index = -1) { return Control(client->MainForm, name, index); }

    std::vector<std::uint32_t> LobbyPosts() const { return fake.lobby.PostedMessages(); }
    bool LobbyRestored() const { return fake.lobby.RestoreSent(); }

    std::vector<std::u16string> SystemLine(int list) { return Ctl("Sysmsg", list).entries; }

    void ConnectSocket() {
        fake.socket.Connect();
        ASSERT_TRUE(fake.socket.AcceptConnection());
    }

    FakePlatform fake;
    std::unique_ptr<Client> client = std::make_unique<Client>(fake.Ports());
};

// A frame of the given type with everything else zero.
inline Frame FrameOfType(std::uint8_t type) {
    Frame frame{};
    frame[offset::kType] = type;
    return frame;
}

inline void PutBytes(Frame& frame, std::size_t at, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) frame[at + i] = bytes[i];
}

inline void PutAscii(Frame& frame, std::size_t at, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) frame[at + i] = static_cast<std::uint8_t>(text[i]);
}

}  // namespace tandrel
