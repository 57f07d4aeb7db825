// The frame log: one line per frame in and out, written and flushed as it happens, so a test can follow a run
// while it goes on:
//   <ms since start> <in|out> seat <n> type <t> <the 272 bytes as 544 lowercase hex digits>
// where n is the seat bit (1, 2, 4 or 8) of the player on that connection, 0 while it has no seat. A watcher has no
// seat of its own: its lines say `watch` instead of `seat`, with the bit of the chair it watches (0 until it has
// one), so that a reader of players' lines never mistakes a watcher's copy for a player's frame.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "wire/frame.h"

namespace tandrel::tableserver {

enum class Direction { In, Out };
enum class Party { Player, Watcher };

std::string FrameLine(std::int64_t ms, Direction direction, Party party, int seat, const Frame& frame);

class FrameLog {
public:
    // Opens (and empties) the file; on failure returns null and says why in `error`.
    static std::unique_ptr<FrameLog> Open(const std::string& path, std::string& error);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void Record(std::int64_t ms, Direction direction, Party party, int seat, const Frame& frame);

private:
    explicit FrameLog(std::FILE* file) : file_(file) {}
    std::FILE* file_;
};

}  // namespace tandrel::tableserver
