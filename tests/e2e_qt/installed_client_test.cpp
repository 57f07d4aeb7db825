// The program as `cmake --install` lays it out under a prefix: everything it needs is where it looks, the desktop
// entry passes desktop-file-validate, and the installed client, started through the command in games/ with the whole
// prefix read-only, plays a round at the reference table server among bots and keeps its record in the user's state
// folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImageReader>
#include <QSize>
#include <QString>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "e2e_environment.h"
#include "platform/winmsg/connection.h"
#include "table_log.h"
#include "table_server_process.h"

namespace tandrel::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A seed with which the client is not the banker in the first round, so that it bets.
constexpr std::uint64_t kSeed = 7;
constexpr char kLobbyTitle[] = "Wexo山庄";
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::set<std::string> Listing(const fs::path& root) {
    std::set<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        paths.insert(fs::relative(entry.path(), root).string());
    }
    return paths;
}

// Takes the write permission from every file and folder under the root for the life of the object.
class ReadOnlyTree {
public:
    explicit ReadOnlyTree(fs::path root) : root_(std::move(root)) { Set(false); }
    ~ReadOnlyTree() { Set(true); }
    ReadOnlyTree(const ReadOnlyTree&) = delete;
    ReadOnlyTree& operator=(const ReadOnlyTree&) = delete;

private:
    void Set(bool writable) {
        const auto apply = [writable](const fs::path& path) {
            std::error_code ignored;
            if (fs::is_symlink(path)) return;
            const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
            if (writable) {
                fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ignored);
            } else {
                fs::permissions(path, write, fs::perm_options::remove, ignored);
            }
        };
        apply(root_);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) apply(entry.path());
    }

    fs::path root_;
};

// Root may write anywhere whatever the permissions say; run as root, a program is started without the capabilities
// that allow it, so that it meets a read-only folder as anyone else would.
std::vector<std::string> AsAnyUser(const std::string& program, const std::vector<std::string>& arguments,
                                   std::string& runner) {
    if (geteuid() != 0) {
        runner = program;
        return arguments;
    }
    runner = "/usr/bin/setpriv";
    std::vector<std::string> wrapped = {"--bounding-set=-dac_override,-dac_read_search,-fowner", "--", program};
    wrapped.insert(wrapped.end(), arguments.begin(), arguments.end());
    return wrapped;
}

class InstalledClient : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string cmake = Variable("TANDREL_CMAKE");
        const std::string build = Variable("TANDREL_BUILD");
        ASSERT_FALSE(cmake.empty() || build.empty()) << "TANDREL_CMAKE and TANDREL_BUILD name cmake and the build";
        ChildProcess install(cmake, {"--install", build, "--prefix", prefix.Path()});
        ASSERT_EQ(install.WaitForExit(120s), 0) << install.Output() << install.Errors();
    }

    fs::path Installed(const std::string& relative) const { return fs::path(prefix.Path()) / relative; }

    TempFolder prefix{"tandrel-prefix"};
};

TEST_F(InstalledClient, EverythingLiesWhereTheProgramAndTheDesktopLook) {
    const fs::path tree = Installed("lib/tandrel");
    for (const char* file : {"qorv/tandrel", "qorv/tandrel-charts.so", "qorv/chat.ini", "qorv/pictures@2x.rcc",
                             "tools/lobby", "tools/tableserver", "tools/winmsg", "qorv/../common/music/majiang.wav",
                             "qorv/../common/pk/sys010.wav", "qorv/../common/qorv/win.wav"}) {
        EXPECT_TRUE(fs::is_regular_file(tree / file)) << file;
    }
    EXPECT_TRUE(fs::is_directory(tree / "qorv/../common/qorv/voice"));
    EXPECT_FALSE(fs::exists(tree / "tools/picgen")) << "the picture generator is a build tool";
    // Each command resolves to its program itself, whose folder is the program's folder, and has its manual page.
    for (const auto& [command, program] : {std::pair{"tandrel", "qorv/tandrel"},
                                           {"tandrel-lobby", "tools/lobby"},
                                           {"tandrel-tableserver", "tools/tableserver"},
                                           {"tandrel-winmsg", "tools/winmsg"}}) {
        const fs::path link = Installed(std::string("games/") + command);
        ASSERT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_TRUE(fs::equivalent(link, tree / program)) << link;
        EXPECT_TRUE(fs::is_regular_file(Installed(std::string("share/man/man6/") + command + ".6.gz"))) << command;
    }
    for (const char* file : {"share/doc/tandrel/copyright", "share/doc/tandrel/changelog.gz",
                             "share/metainfo/net.tandrel.Tandrel.metainfo.xml"}) {
        EXPECT_TRUE(fs::is_regular_file(Installed(file))) << file;
    }

    const fs::path entry = Installed("share/applications/tandrel.desktop");
    ASSERT_TRUE(fs::is_regular_file(entry));
    ChildProcess validate("/usr/bin/desktop-file-validate", {entry.string()});
    EXPECT_EQ(validate.WaitForExit(20s), 0) << validate.Output() << validate.Errors();
    EXPECT_EQ(validate.Output() + validate.Errors(), "");

    for (const int size : kIconSizes) {
        const fs::path icon =
            Installed("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/tandrel.png");
        QImageReader reader(QString::fromStdString(icon.string()));
        EXPECT_EQ(reader.format(), "png") << icon;
        EXPECT_EQ(reader.size(), QSize(size, size)) << icon;
    }
}

TEST_F(InstalledClient, PlaysARoundFromAReadOnlyPrefix) {
    const std::set<std::string> installed = Listing(prefix.Path());
    const ReadOnlyTree readOnly(prefix.Path());
    std::string runner;
    const std::vector<std::string> probe =
        AsAnyUser("/usr/bin/touch", {Installed("lib/tandrel/qorv/probe").string()}, runner);
    ChildProcess touch(runner, probe);
    ASSERT_NE(touch.WaitForExit(20s), 0) << "the prefix must be read-only for the program";

    TempFolder serverFolder("tandrel-installed-server");
    TableServerProcess server(serverFolder.Path(), kSeed);
    ASSERT_GT(server.Port(), 0) << server.Diagnostics();
    TempFolder runtime("tandrel-installed-runtime");
    TempFolder home("tandrel-installed-home");
    TempFolder state("tandrel-installed-state");
    const std::vector<std::string> environment = {"XDG_RUNTIME_DIR=" + runtime.Path(), "HOME=" + home.Path(),
                                                  "XDG_STATE_HOME=" + state.Path(), "TANDREL_HEADLESS=1",
                                                  "QT_QPA_PLATFORM=offscreen"};
    ChildProcess lobby(Dist() + "/tools/winmsg", {"listen", kLobbyTitle}, environment);
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    ASSERT_TRUE(WaitUntil([] { return winmsg::WindowExists(kLobbyTitle); }, 5s)) << lobby.Errors();

    const std::string line =
        "ann$k3y$127.0.0.1$" + std::to_string(server.Port()) + "$Room 1$0$$0$$$0$" + kLobbyTitle + "$Cap$$$";
    const std::vector<std::string> arguments = AsAnyUser(Installed("games/tandrel").string(), {line}, runner);
    ChildProcess client(runner, arguments, environment);
    ASSERT_TRUE(client.Started());
    const auto diagnostics = [&] { return client.Errors() + client.Output() + server.Diagnostics(); };

    ASSERT_TRUE(WaitUntil([&] { return ClientSeat(server.Log()) != 0; }, 20s)) << diagnostics();
    const int seat = ClientSeat(server.Log());
    // The server makes a newly seated person ready after 28 s; the round then takes about 100 s.
    const auto played = [&] {
        const std::vector<LoggedRound> rounds = Rounds(server.Log(), seat);
        return !rounds.empty() && rounds[0].result && rounds[0].answers.size() >= 3;
    };
    ASSERT_TRUE(WaitUntil(played, 200s)) << diagnostics();
    const std::vector<LoggedFrame> log = server.Log();
    const LoggedRound round = Rounds(log, seat)[0];
    ASSERT_NE(round.banker, seat) << "the seed no longer keeps the client from the bank; choose another";
    const std::vector<LoggedFrame> answers(round.answers.begin(), round.answers.begin() + 3);
    EXPECT_EQ(Sparse(answers), UnattendedAnswers(round, seat, KeptPair(log), false));
    EXPECT_TRUE(client.WaitForExit(0ms) < 0) << "the program stays at the table\n" << diagnostics();

    // The program wrote nothing under its prefix; the round is in the state folder, which it made.
    EXPECT_EQ(Listing(prefix.Path()), installed);
    const fs::path record = fs::path(state.Path()) / "tandrel" / "info.qz";
    EXPECT_TRUE(WaitUntil([&] { return fs::is_regular_file(record); }, 10s)) << diagnostics();
    EXPECT_EQ((fs::status(record.parent_path()).permissions() & fs::perms::all), fs::perms::owner_all);
    EXPECT_EQ(client.Terminate(3s), 0) << diagnostics();
}

}  // namespace
}  // namespace tandrel::e2e
