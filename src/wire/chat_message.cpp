/*
 * Moves a chat line between frame and struct, passing list, phrase and addressee on unchecked.
 */
#include "wire/chat_message.h"

namespace tandrel::chat_line {

Message Read(const Frame& frame) {
    // The order must match Message's declaration, as swapped byte fields would still compile.
    return {frame[offset::kSeat], frame[kListAt], frame[kPhraseAt], frame[kAddresseeAt],
            GetMixedGbk<TextField>(frame, kTextAt, kLongTextLength)};
}

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    frame[offset::kSeat] = message.seat;
    frame[kListAt] = message.list;
    frame[kPhraseAt] = message.phrase;
    frame[kAddresseeAt] = message.addressee;
    PutMixedGbk(frame, kTextAt, kLongTextLength, message.text);
}

}  // namespace tandrel::chat_line
