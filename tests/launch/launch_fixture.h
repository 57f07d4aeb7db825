// A whole client over the fake platform, and the launch lines the tests start it with.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "launch/client.h"
#include "launch/start_up.h"
#include "platform/fake/fake_platform.h"

namespace tandrel {

// Every field followed by `$`.
inline std::u16string Terminated(std::initializer_list<std::u16string_view> fields) {
    std::u16string line;
    for (std::u16string_view field : fields) {
        line += field;
        line += u'$';
    }
    return line;
}

// Fifteen fields for a direct connection to 10.0.0.5 port 8001 from "Room 1"; field 11 is 0, the lobby title
// "Lobby" and the caption "Cap". `LineWith` replaces the fields it is given, numbered from 1.
inline std::u16string LineWith(std::initializer_list<std::pair<int, std::u16string_view>> changes) {
    std::u16string_view fields[15] = {u"a", u"k", u"10.0.0.5", u"8001",  u"Room 1", u"0", u"", u"0",
                                      u"",  u"",  u"0",        u"Lobby", u"Cap",    u"",  u""};
    for (const auto& [field, text] : changes) fields[field - 1] = text;
    std::u16string line;
    for (std::u16string_view field : fields) {
        line += field;
        line += u'$';
    }
    return line;
}

inline std::u16string LineWith(int field, std::u16string_view text) { return LineWith({{field, text}}); }

// Launch lines that start-up refuses without a message; the lobby title is known only when the failure comes
// after field 12 was read.
struct InvalidCase {
    const char* what;
    std::u16string line;
    bool lobbyTitleRead;
};

inline std::vector<InvalidCase> InvalidCases() {
    const std::u16string longUser(256, u'u');
    const std::u16string longPassword(256, u'p');
    const std::u16string longName(257, u'n');
    const std::u16string longKey(241, u'k');
    return {
        {"server port not a number", LineWith(4, u"80a1"), false},
        {"server port empty", LineWith(4, u""), false},
        {"server port above range", LineWith(4, u"65536"), false},
        {"proxy type empty", LineWith(6, u""), false},
        {"proxy type below range", LineWith(6, u"-32769"), false},
        {"proxy port not a number", LineWith(8, u"port"), false},
        {"proxy port above range", LineWith(8, u"70000"), false},
        {"proxy user of 256 characters", LineWith(9, longUser), false},
        {"proxy password of 256 characters", LineWith(10, longPassword), false},
        {"spectator tail not a number", Terminated({u"a", u"k", u"h", u"8001", u"Room"}) + u"12x", false},
        {"spectator line with more fields", Terminated({u"a", u"k", u"h", u"8001", u"Room", u"0"}) + u"12345", false},
        {"name character of two GBK bytes", LineWith(1, u"张"), true},
        {"key character without a GBK form", LineWith(2, u"k\u0E01"), true},
        {"name of 257 characters", LineWith(1, longName), true},
        {"key of 241 characters", LineWith(2, longKey), true},
    };
}

// A message the client sent to a window (and waited for).
struct Sent {
    std::u16string title;
    std::uint32_t message = 0;
    std::int32_t first = 0;
    std::int32_t second = 0;
    bool operator==(const Sent&) const = default;
};

// One client over its own fake platform.
struct TableClient {
    FakePlatform fake;
    std::unique_ptr<Client> client = std::make_unique<Client>(fake.Ports());

    void Launch(std::u16string line) {
        fake.desktop.SetLaunchString(std::move(line));
        StartUp(*client);
    }

    std::vector<Sent> Sends() const {
        std::vector<Sent> sent;
        for (const auto& record : fake.lobby.Records()) {
            if (record.mode == FakeLobbyLink::Mode::Send) {
                sent.push_back({record.title, record.message.message, record.message.first, record.message.second});
            }
        }
        return sent;
    }

    // The message numbers posted, in order; every post must have both parameters 0.
    std::vector<std::uint32_t> Posts() const {
        std::vector<std::uint32_t> numbers;
        for (const auto& record : fake.lobby.Records()) {
            if (record.mode != FakeLobbyLink::Mode::Post) continue;
            EXPECT_EQ(record.message.first, 0);
            EXPECT_EQ(record.message.second, 0);
            numbers.push_back(record.message.message);
        }
        return numbers;
    }
};

class LaunchTest : public ::testing::Test, public TableClient {};

}  // namespace tandrel
