// Which addresses a web pane may load. The page address comes from the server, so it is read the way a browser's
// address bar reads a typed line, but narrower: only http and https pages, and an address without a scheme only
// when it plainly names a host (www.example.com/x), which then means http. Everything else is no address at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tandrel {

// The scheme a host name without one is loaded with.
inline constexpr std::u16string_view kPlainWebScheme = u"http://";

// http:// or https:// (in any case) and at least one more character, all printable ASCII without blanks.
bool IsWebAddress(std::u16string_view address);

// A host name (letters, digits and hyphens in dot-separated labels, at least two of them, the last not all
// digits) or a dotted IPv4 address, then an optional port and an optional path, query or fragment; printable
// ASCII without blanks.
bool ReadsAsHostName(std::u16string_view address);

// Makes `address` the one a pane loads, in place: a web address stays as it is, a host name gets the plain web
// scheme in front, anything else becomes empty. The text grows by at most the scheme's length.
void MakePageAddress(std::u16string& address);

}  // namespace tandrel
