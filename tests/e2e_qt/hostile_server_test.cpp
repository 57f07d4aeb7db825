// A hostile game server: once the real program is seated, it sends for a bounded time frames of every incoming
// type filled with random bytes (seeded), frames cut into random pieces, and a flood at full speed. The program
// stays alive at the table, its memory stays bounded, and afterwards a well-formed seat and the first steps of a
// round are still answered.
//
// The random frames are tamed in the few bytes that end the session by design (a refused login or re-login, the
// server's notice, the own seat out of coins, the own name leaving): those are the server's to send, and the
// program answers them by leaving, as it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "e2e_environment.h"
#include "live_client.h"
#include "round_frames.h"
#include "scripted_server.h"

namespace tandrel::e2e {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kSeed = 20261214;
constexpr auto kRandomFramesFor = 12s;
constexpr auto kFloodFor = 6s;
// What the program may grow by over the whole run: the flood is held back by TCP, not taken into memory.
constexpr long kGrowthLimitKb = 200 * 1024;

// Every type the server sends, by number.
constexpr std::uint8_t kIncomingTypes[] = {1, 2, 3, 5, 7, 9, 16, 18, 19, 20, 21, 22, 23, 24, 29};

// The few bytes that would end the session by design get values that do not.
void Tame(WireFrame& frame) {
    switch (frame[3]) {
        case 18:
        case 29:
            frame[15] = 1;  // login and re-login accepted
            break;
        case 22:
            frame[3] = 0;  // the server's notice drops the table: sent as a type nobody handles
            break;
        case 16:
            if (frame[15] >= 3) frame[6] &= static_cast<std::uint8_t>(~kOwnSeat);  // the own seat keeps its coins
            break;
        case 21:
            frame[16] = '#';  // never the own account name
            break;
        default:
            break;
    }
}

WireFrame RandomFrame(std::mt19937& random, std::uint8_t type) {
    WireFrame frame;
    for (std::uint8_t& byte : frame) byte = static_cast<std::uint8_t>(random());
    frame[3] = type;
    Tame(frame);
    return frame;
}

std::vector<std::uint8_t> Bytes(const WireFrame& frame) { return {frame.begin(), frame.end()}; }

// "VmRSS" or "VmHWM" of the process, in kB; -1 when it cannot be read.
long MemoryKb(int pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

class HostileServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(server.Port(), 0);
        ASSERT_TRUE(live.Prepare()) << live.Diagnostics();
        live.HoldBackLittleFreedMemory();
        ASSERT_TRUE(live.Start(LaunchLine("ann", server.Port()))) << live.Diagnostics();
    }

    std::string Diagnostics() { return live.Diagnostics(); }

    bool Alive() { return live.Running(); }

    void SendWhole(const WireFrame& frame) { ASSERT_TRUE(server.SendAll(Bytes(frame), 120s)) << Diagnostics(); }

    void SeatFour() {
        for (const WireFrame& seated : FourSeated()) SendWhole(seated);
    }

    // The first frame of `type` the program wrote from frame `from` on that `matches`, within the time.
    std::optional<WireFrame> AwaitAnswer(std::size_t from, std::uint8_t type,
                                         const std::function<bool(const WireFrame&)>& matches,
                                         std::chrono::seconds timeout) {
        std::optional<WireFrame> found;
        WaitUntil(
            [&] {
                const auto& frames = server.Frames();
                for (std::size_t i = from; i < frames.size(); ++i) {
                    if (frames[i][3] == type && matches(frames[i])) {
                        found = frames[i];
                        return true;
                    }
                }
                return false;
            },
            timeout);
        return found;
    }

    ScriptedServer server;
    LiveClient live;
};

TEST_F(HostileServer, RandomFramesPiecesAndAFloodLeaveTheProgramAliveBoundedAndStillPlaying) {
    ASSERT_TRUE(WaitUntil([&] { return !server.Frames().empty(); }, 10s)) << Diagnostics();
    // A small send buffer on our side, so that what waits for the program is mostly what it holds back itself.
    server.LimitSendBuffer(32 * 1024);
    SendWhole(LoginAccepted(10));
    SeatFour();
    std::this_thread::sleep_for(1s);
    const long baselineKb = MemoryKb(live.Pid(), "VmRSS");
    ASSERT_GT(baselineKb, 0);

    // Frames of every incoming type with random bytes, cut into random pieces.
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<std::size_t> pickType(0, std::size(kIncomingTypes) - 1);
    std::uniform_int_distribution<std::size_t> pieceSize(1, 700);
    std::uniform_int_distribution<int> pauseMs(0, 3);
    std::vector<std::uint8_t> stream;
    const Clock::time_point randomUntil = Clock::now() + kRandomFramesFor;
    while (Clock::now() < randomUntil && Alive()) {
        for (int i = 0; i < 8; ++i) {
            std::uint8_t type = kIncomingTypes[pickType(random)];
            // A deal holds the program in its handler for 6 s: a few are enough, or the backlog takes minutes.
            if (type == 1 && random() % 8 != 0)
                type = kIncomingTypes[1 + pickType(random) % (std::size(kIncomingTypes) - 1)];
            const std::vector<std::uint8_t> frame = Bytes(RandomFrame(random, type));
            stream.insert(stream.end(), frame.begin(), frame.end());
        }
        std::size_t at = 0;
        while (at < stream.size()) {
            const std::size_t size = std::min(pieceSize(random), stream.size() - at);
            ASSERT_TRUE(
                server.SendAll(std::vector<std::uint8_t>(stream.begin() + static_cast<std::ptrdiff_t>(at),
                                                         stream.begin() + static_cast<std::ptrdiff_t>(at + size)),
                               120s))
                << Diagnostics();
            at += size;
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(random)));
        }
        stream.clear();
        server.Poll();
    }
    ASSERT_TRUE(Alive()) << Diagnostics();

    // A flood at full speed: frames of random bytes, any type, as fast as the socket takes them.
    std::uniform_int_distribution<int> anyType(0, 255);
    std::size_t flooded = 0;
    std::vector<std::uint8_t> pending;
    const Clock::time_point floodUntil = Clock::now() + kFloodFor;
    while (Clock::now() < floodUntil) {
        if (pending.empty()) {
            for (int i = 0; i < 64; ++i) {
                const auto frame = Bytes(RandomFrame(random, static_cast<std::uint8_t>(anyType(random))));
                pending.insert(pending.end(), frame.begin(), frame.end());
            }
        }
        const std::size_t sent = server.SendSome(pending);
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(sent));
        flooded += sent;
        server.Poll();
        if (sent == 0) std::this_thread::sleep_for(1ms);
    }
    // Whole frames only, so that what follows starts on a frame's first byte.
    ASSERT_TRUE(server.SendAll(pending, 120s)) << Diagnostics();
    RecordProperty("flood_bytes", std::to_string(flooded));
    ASSERT_TRUE(Alive()) << Diagnostics();
    const long peakKb = MemoryKb(live.Pid(), "VmHWM");
    EXPECT_LT(peakKb - baselineKb, kGrowthLimitKb) << "baseline " << baselineKb << " kB, peak " << peakKb << " kB";

    // The table is seated again and a round begins: asked to call the banker, the absent player declines when the
    // 20 s run out; then, another seat banker, the smallest bet goes out after 25 s. The backlog the flood left is
    // worked off first, at one frame a tick.
    SendWhole(LoginAccepted(10));
    SeatFour();
    const std::size_t before = server.Frames().size();
    SendWhole(BankerCall(kOwnSeat, 0, 0x01020304));
    const auto declined = AwaitAnswer(
        before, wire::kBankerCall, [](const WireFrame& f) { return f[6] == kOwnSeat && f[11] == 0; }, 240s);
    ASSERT_TRUE(declined) << Diagnostics();
    const std::size_t afterDecline = server.Frames().size();
    SendWhole(BankerCall(kTopSeat, 1, 0x01020304));
    SendWhole(BettingOpen(1000, 100, false));
    const auto bet = AwaitAnswer(
        afterDecline, wire::kBet, [](const WireFrame& f) { return f[6] == kOwnSeat && f[36] == 100; }, 60s);
    ASSERT_TRUE(bet) << Diagnostics();
    EXPECT_TRUE(Alive()) << Diagnostics();
    EXPECT_LT(MemoryKb(live.Pid(), "VmHWM") - baselineKb, kGrowthLimitKb);
}

// A server that writes a thousand frames at once: the program takes them as its rings make room and hands them on
// one a tick, in order. Each keep-alive it sends carries the kept pair of the last frame it handled, here the frame's
// number, so the server sees the progress every 5 s.
TEST_F(HostileServer, AThousandFramesAtOnceAreDispatchedInOrderOnePerTick) {
    ASSERT_TRUE(WaitUntil([&] { return !server.Frames().empty(); }, 10s)) << Diagnostics();
    SendWhole(LoginAccepted(10));
    std::vector<std::uint8_t> stream;
    for (int i = 1; i <= 1000; ++i) {
        WireFrame frame{};
        frame[3] = wire::kKeepAlive;
        frame[260] = static_cast<std::uint8_t>(i & 0xFF);
        frame[261] = static_cast<std::uint8_t>(i >> 8);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    const std::size_t before = server.Frames().size();
    ASSERT_TRUE(server.SendAll(stream, 120s)) << Diagnostics();
    const auto last = AwaitAnswer(
        before, wire::kKeepAlive, [](const WireFrame& f) { return (f[260] | f[261] << 8) == 1000; }, 120s);
    ASSERT_TRUE(last) << Diagnostics();
    EXPECT_TRUE(Alive()) << Diagnostics();

    std::vector<int> progress;
    const auto& frames = server.Frames();
    for (std::size_t i = before; i < frames.size(); ++i) {
        if (frames[i][3] == wire::kKeepAlive) progress.push_back(frames[i][260] | frames[i][261] << 8);
    }
    ASSERT_GE(progress.size(), 5u);
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i], progress[i - 1]) << "in order";
        // 5 s apart at 20 frames a second: about 100, never more than one a tick; the first and last gaps are partial.
        if (i > 1 && progress[i] < 1000) {
            EXPECT_LE(progress[i] - progress[i - 1], 105) << i;
            EXPECT_GE(progress[i] - progress[i - 1], 50) << i;
        }
    }
}

}  // namespace
}  // namespace tandrel::e2e
