// A table laid out by start-up on a screen of a given size, with the lobby window present and four players
// seated, the table reset, ready for the messages of a round: handed to the handlers directly, or delivered through the
// socket to the running pump on the fake clock. The own seat is seat 2, so seat numbers and screen positions differ.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "launch/client.h"
#include "launch/start_up.h"
#include "platform/fake/fake_platform.h"
#include "state/table_state.h"
#include "table/resets.h"
#include "view/dealing.h"
#include "view/table_controls.h"

namespace tandrel {

// Fifteen fields; proxy type 3 starts no connection.
inline constexpr char16_t kRoundLaunchLine[] = u"a$k$10.0.0.5$8001$Room 1$3$$0$$$0$Lobby$Cap$$$";
inline constexpr std::uint8_t kOwnSeatBit = 4;
inline constexpr double kSmallFactor = 0.78125;

// Ace, two, three of diamonds; king of spades; the red joker.
inline constexpr std::array<std::int32_t, 5> kDealtHand = {0x0101, 0x0201, 0x0301, 0x0D08, 0x1101};

// A card's code: its suit bit, rank and id.
constexpr std::int32_t RoundCard(int rank, int suitBit, int id) { return suitBit | rank << 8 | id << 24; }
// 10, jack and queen at 0, 2 and 4 make the bull; the 3 and 5 between them score eight.
inline constexpr std::array<std::int32_t, 5> kBullOfEightHand = {
    RoundCard(10, 1, 31), RoundCard(3, 2, 32), RoundCard(11, 4, 33), RoundCard(5, 8, 34), RoundCard(12, 1, 35)};

struct RoundTable {
    explicit RoundTable(int width = 1024, int height = 768) {
        fake.desktop.SetScreenPixels(width, height);
        fake.desktop.SetLaunchString(kRoundLaunchLine);
        StartUp(*client);
        fake.lobby.AddWindow(client->launch.LobbyTitle);
        // As before every round: the continue countdown or the round's first ask resets the table.
        ResetTable(client->view, client->table, client->reconnect, *client->TimerDcard);
        TableState& t = client->table;
        t.Seats[0].SeatBit = kOwnSeatBit;
        const char16_t* names[kPositions] = {u"自己", u"左边", u"对面", u"右边"};
        for (int p = 0; p < kPositions; ++p) t.Players[p].NickName = names[p];
    }

    Form& Main() { return client->view.MainForm; }
    Item& Ctl(const std::string& name, int index = -1) { return Control(client->view.MainForm, name, index); }
    TableState& Table() { return client->table; }

    // The seat byte of a screen position, as the server names seats.
    static std::uint8_t SeatOf(int position) { return static_cast<std::uint8_t>(1 << ((position + 2) % 4)); }

    // Connected and logged in, with the pump ticking every 50 ms as on a live table.
    void GoLive() {
        fake.socket.Connect();
        ASSERT_TRUE(fake.socket.AcceptConnection());
        client->transport.net.GameDataMode = true;
        client->table.SessionLive = true;
        client->transport.TimerBong->SetEnabled(true);
    }
    void Arrive(const Frame& frame) { ASSERT_TRUE(fake.socket.Deliver(FakeSocket::Bytes(frame.begin(), frame.end()))); }
    // The whole frames of these types that the client wrote, in order.
    std::vector<Frame> FramesWritten(std::initializer_list<std::uint8_t> types) const {
        std::vector<Frame> frames;
        for (const FakeSocket::Bytes& write : fake.socket.Writes()) {
            if (write.size() != kFrameSize ||
                std::find(types.begin(), types.end(), write[offset::kType]) == types.end()) {
                continue;
            }
            Frame& frame = frames.emplace_back();
            std::copy(write.begin(), write.end(), frame.begin());
        }
        return frames;
    }

    FakePlatform fake;
    std::unique_ptr<Client> client = std::make_unique<Client>(fake.Ports());
};

inline Frame RoundFrame(std::uint8_t type, std::uint8_t seat, std::uint8_t param11) {
    Frame frame{};
    frame[offset::kType] = type;
    frame[offset::kSeat] = seat;
    frame[offset::kParam11] = param11;
    return frame;
}

inline Frame BankerCallFrame(std::uint8_t seat, std::uint8_t step, std::uint32_t roundTag = 0) {
    Frame frame = RoundFrame(msg::kBankerCall, seat, step);
    PutLE32(frame, offset::kRoundTag, roundTag);
    return frame;
}

inline Frame BettingOpenFrame(std::uint64_t maxBet, std::uint64_t minBet, bool ownSeatIsBanker) {
    Frame frame = RoundFrame(msg::kBettingOpen, kOwnSeatBit, ownSeatIsBanker ? 1 : 0);
    PutLE64(frame, 16, maxBet);
    PutLE64(frame, 24, minBet);
    return frame;
}

inline Frame BetPlacedFrame(std::uint8_t seat, std::uint64_t amount) {
    Frame frame = RoundFrame(msg::kBetPlaced, seat, 0);
    PutLE64(frame, 36, amount);
    return frame;
}

inline Frame CardsFrame(std::uint8_t type, std::uint8_t seat, std::uint8_t param11,
                        const std::array<std::int32_t, 5>& codes) {
    Frame frame = RoundFrame(type, seat, param11);
    for (std::size_t i = 0; i < codes.size(); ++i) PutLE32(frame, 16 + 4 * i, static_cast<std::uint32_t>(codes[i]));
    return frame;
}

inline Frame DealFrame(const std::array<std::int32_t, 5>& codes = kDealtHand) {
    return CardsFrame(msg::kDealHand, kOwnSeatBit, 0, codes);
}

inline Frame HandShownFrame(std::uint8_t seat, std::uint8_t handType,
                            const std::array<std::int32_t, 5>& codes = kDealtHand) {
    return CardsFrame(msg::kHandShown, seat, handType, codes);
}

inline void ExpectAt(const Item& item, double left, double top) {
    SCOPED_TRACE(item.name + "(" + std::to_string(item.index) + ")");
    EXPECT_DOUBLE_EQ(item.left, left);
    EXPECT_DOUBLE_EQ(item.top, top);
}

}  // namespace tandrel
