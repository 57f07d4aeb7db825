/*
 * Copies a round result between message and frame, where some level bytes overlap other entries'
 * fields, so the order of writing matters.
 */
#include "wire/round_result_message.h"

namespace tandrel::round_result {

Message Read(const Frame& frame) {
    Message message{frame[kUnitAt], {}};
    for (std::size_t i = 0; i < kEntries; ++i) {
        // Level 0 is byte 38, also the low byte of entry 1's amount: an amount of 300 there reads
        // as level 44.
        message.entries[i] = {frame[kSeatAt + i], frame[kOutcomeAt + kEntryStep * i],
                              GetLE64(frame, kAmountAt + kEntryStep * i), GetLE64(frame, kExtraAt + kEntryStep * i),
                              frame[kLevelAt + kLevelStep * i]};
    }
    return message;
}

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    frame[kUnitAt] = message.unit;
    for (std::size_t i = 0; i < kEntries; ++i) {
        const Entry& e = message.entries[i];
        frame[kSeatAt + i] = e.seat;
        frame[kOutcomeAt + kEntryStep * i] = e.outcome;
        PutLE64(frame, kAmountAt + kEntryStep * i, e.amount);
        PutLE64(frame, kExtraAt + kEntryStep * i, e.extra);
    }
    // Levels follow all the extras, which would otherwise overwrite them: level 2, at byte 84,
    // lies inside entry 3's extra at 80 to 87.
    for (std::size_t i = 0; i < kEntries; ++i) {
        if (!LevelInsideAnAmount(i)) frame[kLevelAt + kLevelStep * i] = message.entries[i].level;
    }
}

}  // namespace tandrel::round_result
