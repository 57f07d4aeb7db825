// Bytes through the receive ring in pieces of any size, with frames cut at any moment: every frame cut is the
// next 272 bytes of the stream, nothing is lost or reordered, and a full ring leaves the rest in the socket.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz_input.h"
#include "platform/fake/fake_socket.h"
#include "wire/net_state.h"
#include "wire/rings.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tandrel;
    fuzz::FuzzInput input(data, size);
    // The stream comes after a header: the count of pieces and, per piece, its size and how many frames to cut.
    const std::size_t pieces = input.Byte() % 32 + 1;
    std::vector<std::pair<std::size_t, std::size_t>> plan;
    for (std::size_t i = 0; i < pieces; ++i) {
        const std::size_t piece = (input.Byte() << 8 | input.Byte()) % (2 * kRingSize);
        plan.emplace_back(piece, input.Byte() % 200);
    }
    const std::span<const std::uint8_t> stream = input.Rest();

    static NetState net;
    net = NetState{};
    FakeSocket socket;
    socket.Connect();
    socket.AcceptConnection();
    std::size_t sent = 0;
    std::size_t cut = 0;
    const auto cutFrames = [&](std::size_t frames) {
        for (std::size_t i = 0; i < frames && CutFrame(net); ++i, cut += kFrameSize) {
            Check(
                std::equal(net.FrameIn.begin(), net.FrameIn.end(), stream.begin() + static_cast<std::ptrdiff_t>(cut)));
        }
    };
    for (const auto& [piece, frames] : plan) {
        const std::size_t length = std::min(piece, stream.size() - sent);
        socket.Deliver(FakeSocket::Bytes(stream.begin() + static_cast<std::ptrdiff_t>(sent),
                                         stream.begin() + static_cast<std::ptrdiff_t>(sent + length)));
        sent += length;
        ReadIntoRing(socket, net.RecvRing, net.RecvRead, net.RecvWrite);
        Check(FillLevel(net.RecvRead, net.RecvWrite) + socket.Available() + cut == sent);
        cutFrames(frames);
        ReadIntoRing(socket, net.RecvRing, net.RecvRead, net.RecvWrite);
    }
    while (FillLevel(net.RecvRead, net.RecvWrite) >= kFrameSize || socket.Available() > 0) {
        cutFrames(kRingSize);
        ReadIntoRing(socket, net.RecvRing, net.RecvRead, net.RecvWrite);
    }
    Check(cut == sent / kFrameSize * kFrameSize);
    return 0;
}
