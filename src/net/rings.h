// The send and receive rings: the one way every part of the client queues a frame, the socket's byte intake,
// and the cutting of the received stream into frames. A frame is its own unit only by position in the stream.
#pragma once

#include <cstddef>
#include <cstdint>

#include "net/frame.h"
#include "net/net_state.h"

namespace tandrel {

class Client;

// Bytes waiting between `read` and `write` in a ring of `size` bytes.
inline std::uint32_t FillLevel(std::uint32_t read, std::uint32_t write, std::uint32_t size = kRingSize) {
    return (write - read + size) % size;
}

// Encodes a pending chat text into a chat frame, stamps the kept pair and appends the frame to the send ring.
// A chat frame takes ChatOutText (cut to 100 characters, '?' for a character GBK lacks, zeros after it up to
// the end) and clears it; with no text waiting, nothing is queued. The ring's fill is not tested: a 129th
// unsent frame overwrites the oldest.
void QueueFrame(Client& client, Frame& frame);

// The socket's data-arrival event: reads every available byte into the receive ring (or, while the proxy
// handshake runs, into the proxy intake and then runs one handshake step). An overflow abandons the table at
// once: the lobby is restored and the program ends.
void TakeArrivedBytes(Client& client, std::size_t available);

// The proxy handshake is over: bytes that followed its last reply in the proxy intake are game data and go to the
// receive ring, in order, as if they had just arrived.
void MoveProxyLeftoversToRecvRing(Client& client);

// Moves the oldest complete frame of the receive ring into FrameIn; false when fewer than 272 bytes wait.
bool CutFrame(NetState& net);

// Moves the oldest queued frame into SendBuffer; false when no whole frame waits.
bool TakeSendFrame(NetState& net);

// Drops everything waiting in both rings (the contents stay, the positions go back to 0).
void ResetRings(NetState& net);

}  // namespace tandrel
