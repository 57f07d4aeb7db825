// A table server on a clock the test moves and an outlet that keeps every frame, with login frames and a way to
// let time pass: every deadline that falls due runs at its own time, in order, without sleeping.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "tableserver/clock.h"
#include "tableserver/table_server.h"
#include "wire/frame.h"

namespace tandrel::tableserver {

class FakeClock final : public Clock {
public:
    std::int64_t NowMs() const override { return now; }
    std::int64_t now = 0;
};

class RecordingOutlet final : public Outlet {
public:
    void Send(ConnectionId connection, const Frame& frame) override { sent[connection].push_back(frame); }
    void Close(ConnectionId connection) override { closed.insert(connection); }

    std::map<ConnectionId, std::vector<Frame>> sent;
    std::set<ConnectionId> closed;
};

inline Frame FrameOfType(std::uint8_t type, std::uint8_t seatBit = 0) {
    Frame frame{};
    frame[offset::kType] = type;
    frame[offset::kSeat] = seatBit;
    return frame;
}

inline Frame LoginFrame(const std::string& account, const std::string& key = "key", std::uint8_t type = 18) {
    Frame frame = FrameOfType(type);
    for (std::size_t i = 0; i < account.size(); ++i) frame[16 + i] = static_cast<std::uint8_t>(account[i]);
    for (std::size_t i = 0; i < key.size(); ++i) frame[32 + i] = static_cast<std::uint8_t>(key[i]);
    return frame;
}

inline std::vector<std::uint8_t> TypesOf(const std::vector<Frame>& frames) {
    std::vector<std::uint8_t> types;
    for (const Frame& frame : frames) types.push_back(frame[offset::kType]);
    return types;
}

class ServerFixture : public ::testing::Test {
protected:
    explicit ServerFixture(ServerSettings settings = {}, std::uint64_t seed = 7)
        : server(clock, outlet, seed, std::move(settings)) {}

    // Opens a connection and logs it in; returns its id.
    ConnectionId Join(const std::string& account, const std::string& key = "key") {
        const ConnectionId connection = nextConnection++;
        server.Connected(connection);
        server.FrameArrived(connection, LoginFrame(account, key));
        return connection;
    }

    // Lets time run to `until`, carrying out every deadline at its time.
    void RunUntil(std::int64_t until) {
        for (std::int64_t due = server.NextDue(); due <= until; due = server.NextDue()) {
            clock.now = std::max(clock.now, due);
            server.Tick();
        }
        clock.now = std::max(clock.now, until);
        server.Tick();
    }
    void RunFor(std::int64_t ms) { RunUntil(clock.now + ms); }

    // Runs until the connection receives a frame of `type` (at most `limit` ms); returns the time it came.
    std::int64_t RunUntilType(ConnectionId connection, std::uint8_t type, std::int64_t limit = 120000) {
        const std::int64_t end = clock.now + limit;
        std::size_t seen = outlet.sent[connection].size();
        while (clock.now < end) {
            for (; seen < outlet.sent[connection].size(); ++seen) {
                if (outlet.sent[connection][seen][offset::kType] == type) return clock.now;
            }
            const std::int64_t due = server.NextDue();
            if (due > end) break;
            clock.now = std::max(clock.now, due);
            server.Tick();
        }
        for (; seen < outlet.sent[connection].size(); ++seen) {
            if (outlet.sent[connection][seen][offset::kType] == type) return clock.now;
        }
        ADD_FAILURE() << "no frame of type " << int(type) << " within " << limit << " ms";
        return -1;
    }

    // Lets time run for `ms`, handing every frame the connection receives to `answer` as it comes, which may send
    // frames back at once. An answer that returns true stops the time there.
    template <typename Answer>
    void RunAnswering(ConnectionId connection, std::int64_t ms, Answer answer) {
        const std::int64_t end = clock.now + ms;
        std::size_t seen = outlet.sent[connection].size();
        for (;;) {
            while (seen < outlet.sent[connection].size()) {
                const Frame frame = outlet.sent[connection][seen++];
                if constexpr (std::is_same_v<decltype(answer(frame)), bool>) {
                    if (answer(frame)) return;
                } else {
                    answer(frame);
                }
            }
            const std::int64_t due = server.NextDue();
            if (due > end) break;
            clock.now = std::max(clock.now, due);
            server.Tick();
        }
        clock.now = std::max(clock.now, end);
    }

    void Send(ConnectionId connection, const Frame& frame) { server.FrameArrived(connection, frame); }

    // The frames a connection received since the last call.
    std::vector<Frame> Take(ConnectionId connection) {
        std::vector<Frame> frames = std::move(outlet.sent[connection]);
        outlet.sent[connection].clear();
        return frames;
    }

    const Table& TableOf(ConnectionId connection) const { return *server.TableOf(connection); }
    int SeatOf(ConnectionId connection) const { return server.SeatOf(connection); }
    std::uint8_t BitOf(ConnectionId connection) const { return SeatBit(server.SeatOf(connection)); }

    FakeClock clock;
    RecordingOutlet outlet;
    TableServer server;
    ConnectionId nextConnection = 1;
};

}  // namespace tandrel::tableserver
