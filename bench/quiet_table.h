// A started table on the quiet adapters for the benchmarks: laid out for a screen of the given size, four players
// seated with captions, faces and coins, the table reset for a round, and a hand ready to be dealt.
#pragma once

#include <memory>
#include <string>

#include "launch/client.h"
#include "launch/start_up.h"
#include "platform/fake/quiet_platform.h"
#include "table/resets.h"
#include "view/table_controls.h"

namespace tandrel {

// The quiet desktop with a launch line (proxy type 3: no connection) and a screen of the size asked for.
class BenchDesktop final : public Desktop {
public:
    BenchDesktop(int width, int height) : screen_{width, height} {}
    ScreenSize ScreenPixels() const override { return screen_; }
    std::string ProgramFolder() const override { return "/nonexistent/tandrel-bench-program"; }
    std::string StateFolder() const override { return "/proc/nonexistent/tandrel-bench-state"; }
    std::u16string LaunchString() const override { return u"a$k$10.0.0.5$8001$Room 1$3$$0$$$0$Lobby$Cap$$$"; }
    bool AcquireSingleInstance() override { return true; }
    void OpenWebAddress(const std::string&) override {}
    void EndProgram(int) override {}

private:
    ScreenSize screen_;
};

struct QuietTable {
    // The sound port is the quiet one unless another is given.
    QuietTable(int width, int height, Sound* sound = nullptr)
        : desktop(width, height), soundPort(sound != nullptr ? *sound : quiet.sound) {
        StartUp(*client);
        ResetTable(client->view, client->table, client->reconnect, *client->TimerDcard);
        Form& main = client->view.MainForm;
        const char16_t* names[] = {u"自己", u"左家", u"对家", u"右家"};
        for (int p = 0; p < kPositions; ++p) {
            main.SetPicture(Control(main, "Tou", p), client->view.pictureIds.FacePicId[p * 5]);
            main.SetCaption(Control(main, "Nid", p), names[p]);
            main.SetCaption(Control(main, "Cash", p), u"12000金币");
            main.SetCaption(Control(main, "Level", p), u"第三级");
        }
        // Ace to five of hearts.
        for (int j = 0; j < 5; ++j) client->table.Seats[0].Cards[j].Code = 0x0104 + 0x100 * j;
    }

    QuietPlatform quiet;
    BenchDesktop desktop;
    Sound& soundPort;
    std::unique_ptr<Client> client =
        std::make_unique<Client>(Platform{quiet.time, quiet.time, quiet.time, quiet.socket, quiet.lobby,
                                          quiet.messageBox, desktop, soundPort, quiet.webPanes, quiet.history});
};

}  // namespace tandrel
