// Reading a fuzzer's input as the targets need it: small numbers to steer a run, then the rest as bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tandrel::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    bool Empty() const { return bytes_.empty(); }
    // The next byte, or 0 when none is left.
    std::uint8_t Byte() {
        if (bytes_.empty()) return 0;
        const std::uint8_t byte = bytes_.front();
        bytes_ = bytes_.subspan(1);
        return byte;
    }
    // Up to `count` of the next bytes.
    std::span<const std::uint8_t> Take(std::size_t count) {
        const std::span<const std::uint8_t> taken = bytes_.first(count < bytes_.size() ? count : bytes_.size());
        bytes_ = bytes_.subspan(taken.size());
        return taken;
    }
    std::span<const std::uint8_t> Rest() { return Take(bytes_.size()); }

private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace tandrel::fuzz
