/*
 * Packs and unpacks the bet limits and bets, with amounts as 64-bit little-endian numbers.
 */
#include "wire/bet_messages.h"

namespace tandrel::betting_open {

Message Read(const Frame& frame) {
    // The values follow Message's declaration order, maximum before minimum; swapped, they would
    // still compile.
    return {GetLE64(frame, kMaxBetAt), GetLE64(frame, kMinBetAt), frame[kOwnBankerAt] != 0};
}

// No seat is written, so that byte stays as it was.
void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    PutLE64(frame, kMaxBetAt, message.maxBet);
    PutLE64(frame, kMinBetAt, message.minBet);
    PutFlag(frame, kOwnBankerAt, message.ownBanker);
}

}  // namespace tandrel::betting_open

namespace tandrel::bet {

Message Read(const Frame& frame) { return {frame[offset::kSeat], GetLE64(frame, kAmountAt)}; }

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    frame[offset::kSeat] = message.seat;
    PutLE64(frame, kAmountAt, message.amount);
}

}  // namespace tandrel::bet
