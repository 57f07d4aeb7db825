/*
 * Moves four small messages between structs and frames. Each Read fills its struct by position, so
 * the values must stand in the order of the header's fields; two swapped bytes would still
 * compile. Each Write sets the type and its own fields and leaves the rest of the frame as it was.
 */
#include "wire/seating_messages.h"

#include "wire/text_fields.h"

namespace tandrel {

namespace seat_status {

Message Read(const Frame& frame) {
    return {frame[offset::kSeat], frame[kKindAt], frame[kRoomChangeAt], GetFlag(frame, kBannerAt)};
}

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    frame[offset::kSeat] = message.seats;
    frame[kKindAt] = message.kind;
    frame[kRoomChangeAt] = message.roomChangeSeats;
    PutFlag(frame, kBannerAt, message.banner);
}

}  // namespace seat_status

namespace player_ready {

Message Read(const Frame& frame) {
    return {GetFlag(frame, kReadyAt), GetByteText<AccountField>(frame, kAccountAt, kAccountNameLength)};
}

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    PutFlag(frame, kReadyAt, message.ready);
    PutByteText(frame, kAccountAt, kAccountNameLength, message.account.AsChars());
}

}  // namespace player_ready

namespace player_left {

Message Read(const Frame& frame) {
    // The first byte is taken without a test for zero, since GetByteText over the whole field
    // would end the account there. Bytes 0, 'b', 'c', 0 give an account of three bytes, and an
    // all-zero field gives one zero byte, not an empty account.
    Message message{{frame[kAccountAt]}, GetFlag(frame, kNameOneAboveAt), GetFlag(frame, kShortWaitAt)};
    for (std::uint8_t byte : GetByteText<AccountField>(frame, kAccountAt + 1, kAccountNameLength - 1)) {
        message.account.push_back(byte);
    }
    return message;
}

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    PutByteText(frame, kAccountAt, kAccountNameLength, message.account.AsChars());
    PutFlag(frame, kNameOneAboveAt, message.nameOneAbove);
    PutFlag(frame, kShortWaitAt, message.shortWait);
}

}  // namespace player_left

namespace ready_or_leave {

Message Read(const Frame& frame) { return {frame[offset::kSeat], GetFlag(frame, kReadyAt)}; }

void Write(Frame& frame, const Message& message) {
    frame[offset::kType] = kType;
    frame[offset::kSeat] = message.seat;
    PutFlag(frame, kReadyAt, message.ready);
}

}  // namespace ready_or_leave

}  // namespace tandrel
