#include "text/web_address.h"

#include <gtest/gtest.h>

#include <string>

namespace tandrel {
namespace {

// Serves the failure messages alone. Units are cut down to char, so non-ASCII text prints garbled,
// which does not affect the checks.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

TEST(WebAddressTest, OnlyHttpAndHttpsOfPrintableAscii) {
    struct Case {
        std::u16string address;
        bool web;
    };
    const Case cases[] = {
        {u"http://www.tandrel.net/", true},
        {u"https://www.tandrel.net/a?b=c&d=%20", true},
        {u"HTTP://x", true},
        {u"HtTpS://x", true},
        {u"http://", false},
        {u"https:/x", false},
        {u"javascript:alert(1)", false},
        {u"JavaScript:http://x", false},
        {u"file:///etc/passwd", false},
        {u"data:text/html,hi", false},
        {u" http://x", false},
        {u"http://a b", false},
        {u"http://a\tb", false},
        {u"http://a\nb", false},
        {u"http://a\x7F", false},
        {u"http://例子.cn", false},
        {u"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWebAddress(c.address), c.web) << Narrow(c.address);
    }
}

// What the server may send as the page, and what a pane then loads: empty means nothing.
TEST(PageAddressTest, WebAddressesStayHostNamesBecomeHttpAndTheRestIsNothing) {
    struct Case {
        std::u16string sent;
        std::u16string loaded;
    };
    // An accepted address keeps its letter case, port, path, query and fragment. The long label is
    // "a" plus 64 times "b", 65 characters, over the 63 that DNS allows in one label.
    // "example.com:80:90" fails because just one port may follow the host.
    const Case cases[] = {
        {u"http://www.example.com/x", u"http://www.example.com/x"},
        {u"HTTPS://example.com", u"HTTPS://example.com"},
        {u"www.example.com/x", u"http://www.example.com/x"},
        {u"www.example.com", u"http://www.example.com"},
        {u"Example.COM", u"http://Example.COM"},
        {u"bbs.tandrel-game.net:8080/rules?id=3#top", u"http://bbs.tandrel-game.net:8080/rules?id=3#top"},
        {u"example.com?q=1", u"http://example.com?q=1"},
        {u"example.com#frag", u"http://example.com#frag"},
        {u"127.0.0.1:8000/house-rules.html", u"http://127.0.0.1:8000/house-rules.html"},
        {u"a1.b2", u"http://a1.b2"},
        // Not a host name: a single label, a numeric top label, a bad IPv4 number, an empty or hyphen-edged label.
        {u"localhost", u""},
        {u"localhost:8000/x", u""},
        {u"1.2", u""},
        {u"1.2.3.4.5", u""},
        {u"256.1.1.1", u""},
        {u"www..example.com", u""},
        {u".example.com", u""},
        {u"example.com.", u""},
        {u"-a.example.com", u""},
        {u"a-.example.com", u""},
        {u"under_score.example.com", u""},
        {u"a" + std::u16string(64, u'b') + u".com", u""},
        // Other schemes and what could pass for one.
        {u"javascript:alert(1)", u""},
        {u"file:///etc/passwd", u""},
        {u"ftp://example.com/", u""},
        {u"mailto:someone@example.com", u""},
        {u"about:blank", u""},
        {u"data:text/html,hi", u""},
        {u"//example.com/x", u""},
        {u"/etc/passwd", u""},
        {u"user@example.com", u""},
        {u"user:secret@example.com", u""},
        // Ports must be numbers from 1 to 65535.
        {u"example.com:0", u""},
        {u"example.com:65535", u"http://example.com:65535"},
        {u"example.com:65536", u""},
        {u"example.com:", u""},
        {u"example.com:80:90", u""},
        // Printable ASCII only, no blanks.
        {u"www.example.com/a b", u""},
        {u"www.例子.cn", u""},
        {u"www.example.com\n", u""},
        {u"", u""},
    };
    for (const Case& c : cases) {
        // MakePageAddress changes its argument, so it works on a copy and the sent text remains
        // for the failure message.
        std::u16string address = c.sent;
        MakePageAddress(address);
        EXPECT_EQ(address, c.loaded) << Narrow(c.sent);
    }
}

}  // namespace
}  // namespace tandrel
