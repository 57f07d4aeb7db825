/*
 * Clears the table to different depths. ResetTable works mostly on the view (bets, cards, clock,
 * marks and buttons) and recomputes the card geometry for the current scale. ClearHands and
 * ClearHandsAndRings empty the hand records and end the round. DropTable closes the connection and
 * forgets the other players. ResetTable leaves the hand records alone, so a caller that wants both
 * must call ClearHands as well.
 */
#include "table/resets.h"

#include <cmath>

#include "platform/ports/timer.h"
#include "platform/ports/waits.h"
#include "state/reconnect_state.h"
#include "state/table_state.h"
#include "state/timings.h"
#include "state/transport.h"
#include "view/dialogs.h"
#include "view/form.h"
#include "view/system_lines.h"
#include "view/table_controls.h"
#include "view/table_layout.h"
#include "view/table_view.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

struct DesignPoint {
    double x;
    double y;
};

// Where each position's cards are laid out, in pixels of the 1024 x 768 design.
constexpr DesignPoint kCardHomes[kPositions] = {{500, 430}, {150, 310}, {390, 190}, {650, 310}};
constexpr double kCardBaseTop = 565;
constexpr double kOwnCardWidth = 90;
constexpr double kOwnCardHeight = 120;
// Card entries each hand reset clears; both cover the five of a hand.
constexpr int kClearedCards = 6;
constexpr int kClearedCardsWithRings = 13;

// Rounds to the nearest whole pixel, halves away from zero: 565 at a scale of 0.5 is 282.5 and
// becomes 283.
std::int16_t Scaled(double design, float scale) { return static_cast<std::int16_t>(std::lround(design * scale)); }

void Hide(Form& form, Item& item) { form.SetVisible(item, false); }

// Only ImageSlot is set back, and only in the first `slots` entries; the card codes keep their old
// values. CardCount becomes 0 for every seat, whatever `slots` is.
void ClearCardSlots(TableState& t, int slots) {
    for (SeatRecord& seat : t.Seats) {
        for (int i = 0; i < slots; ++i) seat.Cards[i].ImageSlot = -1;
        seat.CardCount = 0;
    }
}

}  // namespace

void ResetTable(TableView& view, TableState& table, ReconnectState& reconnect, Timer& TimerDcard) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    for (int p = 0; p < kPositions; ++p) {
        Item& bet = view.ui.main.Cash_other[p];
        f.SetCaption(bet, u"");
        f.SetVisible(bet, false);
    }
    f.SetCaption(ui.Lblyazhushu, u"");
    table.OwnBet = 0;
    view.ui.Talk.form.Hide();
    for (int p = 0; p < kPositions; ++p) f.SetPicture(ui.img_paiType[p], 0);
    Hide(f, view.ui.main.img_dizhu);
    view.ui.ChuPai.form.Hide();

    for (int p = 0; p < kPositions; ++p) {
        table.Seats[p].CardHomeX = Scaled(kCardHomes[p].x, view.ScaleX);
        table.Seats[p].CardHomeY = Scaled(kCardHomes[p].y, view.ScaleY);
    }
    table.CardBaseTop = Scaled(kCardBaseTop, view.ScaleY);
    // A deal still playing (the player left the table during it) would fly its cards back onto the cleared table
    // and turn the own hand up there.
    TimerDcard.SetEnabled(false);
    for (int i = 0; i < kCardSlots; ++i) {
        for (int p = 0; p < kPositions; ++p) Hide(f, view.ui.main.cardImage[static_cast<std::size_t>(p)][i]);
        Item& own = ui.cardImage[0][i];
        // Undoes HandShown, which disables the own cards so that they can no longer be picked. The
        // size returns to 90 x 120 design pixels at the current scale, while the place is kept.
        f.SetEnabled(own, true);
        f.Move(own, own.left, own.top, kOwnCardWidth * view.ScaleX, kOwnCardHeight * view.ScaleY);
    }

    Hide(f, view.ui.main.Time_Img);
    Hide(f, view.ui.main.Number);
    for (int p = 0; p < kPositions; ++p) Hide(f, view.ui.main.imgQzkuang[p]);
    table.HandCategory = 0;
    Hide(f, view.ui.main.imgAllCards);
    reconnect.ReconnectAttempts = 0;
    reconnect.Countdown = 0;
    for (int p = 0; p < kPositions; ++p) Hide(f, view.ui.main.img_paiType[p]);
    Hide(f, view.ui.main.wait_img);
    StackBetControls(view);
    view.ui.suanfen.form.Hide();
    for (int k = 0; k < 4; ++k) Hide(f, view.ui.main.Operation[k]);
}

void ClearHands(TableState& table) {
    ClearCardSlots(table, kClearedCards);
    table.RoundActive = false;
}

void ClearHandsAndRings(TableState& table, Transport& transport) {
    ClearCardSlots(table, kClearedCardsWithRings);
    DropQueuedFrames(transport.net);
    table.RoundActive = false;
}

void DropTable(TableView& view, TableState& table, Transport& transport, Waits& waits) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    transport.TimerBong->SetEnabled(false);
    table.ContinueLocked = false;
    // The other chairs empty, but their captions keep the last names and coins on show.
    for (int q = 1; q < kPositions; ++q) {
        Hide(f, view.ui.main.ok[q]);
        f.SetPicture(ui.Tou[q], 0);
        ClearSystemLine(view, 0);
        // SeatBit stays in the emptied chair, and the loop starts at 1 so that the own seat keeps
        // its name and profile.
        table.Seats[q].AccountName.clear();
        table.Players[q] = PlayerInfo{};
    }
    // The socket closes before the rings are reset; the other way round, bytes arriving during the
    // wait could fill them again.
    transport.socket.Close();
    waits.SleepSeconds(kDropBlockSeconds);
    table.GamesPlayed = 0;
    ResetRings(transport.net);
    table.SeatedCount = 0;
    OpenMessageWindow(view);
}

}  // namespace tandrel
