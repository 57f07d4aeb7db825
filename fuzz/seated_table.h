// A client on the fake platform, logged in and seated at a full table, as the dispatch target starts from: the
// login answer and four seat-information frames go through the dispatcher as a server would send them.
#pragma once

#include <memory>

#include "launch/client.h"
#include "launch/frame_dispatch.h"
#include "platform/fake/fake_platform.h"
#include "wire/seat_info_message.h"
#include "wire/session_messages.h"

namespace tandrel::fuzz {

inline constexpr std::uint8_t kOwnSeat = 2;

struct SeatedTable {
    SeatedTable() {
        client->launch.LobbyTitle = u"Lobby";
        fake.lobby.AddWindow(u"Lobby");
        client->transport.net.GameDataMode = true;
        fake.socket.Connect();
        fake.socket.AcceptConnection();
        Frame answer{};
        login_answer::Write(answer, {login_answer::kAccepted, 10, {}});
        DispatchFrame(*client, answer);
        const char* accounts[] = {"ann", "bo", "cy", "di"};
        const std::uint8_t seats[] = {kOwnSeat, 4, 8, 1};
        for (int i = 0; i < 4; ++i) {
            seat_info::Message profile;
            profile.seat = kOwnSeat;
            profile.playerSeat = seats[i];
            profile.account = accounts[i];
            profile.nickName = {static_cast<std::uint8_t>('A' + i), 'x'};
            profile.avatarCode = "m3";
            profile.coins = 30000;
            Frame frame{};
            seat_info::Write(frame, profile);
            DispatchFrame(*client, frame);
        }
    }

    FakePlatform fake;
    std::unique_ptr<Client> client = std::make_unique<Client>(fake.Ports());
};

}  // namespace tandrel::fuzz
