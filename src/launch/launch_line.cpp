/*
 * Turns the launch line, a run of fields that each end in '$', into launch parameters.
 * ParseLaunchLine cuts off one field at a time and stores it by its position, and the number
 * helpers decide whether a numeric field is acceptable. All numbers go through SplitNumber and
 * RoundedLaunchNumber, except the custom caption flag, which has its own more lenient reading. The
 * first field that cannot be stored makes the whole line invalid.
 */
#include "launch/launch_line.h"

#include <algorithm>

#include "state/launch_parameters.h"
#include "text/gbk.h"
#include "wire/session_messages.h"

namespace tandrel {

namespace {

constexpr std::size_t kLaunchFields = 15;
constexpr int kInt16Digits = 5;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The parts of a number as views into the text it was split from, so they are valid only as long
// as that text.
struct DecimalText {
    bool negative = false;
    std::u16string_view whole;
    std::u16string_view fraction;
};

// Moves `at` past the digits it returns; with no digit there, the result is empty and `at` stays.
std::u16string_view DigitRun(std::u16string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return text.substr(start, at - start);
}

// Accepts an optional sign, digits and an optional point with digits: " -12.50 " gives negative,
// "12" and "50". Both "5." and ".5" pass, since one side of the point is enough, but "." and "" do
// not.
std::optional<DecimalText> SplitNumber(std::u16string_view text) {
    text = TrimSpaces(text);
    DecimalText number;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) number.negative = text[at++] == u'-';
    number.whole = DigitRun(text, at);
    if (at < text.size() && text[at] == u'.') number.fraction = DigitRun(text, ++at);
    // Text left after the number, such as the "x" in "12x", rejects it as a whole.
    if (at != text.size() || (number.whole.empty() && number.fraction.empty())) return std::nullopt;
    return number;
}

std::u16string_view WithoutLeadingZeros(std::u16string_view digits) {
    const std::size_t first = digits.find_first_not_of(u'0');
    return first == std::u16string_view::npos ? std::u16string_view{} : digits.substr(first);
}

bool AllZeros(std::u16string_view digits) { return WithoutLeadingZeros(digits).empty(); }

// Blanks that a leading-value reading skips wherever they stand.
bool IsValBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Two bytes hold the longest GBK character; only the returned count matters here. Empty text
// passes.
bool FitsOneByteEach(GbkCodec& gbk, std::u16string_view text) {
    std::uint8_t bytes[2];
    return std::all_of(text.begin(), text.end(), [&](char16_t c) { return gbk.GbkBytesOf(c, bytes) == 1; });
}

// The length is tested before it is narrowed to a byte, and a refused text leaves both outputs
// untouched.
bool StoreCredential(std::u16string_view text, std::u16string& value, std::uint8_t& length) {
    if (text.size() > kMaxCredentialLength) return false;
    value = text;
    length = static_cast<std::uint8_t>(text.size());
    return true;
}

bool StoreInt16(std::u16string_view text, std::int16_t& value) {
    const auto number = LaunchNumberToInt16(text);
    if (!number) return false;
    value = *number;
    return true;
}

bool StorePort(std::u16string_view text, std::int16_t& value) {
    const auto number = LaunchNumberToPort(text);
    if (!number) return false;
    value = *number;
    return true;
}

// The number rounded to an integer of at most five digits; nothing when it is not a number or longer.
std::optional<int> RoundedLaunchNumber(std::u16string_view text) {
    const auto number = SplitNumber(text);
    if (!number) return std::nullopt;
    // Leading zeros go before the digits are counted, so "0000080" is still 80. The limit of five
    // digits keeps the sum far within an int.
    const std::u16string_view whole = WithoutLeadingZeros(number->whole);
    if (whole.size() > kInt16Digits) return std::nullopt;
    int value = 0;
    for (char16_t c : whole) value = value * 10 + (c - u'0');
    if (!number->fraction.empty()) {
        const int first = number->fraction[0] - u'0';
        const bool aboveHalf = !AllZeros(number->fraction.substr(1));
        // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.51 is
        // above the half and gives 3.
        if (first > 5 || (first == 5 && (aboveHalf || value % 2 == 1))) ++value;
    }
    // The sign is applied after rounding, so -2.5 gives -2, the mirror of 2.5.
    return number->negative ? -value : value;
}

}  // namespace

std::u16string_view TrimSpaces(std::u16string_view text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

bool IsLaunchNumber(std::u16string_view text) { return SplitNumber(text).has_value(); }

std::optional<std::int16_t> LaunchNumberToInt16(std::u16string_view text) {
    const auto value = RoundedLaunchNumber(text);
    // Five digits reach up to 99999, so the range still has to be tested after rounding.
    if (!value || *value < INT16_MIN || *value > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

// Ports above 32767 are kept as the same 16 bits in a signed field: 40000 is stored as -25536.
// Negative numbers down to -32768 are accepted too, so -25536 in the line means the same port.
std::optional<std::int16_t> LaunchNumberToPort(std::u16string_view text) {
    const auto value = RoundedLaunchNumber(text);
    if (!value || *value < INT16_MIN || *value > UINT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(*value));
}

// Reads as much of the text as looks like a number and ignores the rest: "1", " 01.00" and "1abc"
// are one, while "1.5", "-1" and "abc" are not. Blanks are skipped even between digits, so "1 1"
// reads as 11.
bool LeadingValueIsOne(std::u16string_view text) {
    std::u16string digits;
    std::u16string fraction;
    bool negative = false;
    bool signAllowed = true;
    bool inFraction = false;
    for (char16_t c : text) {
        if (IsValBlank(c)) continue;
        if (signAllowed && (c == u'+' || c == u'-')) {
            negative = c == u'-';
        } else if (IsDigit(c)) {
            (inFraction ? fraction : digits) += c;
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
        // Any sign, digit or point closes the place for a sign; blanks skip this line, so a sign
        // may follow them.
        signAllowed = false;
    }
    return !negative && WithoutLeadingZeros(digits) == u"1" && AllZeros(fraction);
}

// The parameters are reset first, so nothing survives from an earlier line. After Invalid they may
// hold the fields stored before the failure and should not be used.
LaunchLineResult ParseLaunchLine(std::u16string_view line, GbkCodec& gbk, LaunchParameters& params) {
    params = LaunchParameters{};
    line = TrimSpaces(line);
    if (line.empty()) return LaunchLineResult::Empty;
    // A line that ends in '$' is a player's, and any other ending marks a spectator. The trim
    // above matters here, as a blank after the last '$' would otherwise decide it.
    params.Spectator = line.back() != u'$';

    std::u16string_view rest = line;
    for (std::size_t field = 1; field <= kLaunchFields; ++field) {
        const std::size_t dollar = rest.find(u'$');
        // Without a further '$' the line is used up, and the fields it did not reach keep their
        // defaults.
        if (dollar == std::u16string_view::npos) break;
        const std::u16string_view text = rest.substr(0, dollar);
        rest = rest.substr(dollar + 1);
        bool stored = true;
        switch (field) {
            case 1:
                params.PlayerName = text;
                break;
            case 2:
                params.SessionKey = text;
                break;
            case 3:
                params.ServerHost = text;
                break;
            case 4:
                stored = StorePort(text, params.ServerPort);
                break;
            case 5:
                params.TableLocation = text;
                // A spectator's line ends in a number after the location, so no further field can follow.
                stored = !params.Spectator || IsLaunchNumber(rest);
                break;
            case 6:
                stored = StoreInt16(text, params.ProxyType);
                break;
            case 7:
                params.ProxyHost = text;
                break;
            case 8:
                stored = StorePort(text, params.ProxyPort);
                break;
            case 9:
                stored = StoreCredential(text, params.ProxyUser, params.ProxyUserLength);
                break;
            case 10:
                stored = StoreCredential(text, params.ProxyPassword, params.ProxyPasswordLength);
                break;
            case 11:
                params.UseCustomCaption = LeadingValueIsOne(text);
                break;
            case 12:
                params.LobbyTitle = text;
                break;
            case 13:
                params.WindowCaption = text;
                break;
            default:
                break;  // fields 14 and 15 carry nothing the table uses
        }
        if (!stored) return LaunchLineResult::Invalid;
    }

    // The name and key go into the login frame one byte per character, within the frame.
    if (params.PlayerName.size() > login::kLongestAccount || params.SessionKey.size() > login::kLongestKey ||
        !FitsOneByteEach(gbk, params.PlayerName) || !FitsOneByteEach(gbk, params.SessionKey)) {
        return LaunchLineResult::Invalid;
    }
    return LaunchLineResult::Ok;
}

}  // namespace tandrel
