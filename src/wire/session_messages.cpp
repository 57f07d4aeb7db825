/*
 * Converts the session's messages to and from frames. The login answer's web page and the notice's
 * text go through the shared field writers, which clear their fields first, while the login copies
 * its two texts raw. The re-login changes only the type, the kept pair and the round tag, so it
 * can be laid over an earlier login frame.
 */
#include "wire/session_messages.h"

#include <string_view>

namespace tandrel {

namespace {

// The bytes of `text` from `at` on, as many as fit before the frame's end.
void CopyBytes(Frame& frame, std::size_t at, std::string_view text) {
    // No zero is added after the text. One shorter than its field ends there for Read only if the
    // frame already held a zero.
    for (std::size_t i = 0; i < text.size() && at + i < frame.size(); ++i) {
        frame[at + i] = static_cast<std::uint8_t>(text[i]);
    }
}

}  // namespace

namespace login {

Message Read(const Frame& frame) {
    return {GetByteText<std::string>(frame, kAccountAt, kAccountNameLength),
            GetByteText<std::string>(frame, kKeyAt, kKeyLength)};
}

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    CopyBytes(frame, kAccountAt, message.account);
    // Must come after the account: an account of kAccountNameLength + 3 bytes covers the key's
    // first three places, and the key has to win there.
    CopyBytes(frame, kKeyAt, message.key);
}

}  // namespace login

namespace relogin {

Message Read(const Frame& frame) { return {ReadKeptPair(frame), GetLE32(frame, kRoundTagAt)}; }

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    PutKeptPair(frame, message.keptPair);
    PutLE32(frame, kRoundTagAt, message.roundTag);
}

}  // namespace relogin

namespace login_answer {

Message Read(const Frame& frame) {
    return {frame[kAnswerAt], frame[kCountdownAt], GetByteText<WebPageField>(frame, kWebPageAt, kWebPageLength)};
}

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    frame[kAnswerAt] = message.answer;
    frame[kCountdownAt] = message.countdownDefault;
    PutByteText(frame, kWebPageAt, kWebPageLength, message.webPage.AsChars());
}

}  // namespace login_answer

namespace reconnect_answer {

Message Read(const Frame& frame) { return {GetFlag(frame, kAcceptedAt)}; }

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    PutFlag(frame, kAcceptedAt, message.accepted);
}

}  // namespace reconnect_answer

namespace keep_alive {

Message Read(const Frame& frame) { return {frame[offset::kSeat]}; }

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    frame[offset::kSeat] = message.seat;
}

}  // namespace keep_alive

namespace server_notice {

Message Read(const Frame& frame) {
    // A lead byte at index 199 of the field takes index 200 as its trail, so the text can reach
    // 201 bytes, one more than the field.
    return {GetMixedGbk<TextField>(frame, kTextAt, kLongTextLength, LastLead::Straddles)};
}

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    // Given such a 201-byte text, the writer leaves out the last character, as 199 + 2 is more
    // than 200.
    PutMixedGbk(frame, kTextAt, kLongTextLength, message.text);
}

}  // namespace server_notice

}  // namespace tandrel
