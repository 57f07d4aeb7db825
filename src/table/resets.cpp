#include "table/resets.h"

#include <cmath>

#include "state/timings.h"
#include "view/dialogs.h"
#include "view/system_lines.h"
#include "view/table_context.h"
#include "view/table_controls.h"
#include "view/table_layout.h"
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

std::int16_t Scaled(double design, float scale) { return static_cast<std::int16_t>(std::lround(design * scale)); }

void Hide(Form& form, Item& item) { form.SetVisible(item, false); }

void ClearCardSlots(TableState& t, int slots) {
    for (SeatRecord& seat : t.Seats) {
        for (int i = 0; i < slots; ++i) seat.Cards[i].ImageSlot = -1;
        seat.CardCount = 0;
    }
}

}  // namespace

void ResetTable(TableContext& c) {
    Form& f = c.view.MainForm;
    MainFormControls& ui = c.view.ui.main;
    TableState& t = c.table;
    for (int p = 0; p < kPositions; ++p) {
        Item& bet = c.view.ui.main.Cash_other[p];
        f.SetCaption(bet, u"");
        f.SetVisible(bet, false);
    }
    f.SetCaption(ui.Lblyazhushu, u"");
    t.OwnBet = 0;
    c.view.ui.Talk.form.Hide();
    for (int p = 0; p < kPositions; ++p) f.SetPicture(ui.img_paiType[p], 0);
    Hide(f, c.view.ui.main.img_dizhu);
    c.view.ui.ChuPai.form.Hide();

    for (int p = 0; p < kPositions; ++p) {
        t.Seats[p].CardHomeX = Scaled(kCardHomes[p].x, c.view.ScaleX);
        t.Seats[p].CardHomeY = Scaled(kCardHomes[p].y, c.view.ScaleY);
    }
    t.CardBaseTop = Scaled(kCardBaseTop, c.view.ScaleY);
    // A deal still playing (the player left the table during it) would fly its cards back onto the cleared table
    // and turn the own hand up there.
    c.TimerDcard.SetEnabled(false);
    for (int i = 0; i < kCardSlots; ++i) {
        for (int p = 0; p < kPositions; ++p) Hide(f, c.view.ui.main.cardImage[static_cast<std::size_t>(p)][i]);
        Item& own = ui.cardImage[0][i];
        f.SetEnabled(own, true);
        f.Move(own, own.left, own.top, kOwnCardWidth * c.view.ScaleX, kOwnCardHeight * c.view.ScaleY);
    }

    Hide(f, c.view.ui.main.Time_Img);
    Hide(f, c.view.ui.main.Number);
    for (int p = 0; p < kPositions; ++p) Hide(f, c.view.ui.main.imgQzkuang[p]);
    t.HandCategory = 0;
    Hide(f, c.view.ui.main.imgAllCards);
    c.reconnect.ReconnectAttempts = 0;
    c.reconnect.Countdown = 0;
    for (int p = 0; p < kPositions; ++p) Hide(f, c.view.ui.main.img_paiType[p]);
    Hide(f, c.view.ui.main.wait_img);
    StackBetControls(c);
    c.view.ui.suanfen.form.Hide();
    for (int k = 0; k < 4; ++k) Hide(f, c.view.ui.main.Operation[k]);
}

void ClearHands(TableContext& c) {
    ClearCardSlots(c.table, kClearedCards);
    c.table.RoundActive = false;
}

void ClearHandsAndRings(TableContext& c) {
    ClearCardSlots(c.table, kClearedCardsWithRings);
    DropQueuedFrames(c.net);
    c.table.RoundActive = false;
}

void DropTable(TableContext& c) {
    Form& f = c.view.MainForm;
    MainFormControls& ui = c.view.ui.main;
    TableState& t = c.table;
    c.TimerBong.SetEnabled(false);
    t.ContinueLocked = false;
    // The other chairs empty, but their captions keep the last names and coins on show.
    for (int q = 1; q < kPositions; ++q) {
        Hide(f, c.view.ui.main.ok[q]);
        f.SetPicture(ui.Tou[q], 0);
        ClearSystemLine(c, 0);
        t.Seats[q].AccountName.clear();
        t.Players[q] = PlayerInfo{};
    }
    c.ports.socket.Close();
    c.ports.waits.SleepSeconds(kDropBlockSeconds);
    t.GamesPlayed = 0;
    ResetRings(c.net);
    t.SeatedCount = 0;
    OpenMessageWindow(c.view);
}

}  // namespace tandrel
