// The session: the login and its answer, the re-login after a lost connection and its answer, the keep-alive
// both ways, and the server's notice that ends the session.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "wire/frame.h"
#include "wire/text_fields.h"

namespace tandrel::login {

inline constexpr std::uint8_t kType = msg::kLogin;
inline constexpr std::size_t kAccountAt = offset::kPayload;
inline constexpr std::size_t kKeyAt = kAccountAt + kAccountNameLength;
// The key is read up to the kept pair.
inline constexpr std::size_t kKeyLength = offset::kKeptPair - kKeyAt;
// The longest account name and key that still end inside the frame.
inline constexpr std::size_t kLongestAccount = kFrameSize - kAccountAt;
inline constexpr std::size_t kLongestKey = kFrameSize - kKeyAt;

struct Message {
    std::string account;  // one byte a character
    std::string key;
    bool operator==(const Message&) const = default;
};

// The account's field is kAccountNameLength bytes; the key's runs to the kept pair.
Message Read(const Frame& frame);
// Writes the account from its place and then the key from its own, each up to the frame's end at most, without
// clearing anything: an account longer than its field runs on under the key, and a key of kLongestKey bytes
// fills the frame (the kept pair is stamped over it when the frame is sent).
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::login

namespace tandrel::relogin {

inline constexpr std::uint8_t kType = msg::kRelogin;
inline constexpr std::size_t kRoundTagAt = offset::kRoundTag;

// A re-login is the login frame retyped, carrying the pair the server stamped last and the tag of the round in
// hand; the login's account and key stay as they are.
struct Message {
    std::uint16_t keptPair = 0;
    std::uint32_t roundTag = 0;
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::relogin

namespace tandrel::login_answer {

inline constexpr std::uint8_t kType = msg::kLoginAnswer;
inline constexpr std::size_t kCountdownAt = offset::kParam11;
inline constexpr std::size_t kAnswerAt = offset::kParam15;
inline constexpr std::size_t kWebPageAt = offset::kPayload;
inline constexpr std::size_t kWebPageLength = 100;

inline constexpr std::uint8_t kRefused = 0;  // as is any answer not below
inline constexpr std::uint8_t kAccepted = 1;
inline constexpr std::uint8_t kNotStarted = 2;

using WebPageField = FieldBytes<kWebPageLength>;

struct Message {
    std::uint8_t answer = kRefused;
    std::uint8_t countdownDefault = 0;  // the seconds the client's countdowns fall back to
    WebPageField webPage;               // byte text; empty: none
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::login_answer

namespace tandrel::reconnect_answer {

inline constexpr std::uint8_t kType = msg::kReconnectAnswer;
inline constexpr std::size_t kAcceptedAt = offset::kParam15;

struct Message {
    bool accepted = false;
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::reconnect_answer

namespace tandrel::keep_alive {

inline constexpr std::uint8_t kType = msg::kKeepAlive;
static_assert(msg::kKeepAliveAnswer == kType, "a keep-alive is answered in kind");

struct Message {
    std::uint8_t seat = 0;  // the client's own seat bit
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::keep_alive

namespace tandrel::server_notice {

inline constexpr std::uint8_t kType = msg::kServerNotice;
inline constexpr std::size_t kTextAt = offset::kPayload;

// Mixed GBK. A lead byte in the field's last byte takes its trail from the byte after the field, as the client
// has always read the notice; the writer keeps every character inside the field.
using TextField = FieldBytes<kLongTextLength + 1>;

struct Message {
    TextField text;
    bool operator==(const Message&) const = default;
};

Message Read(const Frame& frame);
void Write(Frame& frame, const Message& message);

}  // namespace tandrel::server_notice
