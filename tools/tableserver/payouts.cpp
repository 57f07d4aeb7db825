/*
 * Keeps one multiplier for each hand type and reads changes to them from a text file. ReadPayouts
 * walks the lines, and ReadLine strips the comment, finds the type by number or name and stores
 * the multiplier. Errors travel back as text, with the line number added on the way.
 */
#include "tableserver/payouts.h"

#include <algorithm>
#include <charconv>

namespace tandrel::tableserver {

namespace {

// The position is the hand type, so the order must match the numbers of JudgedHand::type.
constexpr std::array<std::string_view, kHandTypes> kNames = {
    "no-bull", "bull-1", "bull-2", "bull-3",    "bull-4",      "bull-5",    "bull-6",
    "bull-7",  "bull-8", "bull-9", "bull-bull", "silver-bull", "gold-bull", "bomb"};

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool ReadNumber(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// "11" and "silver-bull" both give 11. A number outside the table, such as 14, gives -1, as does
// an unknown name.
int HandTypeOf(std::string_view word) {
    int number = 0;
    if (ReadNumber(word, number)) return number >= 0 && number < kHandTypes ? number : -1;
    const auto found = std::find(kNames.begin(), kNames.end(), word);
    return found == kNames.end() ? -1 : static_cast<int>(found - kNames.begin());
}

// One line without its comment: empty, or a hand type and a multiplier.
std::string ReadLine(std::string_view line, PayoutTable& table) {
    // Without a '#', find gives npos and substr keeps the whole line. "bull-9 3 # note" sets type
    // 9 to 3.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) return {};
    const std::size_t gap = line.find_first_of(" \t");
    if (gap == std::string_view::npos) return "expected a hand type and a multiplier";
    const int type = HandTypeOf(line.substr(0, gap));
    if (type < 0) return "unknown hand type '" + std::string(line.substr(0, gap)) + "'";
    int multiplier = 0;
    if (!ReadNumber(Trim(line.substr(gap)), multiplier) || multiplier < 1 || multiplier > kMaxMultiplier) {
        return "the multiplier must be a whole number from 1 to " + std::to_string(kMaxMultiplier);
    }
    // A later line for the same type replaces the earlier one.
    table.multiplier[type] = multiplier;
    return {};
}

}  // namespace

// A type outside the table pays as no bull.
int PayoutTable::Of(int handType) const {
    return handType >= 0 && handType < kHandTypes ? multiplier[handType] : multiplier[0];
}

int PayoutTable::Highest() const { return *std::max_element(multiplier.begin(), multiplier.end()); }

// Indexed by type: 0 to 6 pay 1, 7 to 9 pay 2, and 10 to 13 pay 3, 4, 5 and 6.
PayoutTable DefaultPayouts() { return {{1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 5, 6}}; }

std::string ReadPayouts(std::string_view text, PayoutTable& table) {
    // Works on a copy, so a bad line leaves the caller's table unchanged.
    PayoutTable read = table;
    int number = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++number;
        const std::size_t end = text.find('\n');
        const std::string error = ReadLine(text.substr(0, end), read);
        if (!error.empty()) return "line " + std::to_string(number) + ": " + error;
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    table = read;
    return {};
}

}  // namespace tandrel::tableserver
