/*
 * Chooses the order of a round result's entries for one recipient by trying every order and
 * checking what a client would read from it. ArrangeResultEntries makes the orders, Score rates
 * each one, and LevelReadAt encodes the entries into a frame and decodes them again, so
 * overlapping bytes show their real effect without their positions being spelled out here.
 */
#include "tableserver/result_layout.h"

#include <algorithm>
#include <numeric>

#include "rules/level_titles.h"

namespace tandrel::tableserver {

namespace {

bool IsLevel(std::uint8_t byte) { return byte >= 1 && byte <= kHighestLevel; }

int Score(const std::array<ResultEntry, kSeats>& entries, std::uint8_t recipientBit) {
    int score = 0;
    for (int i = 0; i < kSeats; ++i) {
        const ResultEntry& e = entries[i];
        // An entry also counts when its byte names no level but the caption already shown equals
        // the new level.
        if (LevelReadAt(entries, i) != e.level) continue;
        score += e.seatBit == recipientBit ? 2 : 1;
    }
    return score;
}

}  // namespace

round_result::Message ResultMessage(const std::array<ResultEntry, kSeats>& entries) {
    round_result::Message message;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ResultEntry& e = entries[i];
        message.entries[i] = {e.seatBit, e.outcome, e.amount, 0, e.level};
    }
    return message;
}

// The level byte the client reads for the entry, wherever the layout puts it; a byte that names no level leaves
// the caption as it was.
std::uint8_t LevelReadAt(const std::array<ResultEntry, kSeats>& entries, int index) {
    const std::uint8_t byte = round_result::Read(ToFrame(ResultMessage(entries))).entries[index].level;
    return IsLevel(byte) ? byte : entries[index].shownLevel;
}

std::array<ResultEntry, kSeats> ArrangeResultEntries(const std::array<ResultEntry, kSeats>& entries,
                                                     std::uint8_t recipientBit) {
    std::array<int, kSeats> order{};
    // next_permutation visits all 24 orders only when it starts from the sorted one.
    std::iota(order.begin(), order.end(), 0);
    std::array<ResultEntry, kSeats> best = entries;
    // Any score beats -1, so the given order is taken first; later ones must score strictly
    // higher.
    int bestScore = -1;
    do {
        std::array<ResultEntry, kSeats> tried{};
        for (int i = 0; i < kSeats; ++i) tried[i] = entries[order[i]];
        const int score = Score(tried, recipientBit);
        if (score > bestScore) {
            best = tried;
            bestScore = score;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return best;
}

}  // namespace tandrel::tableserver
