// The send and receive rings: the one way every part of the client queues a frame, the reading of socket bytes
// into a ring, and the cutting of the received stream into frames. A frame is its own unit only by position in the
// stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "wire/frame.h"
#include "wire/net_state.h"

namespace tandrel {

class GbkCodec;
class Socket;

// Where a queued frame goes: the rings, the pump that sends it, and the codec of a pending chat text.
struct Outbox {
    NetState& net;
    PumpState& pump;
    GbkCodec& gbk;
};

// Bytes waiting between `read` and `write` in a ring of `size` bytes.
inline std::uint32_t FillLevel(std::uint32_t read, std::uint32_t write, std::uint32_t size = kRingSize) {
    return (write - read + size) % size;
}

// Encodes a pending chat text into a chat frame, stamps the kept pair and appends the frame to the send ring.
// A chat frame takes ChatOutText (cut to 100 characters, '?' for a character GBK lacks, zeros after it up to
// the end) and clears it; with no text waiting, nothing is queued. The ring's fill is not tested: a 129th
// unsent frame overwrites the oldest.
void QueueFrame(Outbox& out, Frame& frame);

// Reads every waiting byte of `socket` into `ring` at `write`; false as soon as the ring has overflowed.
bool ReadIntoRing(Socket& socket, std::span<std::uint8_t> ring, std::uint32_t read, std::uint32_t& write);

// Marks bytes as arrived in the receive ring, so the pump cuts them two ticks from now.
void NoteArrival(PumpState& pump);

// The proxy handshake is over: bytes that followed its last reply in the proxy intake are game data and go to the
// receive ring, in order, as if they had just arrived. False when the receive ring overflowed.
bool MoveProxyLeftoversToRecvRing(NetState& net, PumpState& pump);

// Moves the oldest complete frame of the receive ring into FrameIn; false when fewer than 272 bytes wait.
bool CutFrame(NetState& net);

// Moves the oldest queued frame into SendBuffer; false when no whole frame waits.
bool TakeSendFrame(NetState& net);

// Drops everything waiting in both rings (the contents stay, the positions go back to 0).
void ResetRings(NetState& net);

}  // namespace tandrel
