// The bytes of one text field of a message, as the frame holds them (byte text or GBK), kept inline up to the
// field's size: reading a message from a frame allocates nothing, however long its texts are. Bytes beyond the
// capacity are left out.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace tandrel {

template <std::size_t Capacity>
class FieldBytes {
public:
    using value_type = std::uint8_t;
    using iterator = const std::uint8_t*;
    using const_iterator = const std::uint8_t*;

    FieldBytes() = default;
    // Byte text: a string, a string view or a literal, one byte a character.
    template <typename Chars>
    requires std::convertible_to<const Chars&, std::string_view> FieldBytes(const Chars& text) {
        for (char c : std::string_view(text)) push_back(static_cast<std::uint8_t>(c));
    }
    // GBK or any other bytes: a vector, a span, another field.
    template <typename Bytes>
    requires std::convertible_to<const Bytes&, std::span<const std::uint8_t>> FieldBytes(const Bytes& bytes) {
        for (std::uint8_t b : std::span<const std::uint8_t>(bytes)) push_back(b);
    }
    FieldBytes(std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) push_back(b);
    }

    void push_back(std::uint8_t byte) {
        if (size_ < Capacity) bytes_[size_++] = byte;
    }

    const std::uint8_t* data() const { return bytes_.data(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const std::uint8_t* begin() const { return bytes_.data(); }
    const std::uint8_t* end() const { return bytes_.data() + size_; }
    std::uint8_t operator[](std::size_t i) const { return bytes_[i]; }
    // The bytes as one-byte characters, for the fields of byte text.
    std::string_view AsChars() const { return {reinterpret_cast<const char*>(bytes_.data()), size_}; }

    // Bytes compare with bytes (another field, a vector), characters with characters (a literal, a string).
    friend bool operator==(const FieldBytes& a, std::span<const std::uint8_t> b) { return std::ranges::equal(a, b); }
    friend bool operator==(const FieldBytes& a, std::string_view text) { return a.AsChars() == text; }

private:
    std::array<std::uint8_t, Capacity> bytes_{};
    std::size_t size_ = 0;
};

}  // namespace tandrel
