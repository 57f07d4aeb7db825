// A table laid out by start-up on a large screen, logged in and live, with the own seat 4 and the player's turn
// open, for the player's own clicks; and short ways to deal the own hand and read the frames the clicks queued.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "launch/client.h"
#include "launch/start_up.h"
#include "platform/fake/fake_platform.h"
#include "table/resets.h"
#include "view/table_controls.h"
#include "wire/frame.h"
#include "wire/rings.h"

namespace tandrel {

inline constexpr char16_t kActionLaunchLine[] = u"a$k$10.0.0.5$8001$Room 1$3$$0$$$0$Lobby$Cap$$$";
inline constexpr std::uint8_t kOwnSeat = 4;

// A card code: suit bit in byte 0, rank in byte 1, the card's id in byte 3.
constexpr std::int32_t Card(int rank, int id, int suitBit = 1) { return (id << 24) | (rank << 8) | suitBit; }

class ActionFixture : public ::testing::Test {
protected:
    ActionFixture() {
        fake.desktop.SetLaunchString(kActionLaunchLine);
        StartUp(*client);
        fake.lobby.AddWindow(client->launch.LobbyTitle);
        ResetTable(client->view, client->table, client->reconnect, *client->TimerDcard);
        TableState& t = client->table;
        t.Seats[0].SeatBit = kOwnSeat;
        t.SessionLive = true;
        t.ActionOpen = true;
        client->transport.net.KeptPair = {0x12, 0x34};
    }

    Form& Main() { return client->view.MainForm; }
    Item& Ctl(const std::string& name, int index = -1) { return Control(client->view.MainForm, name, index); }
    TableState& Table() { return client->table; }

    // The own hand as the deal leaves it: card j in picture 4 - j, down, every card 71 x 96 pixels.
    void DealOwnHand(const std::array<std::int32_t, 5>& codes) {
        SeatRecord& seat = Table().Seats[0];
        for (int j = 0; j < 5; ++j) {
            seat.Cards[j].Code = codes[j];
            seat.Cards[j].ImageSlot = static_cast<std::int16_t>(4 - j);
            Item& card = OwnCard(j);
            Main().Move(card, 300 + 20 * j, Table().CardBaseTop, 71, 96);
            Main().SetVisible(card, true);
        }
        seat.CardCount = 5;
    }
    Item& OwnCard(int j) { return Ctl("cardImage0", 4 - j); }
    bool Raised(int j) { return OwnCard(j).top < Table().CardBaseTop; }
    void Raise(std::initializer_list<int> cards) {
        for (int j : cards) Main().Move(OwnCard(j), OwnCard(j).left, Table().CardBaseTop - 96.0 / 5);
    }

    // Every frame waiting in the send ring, oldest first.
    std::vector<Frame> QueuedFrames() {
        std::vector<Frame> frames;
        while (TakeSendFrame(client->transport.net)) frames.push_back(client->transport.net.SendBuffer);
        return frames;
    }

    Form& Prompt() { return *client->model.FindForm("ChuPai"); }
    std::u16string PromptLine(const char* name) {
        const Item* line = Prompt().Find(name);
        return line ? line->caption : u"";
    }

    FakePlatform fake;
    std::unique_ptr<Client> client = std::make_unique<Client>(fake.Ports());
};

}  // namespace tandrel
