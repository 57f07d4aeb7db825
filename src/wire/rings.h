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

// Reads waiting bytes of `socket` into `ring` at `write`, as many as the ring has room for; the rest stay in the
// socket (and TCP holds back the sender) until a later read. A ring holds at most size - 1 unread bytes, so it
// never overflows. Returns how many bytes were read.
std::size_t ReadIntoRing(Socket& socket, std::span<std::uint8_t> ring, std::uint32_t read, std::uint32_t& write);

// Marks bytes as arrived in the receive ring, so the pump cuts them two ticks from now.
void NoteArrival(PumpState& pump);

// The proxy handshake is over: bytes that followed its last reply in the proxy intake are game data and go to the
// receive ring, in order, as far as it has room; what does not fit stays in the intake for the next move.
// Returns how many bytes moved.
std::size_t MoveProxyLeftoversToRecvRing(NetState& net);

// Moves the oldest complete frame of the receive ring into FrameIn; false when fewer than 272 bytes wait.
bool CutFrame(NetState& net);

// Moves the oldest queued frame into SendBuffer; false when no whole frame waits.
bool TakeSendFrame(NetState& net);

// Drops everything waiting in both rings (the contents stay, the positions go back to 0): for a connection that
// is closed, whose stream ends here.
void ResetRings(NetState& net);

// Drops the frames queued and not yet sent. The receive ring is left alone: its frames are still to be handled,
// and a frame half received goes on filling in when the rest arrives.
void DropQueuedFrames(NetState& net);

// A new connection starts a new stream: the part of a frame the old one left unfinished is dropped as a whole,
// so the new stream's frames are cut in the right places. Whole frames still waiting are kept.
void DropPartialFrame(NetState& net);

}  // namespace tandrel
