/*
 * Lets the player choose a stake with the slider and sends it. A press on the bar or a drag of the
 * knob moves the knob, clamps it to the bar, turns its place into an amount and writes that into
 * the caption of Cash_other[0]. That caption is what SendCoinClick parses, so whatever wrote the
 * box last decides the bet. BetState lives between the knob's mouse down and mouse up and ties the
 * moves to the grab point.
 */
#include "table/betting.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "rules/bet_amount.h"
#include "sound/table_sounds.h"
#include "state/choice_state.h"
#include "state/table_sounds.h"
#include "state/table_state.h"
#include "state/transport.h"
#include "table/bull_picking.h"
#include "text/number_text.h"
#include "view/form.h"
#include "view/label_fit.h"
#include "view/table_controls.h"
#include "view/table_view.h"
#include "wire/outgoing.h"
#include "wire/rings.h"

namespace tandrel {

namespace {

constexpr char16_t kAlreadyBet[] = u"您已经下过加注！";

// The leading number of a caption, as the box holds it: blanks before it are skipped, anything after it ignored;
// no number reads as 0.
double NumericValue(const std::u16string& caption) {
    std::size_t start = 0;
    while (start < caption.size() && caption[start] == u' ') ++start;
    // from_chars takes no leading plus, so a plus is accepted but not copied: "  +50x" is reduced
    // to "50" and reads as 50.
    std::string ascii;
    for (std::size_t i = start; i < caption.size(); ++i) {
        const char16_t ch = caption[i];
        const bool sign = ascii.empty() && (ch == u'-' || ch == u'+');
        if (!sign && ch != u'.' && (ch < u'0' || ch > u'9')) break;
        if (ch != u'+') ascii.push_back(static_cast<char>(ch));
    }
    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // Empty or unparsable text and a value out of range for a double end as 0, which SendCoinClick
    // takes as no bet.
    return result.ec == std::errc() ? value : 0;
}

// Keeps the knob on the bar and shows the bet its place stands for.
void KnobMoved(TableView& view, TableState& table) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    const Item& bar = ui.zhutiao_img;
    Item& knob = ui.move_img;
    const double rightmost = bar.left + bar.width - knob.width;
    if (knob.left < bar.left) {
        f.Move(knob, bar.left, knob.top);
    } else if (knob.left > rightmost) {
        f.Move(knob, rightmost, knob.top);
    }
    // The knob's left edge can travel the bar's width less its own. With bar.left 100, bar.width
    // 220 and knob.width 20, a knob at 200 gives a share of 0.5. A bar no wider than the knob
    // gives 0 instead of a division by zero.
    const double travel = bar.width - knob.width;
    const double share = travel > 0 ? (knob.left - bar.left) / travel : 0;
    ShowBetAmount(view, BetForKnobPlace(share, table.MinBet, table.MaxBet));
}

}  // namespace

void ShowBetAmount(TableView& view, double amount) {
    view.MainForm.SetCaption(view.ui.main.Cash_other[0], NumberText(amount));
}

void SliderBarMouseDown(TableView& view, TableState& table, double x) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    const Item& bar = ui.zhutiao_img;
    Item& knob = ui.move_img;
    // x counts from the bar's left edge; half the knob's width is taken off so that its middle
    // lands under the pointer.
    f.Move(knob, bar.left + x - knob.width / 2, knob.top);
    KnobMoved(view, table);
}

void KnobMouseDown(BetState& bet, double x) {
    bet.Dragging = true;
    bet.GrabOffset = static_cast<std::int16_t>(std::nearbyint(x));
}

void KnobMouseMove(TableView& view, TableState& table, BetState& bet, double x) {
    if (!bet.Dragging) return;
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    Item& knob = ui.move_img;
    // x is measured inside the knob, which moves along with the pointer, so only the change
    // against GrabOffset counts. Grabbed at 8 with its left at 150, a move to x 13 puts it at 155
    // and the grabbed spot is under the pointer again.
    f.Move(knob, knob.left + x - bet.GrabOffset, knob.top);
    KnobMoved(view, table);
}

void KnobMouseUp(BetState& bet) { bet.Dragging = false; }

void SendCoinClick(TableView& view, TableState& table, Transport& transport, TableSounds& sounds) {
    Form& f = view.MainForm;
    MainFormControls& ui = view.ui.main;
    const std::u16string& caption = ui.Cash_other[0].caption;
    const double amount = NumericValue(caption);
    // Nothing is sent or hidden for 0. An empty box brings the prompt, other text that reads as 0
    // is ignored silently.
    if (amount == 0) {
        if (caption.empty()) ShowPrompt(view, kAlreadyBet);
        return;
    }
    table.ActionSent = true;
    Item& ownBet = ui.Lblyazhushu;
    f.SetCaption(ownBet, NumberText(amount));
    FitLabelToCaption(f, ownBet);
    Frame bet = BetFrame(table.Seats[0].SeatBit, amount);
    QueueFrame(transport.out, bet);

    Item& note = ui.wait_img;
    f.Move(note, (f.SurfacePixelWidth() - note.width) / 2, ui.Operation[0].top);
    f.SetVisible(note, true);
    f.BringToFront(note);

    // TurnCountdownStep takes a visible sendcoin as a bet still owed, so hiding it here also keeps
    // the timeout from sending a second one.
    Item& button = ui.sendcoin;
    f.SetVisible(button, false);
    f.SetEnabled(button, false);
    for (Item* control : {&ui.Lab_max, &ui.Lab_min, &ui.zhutiao_img, &ui.move_img, &ui.imgXuanZe, &ui.Cash_other[0]}) {
        f.SetVisible(*control, false);
    }
    PlayTableSound(sounds, TableSound::BetPlaced);
}

}  // namespace tandrel
