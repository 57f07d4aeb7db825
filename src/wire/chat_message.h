// A chat line, in one layout both ways: the client sends a typed line or a phrase, and the server relays every
// line to every seat with the sender's seat as it knows it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "wire/frame.h"
#include "wire/text_fields.h"

namespace tandrel::chat_line {

inline constexpr std::uint8_t kType = msg::kChat;
static_assert(msg::kChatLine == kType, "a chat line is relayed in the layout it was sent in");
inline constexpr std::size_t kListAt = offset::kParam9;
inline constexpr std::size_t kPhraseAt = offset::kParam10;
inline constexpr std::size_t kAddresseeAt = offset::kParam11;
inline constexpr std::size_t kTextAt = offset::kPayload;
// The most characters a line carries, each one or two bytes of GBK.
inline constexpr std::size_t kMaxCharacters = 100;

// Lists: typed text, or a phrase of list 1 or 2.
inline constexpr std::uint8_t kTyped = 0;

// Mixed GBK; a lead byte in the field's last byte ends the line.
using TextField = FieldBytes<kLongTextLength>;

struct Message {
    std::uint8_t seat = 0;  // the sender's seat bit
    std::uint8_t list = kTyped;
    std::uint8_t phrase = 0;     // counted from 1; 0 for typed text
    std::uint8_t addressee = 0;  // a seat bit, or 0 for everybody
    TextField text;
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::chat_line
