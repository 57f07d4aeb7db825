// A whole client over the fake platform, started on a screen of a given size with a launch line that opens the
// window without connecting, so the table is laid out exactly as start-up lays it out.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "launch/client.h"
#include "launch/start_up.h"
#include "platform/fake/fake_platform.h"
#include "view/table_controls.h"

namespace tandrel {

// Fifteen fields; proxy type 3 starts no connection.
inline constexpr char16_t kNoConnectionLine[] = u"a$k$10.0.0.5$8001$Room 1$3$$0$$$0$Lobby$Cap$$$";

struct TableOnScreen {
    TableOnScreen(int width, int height, std::u16string line = kNoConnectionLine) {
        fake.desktop.SetScreenPixels(width, height);
        fake.desktop.SetLaunchString(std::move(line));
        StartUp(*client);
    }

    Form& Main() { return client->view.MainForm; }
    Item& Ctl(const std::string& name, int index = -1) { return Control(client->view.MainForm, name, index); }

    FakePlatform fake;
    std::unique_ptr<Client> client = std::make_unique<Client>(fake.Ports());
};

// An item's place and size, compared exactly: every design value times 0.78125 is exact in binary.
struct Box {
    double left;
    double top;
    double width;
    double height;
};

inline void ExpectBox(const Item& item, const Box& box) {
    SCOPED_TRACE(item.name + "(" + std::to_string(item.index) + ")");
    EXPECT_DOUBLE_EQ(item.left, box.left);
    EXPECT_DOUBLE_EQ(item.top, box.top);
    EXPECT_DOUBLE_EQ(item.width, box.width);
    EXPECT_DOUBLE_EQ(item.height, box.height);
}

// One control's box on the large table and on the small one.
struct Placement {
    const char* name;
    int index;
    Box large;  // factor 1
    Box small;  // factor 0.78125
};

inline void ExpectPlacements(const std::vector<Placement>& cases) {
    TableOnScreen large(1024, 768);
    TableOnScreen small(800, 600);
    for (const Placement& c : cases) {
        SCOPED_TRACE("large");
        ExpectBox(large.Ctl(c.name, c.index), c.large);
        SCOPED_TRACE("small");
        ExpectBox(small.Ctl(c.name, c.index), c.small);
    }
}

inline void ExpectPlace(const Item& item, double left, double top) {
    SCOPED_TRACE(item.name + "(" + std::to_string(item.index) + ")");
    EXPECT_DOUBLE_EQ(item.left, left);
    EXPECT_DOUBLE_EQ(item.top, top);
}

}  // namespace tandrel
