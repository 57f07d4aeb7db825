/*
 * Sorts an address into one of three outcomes by syntax alone, with no lookup. MakePageAddress
 * asks IsWebAddress first, then ReadsAsHostName, which cuts off the path, splits off a port and
 * hands the rest to IsHost for a label-by-label check. The small helpers work on views into the
 * caller's text, so only MakePageAddress changes anything.
 */
#include "text/web_address.h"

#include <algorithm>

namespace tandrel {

namespace {

constexpr std::size_t kLongestLabel = 63;
constexpr std::size_t kIpv4Labels = 4;
constexpr int kHighestIpv4Byte = 255;
constexpr int kHighestPort = 65535;
constexpr std::size_t kLongestPort = 5;

// No blanks and no control characters: nothing a pane could read as a second word or command.
bool IsPrintableAscii(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c > u' ' && c <= u'~'; });
}

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Only `text` is lowered, so `prefix` must already be in lower case.
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char16_t p, char16_t t) { return p == Lower(t); });
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsLetter(char16_t c) { return Lower(c) >= u'a' && Lower(c) <= u'z'; }

// True for an empty run as well, so callers that need a digit test for emptiness themselves.
bool AllDigits(std::u16string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// The value of a short run of digits; the caller has checked they are digits.
int NumberOf(std::u16string_view digits) {
    // Callers cap the length before calling, at three or five digits, so the largest value is
    // 99999 and the int cannot overflow.
    int value = 0;
    for (char16_t c : digits) value = value * 10 + (c - u'0');
    return value;
}

bool IsLabel(std::u16string_view label) {
    if (label.empty() || label.size() > kLongestLabel || label.front() == u'-' || label.back() == u'-') return false;
    return std::all_of(label.begin(), label.end(), [](char16_t c) { return IsLetter(c) || IsDigit(c) || c == u'-'; });
}

bool IsIpv4Byte(std::u16string_view label) {
    return !label.empty() && label.size() <= 3 && AllDigits(label) && NumberOf(label) <= kHighestIpv4Byte;
}

// A name of two labels or more whose top label is not all digits (no top-level domain is), or four numbers.
bool IsHost(std::u16string_view host) {
    std::size_t labels = 0;
    std::size_t ipv4Bytes = 0;
    std::u16string_view last;
    while (true) {
        const std::size_t dot = host.find(u'.');
        last = host.substr(0, dot);
        // An empty label fails here, which rejects an empty host, a leading or trailing dot and
        // two dots in a row.
        if (!IsLabel(last)) return false;
        ++labels;
        if (IsIpv4Byte(last)) ++ipv4Bytes;
        if (dot == std::u16string_view::npos) break;
        host.remove_prefix(dot + 1);
    }
    if (labels < 2) return false;
    return !AllDigits(last) || (labels == kIpv4Labels && ipv4Bytes == kIpv4Labels);
}

bool IsPort(std::u16string_view port) {
    return !port.empty() && port.size() <= kLongestPort && AllDigits(port) && NumberOf(port) >= 1 &&
           NumberOf(port) <= kHighestPort;
}

}  // namespace

bool IsWebAddress(std::u16string_view address) {
    if (!IsPrintableAscii(address)) return false;
    for (std::u16string_view scheme : {kPlainWebScheme, std::u16string_view(u"https://")}) {
        if (address.size() > scheme.size() && StartsWithNoCase(address, scheme)) return true;
    }
    return false;
}

bool ReadsAsHostName(std::u16string_view address) {
    if (!IsPrintableAscii(address)) return false;
    // Without a delimiter the search yields npos, and the minimum makes the whole address the
    // host.
    const std::size_t hostEnd = std::min(address.find_first_of(u"/?#"), address.size());
    std::u16string_view host = address.substr(0, hostEnd);
    if (const std::size_t colon = host.find(u':'); colon != std::u16string_view::npos) {
        if (!IsPort(host.substr(colon + 1))) return false;
        host = host.substr(0, colon);
    }
    return IsHost(host);
}

void MakePageAddress(std::u16string& address) {
    // This test has to come first: ReadsAsHostName refuses an address with a scheme, which would
    // then be cleared.
    if (IsWebAddress(address)) return;
    if (ReadsAsHostName(address)) {
        address.insert(0, kPlainWebScheme);
    } else {
        address.clear();
    }
}

}  // namespace tandrel
