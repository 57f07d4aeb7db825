#include "wire/rings.h"

#include <algorithm>

#include "platform/ports/socket.h"
#include "text/gbk.h"
#include "wire/chat_message.h"

namespace tandrel {

namespace {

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
    std::size_t at = chat_line::kTextAt;
    for (char16_t c : text.substr(0, chat_line::kMaxCharacters)) {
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

// Reads straight into `ring` at `write`, in as many contiguous pieces as the wrap needs, and stops one byte short
// of `read`: a ring whose write position caught up with its read position would read as empty.
std::size_t ReadIntoRing(Socket& socket, std::span<std::uint8_t> ring, std::uint32_t read, std::uint32_t& write) {
    const auto size = static_cast<std::uint32_t>(ring.size());
    std::size_t total = 0;
    for (;;) {
        const std::uint32_t room = size - 1 - FillLevel(read, write, size);
        const std::uint32_t piece = std::min(room, size - write);
        if (piece == 0) return total;
        const std::size_t got = std::min<std::size_t>(socket.Read(ring.subspan(write, piece)), piece);
        if (got == 0) return total;
        write = static_cast<std::uint32_t>((write + got) % size);
        total += got;
    }
}

void NoteArrival(PumpState& pump) {
    pump.DataArrived = true;
    pump.RecvTick = 0;
}

void QueueFrame(Outbox& out, Frame& frame) {
    NetState& net = out.net;
    if (frame[offset::kType] == chat_line::kType) {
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

std::size_t MoveProxyLeftoversToRecvRing(NetState& net) {
    std::size_t moved = 0;
    while (net.ProxyRead != net.ProxyWrite && FillLevel(net.RecvRead, net.RecvWrite) < kRingSize - 1) {
        net.RecvRing[net.RecvWrite] = net.ProxyBuf[net.ProxyRead];
        net.ProxyRead = (net.ProxyRead + 1) % kProxyBufSize;
        net.RecvWrite = (net.RecvWrite + 1) % kRingSize;
        ++moved;
    }
    return moved;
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
    DropQueuedFrames(net);
}

void DropQueuedFrames(NetState& net) {
    net.SendRead = 0;
    net.SendWrite = 0;
}

void DropPartialFrame(NetState& net) {
    const std::uint32_t partial = FillLevel(net.RecvRead, net.RecvWrite) % kFrameSize;
    net.RecvWrite = (net.RecvWrite + kRingSize - partial) % kRingSize;
}

}  // namespace tandrel
