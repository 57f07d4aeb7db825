#include "wire/rings.h"

#include <algorithm>

#include "platform/ports/socket.h"
#include "text/gbk.h"

namespace tandrel {

namespace {

constexpr std::size_t kChatCharLimit = 100;

// Copies a frame into `ring` at `write`, wrapping at the end, and advances `write` past it.
void CopyIn(std::span<std::uint8_t> ring, std::uint32_t& write, const Frame& frame) {
    const auto size = static_cast<std::uint32_t>(ring.size());
    const std::size_t first = std::min<std::size_t>(kFrameSize, size - write);
    std::copy_n(frame.begin(), first, ring.begin() + write);
    std::copy_n(frame.begin() + first, kFrameSize - first, ring.begin());
    write = static_cast<std::uint32_t>((write + kFrameSize) % size);
}

// Copies the frame at `read` out of `ring`, wrapping at the end, and advances `read` past it.
void CopyOut(std::span<const std::uint8_t> ring, std::uint32_t& read, Frame& frame) {
    const auto size = static_cast<std::uint32_t>(ring.size());
    const std::size_t first = std::min<std::size_t>(kFrameSize, size - read);
    std::copy_n(ring.begin() + read, first, frame.begin());
    std::copy_n(ring.begin(), kFrameSize - first, frame.begin() + first);
    read = static_cast<std::uint32_t>((read + kFrameSize) % size);
}

// Writes the pending chat text from the payload on: at most 100 characters, each as its one or two GBK bytes,
// then zeros to the end of the frame. A character GBK cannot hold goes out as '?', as the codec's own
// conversion does, so one bad character does not cost the whole line.
void EncodeChatText(GbkCodec& gbk, std::u16string_view text, Frame& frame) {
    std::size_t at = offset::kPayload;
    for (char16_t c : text.substr(0, kChatCharLimit)) {
        std::uint8_t bytes[2];
        const int count = gbk.GbkBytesOf(c, bytes);
        if (count == 0) {
            frame[at++] = kUnencodableByte;
            continue;
        }
        for (int i = 0; i < count; ++i) frame[at++] = bytes[i];
    }
    std::fill(frame.begin() + static_cast<std::ptrdiff_t>(at), frame.end(), std::uint8_t{0});
}

}  // namespace

// Reads every waiting byte straight into `ring` at `write`, in as many contiguous pieces as the wrap needs.
// False as soon as `write` catches up with `read`: the ring has overflowed.
bool ReadIntoRing(Socket& socket, std::span<std::uint8_t> ring, std::uint32_t read, std::uint32_t& write) {
    const auto size = static_cast<std::uint32_t>(ring.size());
    for (;;) {
        // Bytes that fit before `write` reaches `read`; the last of them overflows.
        const std::uint32_t room = size - FillLevel(read, write, size);
        const std::uint32_t piece = std::min(room, size - write);
        const std::size_t got = std::min<std::size_t>(socket.Read(ring.subspan(write, piece)), piece);
        if (got == 0) return true;
        write = static_cast<std::uint32_t>((write + got) % size);
        if (write == read) return false;
    }
}

void NoteArrival(PumpState& pump) {
    pump.DataArrived = true;
    pump.RecvTick = 0;
}

void QueueFrame(Outbox& out, Frame& frame) {
    NetState& net = out.net;
    if (frame[offset::kType] == msg::kChatLine) {
        if (net.ChatOutText.empty()) return;
        EncodeChatText(out.gbk, net.ChatOutText, frame);
        net.ChatOutText.clear();
    }
    frame[offset::kKeptPair] = net.KeptPair[0];
    frame[offset::kKeptPair + 1] = net.KeptPair[1];
    CopyIn(net.SendRing, net.SendWrite, frame);
    // A full ring would read as empty and lose every unsent frame; an overrun drops only the oldest one.
    if (net.SendWrite == net.SendRead) net.SendRead = (net.SendRead + kFrameSize) % kRingSize;
    out.pump.SendPending = true;
    out.pump.SendTick = 0;
}

bool MoveProxyLeftoversToRecvRing(NetState& net, PumpState& pump) {
    if (net.ProxyRead == net.ProxyWrite) return true;
    while (net.ProxyRead != net.ProxyWrite) {
        net.RecvRing[net.RecvWrite] = net.ProxyBuf[net.ProxyRead];
        net.ProxyRead = (net.ProxyRead + 1) % kProxyBufSize;
        net.RecvWrite = (net.RecvWrite + 1) % kRingSize;
        if (net.RecvWrite == net.RecvRead) return false;
    }
    NoteArrival(pump);
    return true;
}

bool CutFrame(NetState& net) {
    if (FillLevel(net.RecvRead, net.RecvWrite) < kFrameSize) return false;
    CopyOut(net.RecvRing, net.RecvRead, net.FrameIn);
    return true;
}

bool TakeSendFrame(NetState& net) {
    if (FillLevel(net.SendRead, net.SendWrite) < kFrameSize) return false;
    CopyOut(net.SendRing, net.SendRead, net.SendBuffer);
    return true;
}

void ResetRings(NetState& net) {
    net.RecvRead = 0;
    net.RecvWrite = 0;
    net.SendRead = 0;
    net.SendWrite = 0;
}

}  // namespace tandrel
