#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <memory>
#include <string>

#include "launch/client.h"
#include "launch/start_up.h"
#include "platform/fake/fake_platform.h"
#include "platform/qt/item_painter.h"
#include "platform/qt/shell.h"
#include "render_path.h"
#include "view/dealing.h"
#include "view/system_lines.h"
#include "view/table_controls.h"

namespace tandrel {
namespace {

constexpr char16_t kNoConnectionLine[] = u"a$k$10.0.0.5$8001$Room 1$3$$0$$$0$Lobby$Cap$$$";

// A started client with four players seated, so every plate and face shows something.
struct SeatedTable {
    SeatedTable(int width, int height) {
        fake.desktop.SetScreenPixels(width, height);
        fake.desktop.SetLaunchString(kNoConnectionLine);
        StartUp(*client);
        Form& main = client->view.MainForm;
        const char16_t* names[] = {u"自己", u"左家", u"对家", u"右家"};
        for (int p = 0; p < 4; ++p) {
            main.SetPicture(Control(main, "Tou", p), client->view.pictureIds.FacePicId[p * 5]);
            main.SetCaption(Control(main, "Nid", p), names[p]);
            main.SetCaption(Control(main, "Cash", p), u"12000金币");
            main.SetCaption(Control(main, "Level", p), u"农民");
        }
        ShowSystemLine(client->view, 1, u"欢迎来到牛牛");
        main.SetText(Control(main, "Chat"), u"大家好，祝好运！");
    }

    FakePlatform fake;
    std::unique_ptr<Client> client = std::make_unique<Client>(fake.Ports());
};

// The rows of the box in which anything but the colour of its first pixel shows.
int InkedRows(const QImage& image, const QRect& box) {
    const QColor back = image.pixelColor(box.topLeft());
    int rows = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (image.pixelColor(x, y) != back) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// The message lines show their text whole: each has ink in most of its rows, and neither line's text spills into
// the other (whose rows would then hold ink at the boundary from both).
void ExpectMessageLinesShowWhole(const QImage& image, const Form& main, QPoint surface) {
    for (int line = 0; line < 2; ++line) {
        const QRect box = PixelRectOf(*main.Find("Sysmsg", line)).translated(surface);
        EXPECT_GE(InkedRows(image, box), box.height() - 4) << "Sysmsg " << line;
        EXPECT_EQ(image.pixelColor(box.topLeft()), QColor(Qt::black)) << "no frame round Sysmsg " << line;
        EXPECT_EQ(image.pixelColor(box.bottomRight()), QColor(Qt::black)) << "no frame round Sysmsg " << line;
    }
}

bool Uniform(const QImage& image, const QRect& rect) {
    const QColor first = image.pixelColor(rect.topLeft());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) != first) return false;
        }
    }
    return true;
}

TEST(TableRenderTest, LargeTableFillsTheSkinnedWindowsSurface) {
    SeatedTable table(1280, 1024);
    Shell shell(table.client->model, *table.client);
    const QString path = RenderPath("table-large.png");
    ASSERT_TRUE(shell.RenderFormToPng("MainForm", path)) << path.toStdString();
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(1040, 796));
    // The skin frames the surface, which holds the table's items.
    EXPECT_FALSE(Uniform(image, QRect(1009, 2, 26, 17)));             // close button
    EXPECT_FALSE(Uniform(image, QRect(0, 20, 8, 768)));               // left edge
    EXPECT_FALSE(Uniform(image, QRect(8 + 16, 20 + 662, 85, 90)));    // own face
    EXPECT_FALSE(Uniform(image, QRect(8 + 648, 20 + 699, 270, 62)));  // the button rows
    EXPECT_FALSE(Uniform(image, QRect(8 + 316, 20 + 736, 240, 25)));  // chat text
    ExpectMessageLinesShowWhole(image, table.client->view.MainForm, {8, 20});
}

TEST(TableRenderTest, SmallTableFillsTheScreen) {
    SeatedTable table(800, 600);
    Shell shell(table.client->model, *table.client);
    const QString path = RenderPath("table-small.png");
    ASSERT_TRUE(shell.RenderFormToPng("MainForm", path)) << path.toStdString();
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(800, 600));
    EXPECT_FALSE(Uniform(image, QRect(12, 517, 66, 70)));    // own face
    EXPECT_FALSE(Uniform(image, QRect(506, 546, 210, 48)));  // the button rows
    EXPECT_FALSE(Uniform(image, QRect(246, 574, 190, 20)));  // chat text
    ExpectMessageLinesShowWhole(image, table.client->view.MainForm, {0, 0});
}

// A hand with a card code the decks have no face for: the card shows its back among the faces, and the table stays
// in view.
TEST(TableRenderTest, AnUndrawableCardShowsItsBackAmongTheFaces) {
    SeatedTable table(1280, 1024);
    Form& main = table.client->view.MainForm;
    main.minimized = false;
    const std::int32_t own[5] = {0x0101, 0x0201, 0x0A02, 0x0D08, 0x1101};
    const std::int32_t left[5] = {0x0301, 0x0000, 0x0501, 0x0D08, 0x0C04};
    for (int j = 0; j < 5; ++j) {
        table.client->table.Seats[0].Cards[j].Code = own[j];
        table.client->table.Seats[1].Cards[j].Code = left[j];
    }
    table.client->table.BankerPos = 0;
    table.client->deal.DealStep = 1;
    StartDeal(table.client->view, *table.client->TimerDcard, table.client->ports.waits);
    RevealHand(*table.client, table.client->view, table.client->table, table.client->ports.waits, 1);
    EXPECT_FALSE(main.minimized);
    EXPECT_FALSE(table.fake.lobby.RestoreSent());
    const Item& back = Control(main, "cardImage1", 1);
    EXPECT_EQ(back.pictureId, 18);
    EXPECT_TRUE(back.visible);

    Shell shell(table.client->model, *table.client);
    const QString path = RenderPath("table-undrawable-card.png");
    ASSERT_TRUE(shell.RenderFormToPng("MainForm", path)) << path.toStdString();
    const QImage image(path);
    EXPECT_FALSE(Uniform(image, PixelRectOf(back).translated(8, 20)));
}

}  // namespace
}  // namespace tandrel
