// The socket's data-arrival event: every available byte goes into the receive ring, or, while the proxy
// handshake runs, into the proxy intake followed by one handshake step.
#pragma once

#include <cstddef>

namespace tandrel {

class Clock;
class GbkCodec;
struct LaunchParameters;
class MessageBox;
class ProgramHost;
struct ProxyHandshake;
struct TableView;
struct Transport;

// Takes what the rings have room for; the rest waits in the socket until PullWaitingBytes, so a server that
// sends faster than the pump hands frames on is slowed down by TCP instead of losing anything. The first frame
// after a quiet spell is cut two ticks later; arrivals while frames wait leave the pump's rhythm alone.
void TakeArrivedBytes(ProgramHost& host, TableView& view, Transport& transport, ProxyHandshake& proxy,
                      const LaunchParameters& launch, GbkCodec& gbk, Clock& clock, MessageBox& messageBox,
                      std::size_t available);

// Once the pump has cut a frame: the bytes held back (in the proxy intake after the handshake, then in the
// socket) come into the receive ring, behind those already waiting. Marks data as arrived without restarting
// the receive count, so a backlog goes on at one frame a tick.
void PullWaitingBytes(Transport& transport);

}  // namespace tandrel
