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
#include "wire/frame_bytes.h"

namespace tandrel {

inline constexpr char16_t kLobbyTitle[] = u"游戏大厅";

class TableFixture : public ::testing::Test {
protected:
    TableFixture() {
        client->launch.LobbyTitle = kLobbyTitle;
        fake.lobby.AddWindow(kLobbyTitle);
    }

    Form& Main() { return client->view.MainForm; }
    Item& Ctl(const std::string& name, int index = -1) { return Control(client->view.MainForm, name, index); }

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

}  // namespace tandrel
