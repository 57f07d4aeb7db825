/*
 * Maps three hand messages to and from fixed places in a frame. Two of them share the helpers for
 * 32-bit card codes, while the third carries one byte per card. The readers do not look at the
 * type byte, so the caller must have chosen the message by it first; the writers set it and leave
 * bytes outside their fields as they were.
 */
#include "wire/hand_messages.h"

namespace tandrel {

namespace {

card_codes::Codes GetCodes(const Frame& frame) {
    card_codes::Codes codes{};
    // Codes lie four bytes apart from byte 16, so card 2 is read from bytes 24 to 27.
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = GetLE32(frame, card_codes::At(i));
    return codes;
}

void PutCodes(Frame& frame, const card_codes::Codes& codes) {
    for (std::size_t i = 0; i < codes.size(); ++i) PutLE32(frame, card_codes::At(i), codes[i]);
}

}  // namespace

namespace deal_hand {

Message Read(const Frame& frame) { return {GetCodes(frame)}; }

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    PutCodes(frame, message.cards);
}

}  // namespace deal_hand

namespace hand_shown {

Message Read(const Frame& frame) { return {frame[offset::kSeat], frame[kHandTypeAt], GetCodes(frame)}; }

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    frame[offset::kSeat] = message.seat;
    frame[kHandTypeAt] = message.handType;
    PutCodes(frame, message.cards);
}

}  // namespace hand_shown

namespace show_hand {

Message Read(const Frame& frame) {
    Message message{frame[offset::kSeat], frame[kHandValueAt], {}};
    // Ids are packed from byte 16 without gaps, so card 2 is at byte 18.
    for (std::size_t i = 0; i < message.cardIds.size(); ++i) message.cardIds[i] = frame[kCardIdsAt + i];
    return message;
}

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    frame[offset::kSeat] = message.seat;
    frame[kHandValueAt] = message.handValue;
    for (std::size_t i = 0; i < message.cardIds.size(); ++i) frame[kCardIdsAt + i] = message.cardIds[i];
}

}  // namespace show_hand

}  // namespace tandrel
