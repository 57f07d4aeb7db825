#include "table/settlement.h"

#include <exception>
#include <string>

#include "platform/ports/desktop.h"
#include "platform/ports/round_history.h"
#include "records/board_windows.h"
#include "records/record_file.h"
#include "rules/level_titles.h"
#include "sound/table_sounds.h"
#include "state/launch_parameters.h"
#include "state/table_sounds.h"
#include "state/table_state.h"
#include "state/timings.h"
#include "table/countdowns.h"
#include "table/round_history_entry.h"
#include "text/gbk.h"
#include "text/number_text.h"
#include "view/dialogs.h"
#include "view/form.h"
#include "view/system_lines.h"
#include "view/table_controls.h"
#include "view/table_texts.h"
#include "view/table_view.h"
#include "wire/frame_fields.h"

namespace tandrel {

namespace {

// The first level bytes fall inside later entries' amounts and extras; both are taken as the catalogue reads them.
using namespace round_result;

// The round number is padded to this width: "7" is followed by eleven blanks.
constexpr std::size_t kRoundColumn = 12;
// Unscaled position; SettleRound multiplies it by the view's scales, so a ScaleX of 2 puts the
// clock at 970.
constexpr double kClockLeft = 485;
constexpr double kClockTop = 288;

constexpr char16_t kContinueLine[] = u"请点击【继续】按钮继续游戏！";

// One entry with its seat already turned into a screen position, which indexes the controls,
// Players and SessionNet alike.
struct ResultEntry {
    int position;
    std::uint8_t outcome;
    double amount;
    double extra;
    int level;
};

// Positions are worked out from the seat held in Seats[0], so that SeatBit must be set before a
// round is settled.
ResultEntry EntryOf(const TableState& table, const Entry& entry) {
    return {ScreenPosition(entry.seat, table.Seats[0].SeatBit), entry.outcome, AsDouble(entry.amount),
            AsDouble(entry.extra), entry.level};
}

// Swallows only exceptions derived from std::exception. What the step did before it threw stays
// done, so a change that must happen regardless belongs outside the step.
template <typename Step>
void TryStep(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

// The entry's line in the result window and on the history board, and the session total. An outcome other than
// a win is shown and booked as a loss of the amount, whatever it does to the coins.
void BookResult(TableView& view, TableState& table, TableSounds& sounds, const ResultEntry& e) {
    const bool won = e.outcome == kOutcomeWon;
    const std::u16string amount = NumberText(e.amount);
    std::u16string shown = u"0";
    std::u16string row = u"0";
    // An amount of 500 reads "+500" in the window and "500" on the board when won, and "-500" in
    // both when lost. Zero stays "0" without a sign.
    if (e.amount != 0) {
        shown = (won ? u"+" : u"-") + amount;
        row = won ? amount : u"-" + amount;
    }
    TryStep([&] {
        Form& result = view.ui.suanfen.form;
        result.SetCaption(view.ui.suanfen.sf[kFirstResult + e.position], shown);
    });
    TryStep([&] {
        Form& result = view.ui.suanfen.form;
        result.SetCaption(view.ui.suanfen.sf[kFirstExtra + e.position], NumberText(e.extra));
    });
    if (e.amount != 0) {
        // Only the entry at position 0 plays a sound, so a round is heard once, and not at all
        // when that amount is zero.
        if (e.position == 0) {
            PlayTableSound(sounds, won ? TableSound::RoundWon : TableSound::RoundLost);
        }
        TryStep([&] {
            Form& result = view.ui.suanfen.form;
            const int source = won ? kWinSource : kLossSource;
            result.SetPicture(view.ui.suanfen.Image1[e.position], view.ui.suanfen.Image2[source].pictureId);
        });
    }
    TryStep([&] {
        Form& board = view.ui.Hero.form;
        board.AddEntry(view.ui.Hero.Grade[e.position], row);
    });
    double& total = table.SessionNet[e.position];
    // Booked outside the steps, so the total stays right even when its caption cannot be written.
    total += won ? e.amount : -e.amount;
    TryStep([&] {
        Form& board = view.ui.Hero.form;
        board.SetCaption(view.ui.Hero.sunScore[e.position], NumberText(total));
    });
}

// Unlike BookResult, this tests for a loss explicitly: any other outcome leaves coins and counters
// as they are.
void BookCoins(TableView& view, TableState& table, const ResultEntry& e, std::u16string_view unit) {
    PlayerInfo& player = table.Players[e.position];
    if (e.outcome == kOutcomeWon) {
        ++player.Wins;
        player.Coins += e.amount;
    } else if (e.outcome == kOutcomeLost) {
        ++player.Losses;
        player.Coins -= e.amount;
    }
    // A player holding 300 who loses 500 ends at 0, while the session total still drops by the
    // full 500.
    if (player.Coins < 0) player.Coins = 0;
    TryStep([&] {
        view.MainForm.SetCaption(view.ui.main.Cash[e.position], NumberText(player.Coins) + std::u16string(unit));
    });
    const std::u16string title = LevelTitle(e.level);
    // A level without a title keeps the player's previous title and caption.
    if (title.empty()) return;
    player.LevelTitle = title;
    TryStep([&] {
        Item& level = view.ui.main.Level[e.position];
        view.MainForm.SetCaption(level, title);
        view.MainForm.BringToFront(level);
    });
}

void SettleEntries(TableView& view, TableState& table, TableSounds& sounds, const Message& message) {
    const std::u16string_view unit = message.unit == kGoldCoins ? u"金币" : u"金条";
    for (const Entry& e : message.entries) {
        const ResultEntry entry = EntryOf(table, e);
        BookResult(view, table, sounds, entry);
        BookCoins(view, table, entry, unit);
    }
}

void ShowResultWindow(TableView& view, TableState& table) {
    // In hidden mode the window stays closed, although its captions have already been filled in.
    if (table.HiddenMode) return;
    Form& result = view.ui.suanfen.form;
    CentreOnMainWindow(view.MainForm, result);
    result.Show();
}

void OfferContinue(TableView& view, TableState& table) {
    TryStep([&] { ShowSystemLine(view, 0, kContinueLine); });
    // The flags are set between the steps, so the table leaves the round even if a line or the
    // button fails. With RoundActive false, ToggleExitDialog no longer asks for its warning.
    table.ContinueLocked = false;
    TryStep([&] { view.MainForm.SetEnabled(view.ui.main.AnNiu[kContinueButton], true); });
    table.RoundActive = false;
    table.OwnReady = false;
    table.TableCleared = false;
    TryStep([&] { ShowSystemLine(view, 1, kStartSoonLine); });
}

}  // namespace

std::u16string PadRight(std::u16string_view text, std::size_t length) {
    std::u16string padded(text);
    // The sizes are unsigned, so without this test a longer text would make the difference wrap to
    // a huge count.
    if (padded.size() < length) padded.append(length - padded.size(), u' ');
    return padded;
}

void SettleRound(TableView& view, TableState& table, TableSounds& sounds, const LaunchParameters& launch, GbkCodec& gbk,
                 Desktop& desktop, RoundHistory& history, const round_result::Message& message) {
    TryStep([&] { StopCountdownDisplay(view); });
    table.TurnCountdownOn = false;

    // The windows the round is written into wear their look before the first line goes in.
    TryStep([&] { LoadResultWindow(view); });
    TryStep([&] { LoadHistoryBoard(view); });
    SettleEntries(view, table, sounds, message);
    TryStep([&] { history.Store(CollectRound(table, launch, message)); });
    table.Seen = RoundSeen{};
    ++table.GamesPlayed;
    TryStep([&] {
        Form& board = view.ui.Hero.form;
        board.AddEntry(view.ui.Hero.Num, PadRight(NumberText(table.GamesPlayed), kRoundColumn));
    });
    TryStep([&] { ShowResultWindow(view, table); });
    OfferContinue(view, table);
    if (!launch.Spectator) {
        // Twenty seconds, although the line says fifteen.
        table.ContinueCountdownOn = true;
        table.Countdown = kContinueSeconds;
        TryStep([&] {
            PlaceClock(view, kClockLeft * view.ScaleX, kClockTop * view.ScaleY);
            StartContinueCountdown(view, table, kContinueSeconds);
        });
    }
    TryStep([&] { WriteRoundRecord(view, table, gbk, desktop, table.GamesPlayed); });

    table.SeatedCount = 0;
}

}  // namespace tandrel
