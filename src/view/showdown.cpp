#include "view/showdown.h"

#include <cmath>

#include "state/table_state.h"
#include "view/form.h"
#include "view/table_controls.h"
#include "view/table_view.h"

namespace tandrel {

namespace {

constexpr int kHandCards = 5;
// The hand starts this many design pixels left of its anchor.
constexpr double kLeadIn = 84.6;
// Each card stands this share of a card's width right of the one before it.
constexpr double kStepShare = 0.22;

// To the nearest whole pixel, halves to the even one.
double Whole(double value) { return std::nearbyint(value); }

}  // namespace

void ArrangeHandGroups(TableView& view, TableState& table, const std::array<std::int16_t, 5>& grouped, int position) {
    if (position < 0 || position >= kPositions) return;
    Form& f = view.MainForm;
    const ControlArray<kCardPictureCount>& cards = view.ui.main.cardImage[static_cast<std::size_t>(position)];
    const SeatRecord& seat = table.Seats[position];
    const double step = kStepShare * cards[0].width;
    double x = Whole(seat.CardHomeX - kLeadIn * view.ScaleX);
    const double y = seat.CardHomeY;
    int placed = 0;
    int first = 0;
    // Every pass places at least the card at `first`, so the passes end.
    for (;;) {
        for (int j = 0; j < kHandCards; ++j) {
            if (grouped[j] != grouped[first]) continue;
            // A card that was never turned up has no item to move; its place stays empty.
            const std::int16_t slot = seat.Cards[j].ImageSlot;
            if (slot >= 0) f.Move(cards[slot], x, y);
            x = Whole(x + step);
            ++placed;
        }
        if (placed >= kHandCards) return;
        x = Whole(x + step);
        first = placed;
    }
}

}  // namespace tandrel
