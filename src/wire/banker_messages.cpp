/*
 * Converts the banker call and its answer between frames and structs; Read checks no value, so an
 * unknown step or choice reaches the caller.
 */
#include "wire/banker_messages.h"

namespace tandrel::banker_call {

Message Read(const Frame& frame) { return {frame[offset::kSeat], frame[kStepAt], GetLE32(frame, kRoundTagAt)}; }

// Bytes other than these four fields keep what the frame held before.
void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    frame[offset::kSeat] = message.seat;
    frame[kStepAt] = message.step;
    PutLE32(frame, kRoundTagAt, message.roundTag);
}

}  // namespace tandrel::banker_call

namespace tandrel::banker_choice {

Message Read(const Frame& frame) { return {frame[offset::kSeat], frame[kChoiceAt]}; }

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    frame[offset::kSeat] = message.seat;
    frame[kChoiceAt] = message.choice;
}

}  // namespace tandrel::banker_choice
