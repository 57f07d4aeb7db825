// A table laid out by start-up on a screen of a given size, with the lobby window present, the deal timers set
// up and the table reset for a round, so a test can deal and show hands as the round messages do.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "layout_fixture.h"
#include "table/resets.h"
#include "view/dealing.h"

namespace tandrel {

inline constexpr double kSmall = 0.78125;

struct DealTable : TableOnScreen {
    DealTable(int width, int height) : TableOnScreen(width, height) {
        fake.lobby.AddWindow(client->launch.LobbyTitle);
        ResetTable(client->view, client->table, client->reconnect, *client->TimerDcard);
    }

    Item& CardItem(int position, int item) { return Ctl("cardImage" + std::to_string(position), item); }

    void SetHand(int position, const std::array<std::int32_t, 5>& codes) {
        for (int j = 0; j < 5; ++j) client->table.Seats[position].Cards[j].Code = codes[j];
    }

    // The deal as the deal handler runs it: from the banker, returning after its 6 s wait.
    void Deal(int banker) {
        client->table.BankerPos = static_cast<std::int16_t>(banker);
        client->deal.DealStep = 1;
        StartDeal(client->view, *client->TimerDcard, client->ports.waits);
    }
};

// Ace, two, three of diamonds; king of spades; the red joker.
inline constexpr std::array<std::int32_t, 5> kOwnHand = {0x0101, 0x0201, 0x0301, 0x0D08, 0x1101};

}  // namespace tandrel
