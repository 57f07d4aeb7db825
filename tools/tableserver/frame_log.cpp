/*
 * Writes frames as lines of text to a file that Open empties and the destructor closes. FrameLine
 * builds a complete line without touching the file; Record hands it over in one write and flushes,
 * so lines keep the order of the calls.
 */
#include "tableserver/frame_log.h"

#include <cerrno>
#include <cstring>

namespace tandrel::tableserver {

std::string FrameLine(std::int64_t ms, Direction direction, Party party, int seat, const Frame& frame) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string line = std::to_string(ms) + (direction == Direction::In ? " in" : " out") +
                       (party == Party::Player ? " seat " : " watch ") + std::to_string(seat) + " type " +
                       std::to_string(frame[offset::kType]) + ' ';
    for (std::uint8_t byte : frame) {
        // High nibble first: the byte 0x4A becomes the digits 4a.
        line.push_back(kHex[byte >> 4]);
        line.push_back(kHex[byte & 0x0F]);
    }
    line.push_back('\n');
    return line;
}

std::unique_ptr<FrameLog> FrameLog::Open(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        error = "cannot write the log file " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, out of std::make_unique's reach, hence the plain new.
    return std::unique_ptr<FrameLog>(new FrameLog(file));
}

FrameLog::~FrameLog() { std::fclose(file_); }

void FrameLog::Record(std::int64_t ms, Direction direction, Party party, int seat, const Frame& frame) {
    const std::string line = FrameLine(ms, direction, party, seat, frame);
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

}  // namespace tandrel::tableserver
