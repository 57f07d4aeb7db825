// Reading the lobby's launch line: fifteen `$`-terminated fields, or a spectator's five fields and a number.
//
// Numeric fields follow one rule: optional blanks, an optional sign, decimal digits with at most one decimal
// point (at least one digit in all), optional blanks; nothing else (no exponent, no hexadecimal, no grouping).
// The ports and the proxy type are rounded to the nearest integer, halves to the even one. The proxy type must
// then lie in -32768..32767; a port may also be written 32768..65535, the same 16 bits as its negative form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/launch_parameters.h"
#include "text/gbk.h"

namespace tandrel {

enum class LaunchLineResult {
    Ok,
    Empty,    // refused with a message: the program was not started by the lobby
    Invalid,  // refused without a message: restore the lobby and end
};

// Removes leading and trailing spaces (only U+0020: the lobby pads with nothing else).
std::u16string_view TrimSpaces(std::u16string_view text);

// True when the text is a number by the rule above, whatever its size.
bool IsLaunchNumber(std::u16string_view text);
// The number rounded to 16 bits; nothing when it is not a number or out of range.
std::optional<std::int16_t> LaunchNumberToInt16(std::u16string_view text);
// A port: -32768..65535 rounded, kept as the 16 bits the login frame carries (65535 and -1 are one port).
std::optional<std::int16_t> LaunchNumberToPort(std::u16string_view text);
// True when the number the text starts with is 1: blanks are skipped, reading stops at the first character that
// cannot continue a decimal number, and a text without a leading number counts as 0.
bool LeadingValueIsOne(std::u16string_view text);

// Fills `params` (reset first) from the launch line, trimmed here. Fields are read and converted in order, so
// on Invalid `params` holds everything before the failing field: the lobby title only when field 12 was reached.
// The name and key are checked last, once every field is read: each character must be one byte in GBK, and both
// must end inside the login frame (the name at most 256 and the key at most 240 characters).
LaunchLineResult ParseLaunchLine(std::u16string_view line, GbkCodec& gbk, LaunchParameters& params);

}  // namespace tandrel
