// The real program on a free loopback port: a raw socket logs in, garbage does it no harm, the signals do what they
// say, and a bad command line ends it with code 2. Real time runs here, so every wait is bounded and short.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "wire/frame.h"

extern char** environ;

namespace tandrel {
namespace {

constexpr int kWaitMs = 5000;

std::string ProgramPath() {
    const char* dist = std::getenv("TANDREL_DIST");
    return std::string(dist ? dist : "build/dist") + "/tools/tableserver";
}

// The program with its standard output and error on pipes.
class RunningServer {
public:
    explicit RunningServer(std::vector<std::string> arguments) {
        int out[2];
        int err[2];
        if (pipe(out) != 0 || pipe(err) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, err[0]);
        const std::string path = ProgramPath();
        arguments.insert(arguments.begin(), path);
        std::vector<char*> argv;
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~RunningServer() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(out_);
        close(err_);
    }

    bool Started() const { return pid_ > 0; }
    void Signal(int number) { kill(pid_, number); }

    // The line the program prints once it listens: "tableserver listening on HOST:PORT seed N".
    int Port() {
        const std::string line = ReadAll(out_, '\n');
        const std::size_t colon = line.rfind(':');
        const std::size_t seed = line.find(" seed ");
        if (line.rfind("tableserver listening on ", 0) != 0 || colon == std::string::npos || seed < colon) return -1;
        return std::atoi(line.substr(colon + 1, seed - colon - 1).c_str());
    }

    // The exit code, or -1 when it does not end within `withinMs`.
    int Wait(int withinMs = kWaitMs) {
        for (int waited = 0; waited < withinMs; waited += 10) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            poll(nullptr, 0, 10);
        }
        return -1;
    }

    std::string Errors() { return ReadAll(err_, 0); }

private:
    // Reads until `stop` (0: until the end) or the wait runs out.
    static std::string ReadAll(int fd, char stop) {
        std::string text;
        pollfd p{fd, POLLIN, 0};
        while (poll(&p, 1, kWaitMs) > 0) {
            char c;
            if (read(fd, &c, 1) != 1) break;
            if (stop != 0 && c == stop) break;
            text.push_back(c);
        }
        return text;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    bool exited_ = false;
};

int ConnectTo(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

void SendBytes(int fd, const void* bytes, std::size_t size) {
    ASSERT_EQ(send(fd, bytes, size, MSG_NOSIGNAL), static_cast<ssize_t>(size));
}

// One whole frame, or false when the peer closed or nothing came in time.
bool ReadFrame(int fd, Frame& frame) {
    std::size_t got = 0;
    pollfd p{fd, POLLIN, 0};
    while (got < kFrameSize) {
        if (poll(&p, 1, kWaitMs) <= 0) return false;
        const ssize_t n = recv(fd, frame.data() + got, kFrameSize - got, 0);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

Frame Login(const std::string& name) {
    Frame login{};
    login[3] = 18;
    for (std::size_t i = 0; i < name.size(); ++i) login[16 + i] = static_cast<std::uint8_t>(name[i]);
    login[32] = 'k';
    return login;
}

// Logs in and reads the answer and the four seats; returns the connection.
int LogIn(int port, const std::string& name) {
    const int fd = ConnectTo(port);
    EXPECT_GE(fd, 0);
    const Frame login = Login(name);
    SendBytes(fd, login.data(), login.size());
    Frame frame{};
    EXPECT_TRUE(ReadFrame(fd, frame));
    EXPECT_EQ(frame[3], 18);
    EXPECT_EQ(frame[15], 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(ReadFrame(fd, frame));
        EXPECT_EQ(frame[3], 20);
    }
    return fd;
}

// The next frame of `type`, skipping the round's other frames.
bool AwaitType(int fd, std::uint8_t type, Frame& frame) {
    for (int i = 0; i < 100; ++i) {
        if (!ReadFrame(fd, frame)) return false;
        if (frame[3] == type) return true;
    }
    return false;
}

struct LogLine {
    std::string direction;
    int seat = -1;
    int type = -1;
};

// "<ms> <in|out> seat <n> type <t> <544 hex digits>", with n a seat bit or 0 and t the frame's byte 3.
bool ReadLogLine(const std::string& line, LogLine& read) {
    std::istringstream words(line);
    long long ms = -1;
    std::string seatWord;
    std::string typeWord;
    std::string hex;
    std::string more;
    if (!(words >> ms >> read.direction >> seatWord >> read.seat >> typeWord >> read.type >> hex) || (words >> more)) {
        return false;
    }
    const bool hexOnly = hex.find_first_not_of("0123456789abcdef") == std::string::npos;
    const bool seatBit = read.seat == 0 || read.seat == 1 || read.seat == 2 || read.seat == 4 || read.seat == 8;
    return ms >= 0 && (read.direction == "in" || read.direction == "out") && seatWord == "seat" && seatBit &&
           typeWord == "type" && hex.size() == 544 && hexOnly && std::stoi(hex.substr(6, 2), nullptr, 16) == read.type;
}

TEST(SmokeTest, ServesLogsInSurvivesGarbageAndObeysItsSignals) {
    const std::string log = std::string(std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "/tmp") +
                            "/tableserver-smoke-" + std::to_string(getpid()) + ".log";
    RunningServer server(
        {"--listen", "127.0.0.1:0", "--seed", "5", "--log", log, "--notice", "维护", "--outage-seconds", "1"});
    ASSERT_TRUE(server.Started());
    const int port = server.Port();
    ASSERT_GT(port, 0);

    // Garbage, a flood, a frame cut short and an early close.
    const int rude = ConnectTo(port);
    ASSERT_GE(rude, 0);
    std::vector<std::uint8_t> junk(272 * 40 + 100);
    for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<std::uint8_t>(i * 131 + 7);
    SendBytes(rude, junk.data(), junk.size());
    close(rude);

    const int anna = LogIn(port, "anna");
    server.Signal(SIGUSR2);
    Frame frame{};
    ASSERT_TRUE(AwaitType(anna, 22, frame));
    EXPECT_EQ(frame[16], 0xCE) << "维 in GBK";

    // The outage closes the connection; the port comes back after a second.
    server.Signal(SIGUSR1);
    EXPECT_FALSE(AwaitType(anna, 255, frame));
    close(anna);
    int again = -1;
    for (int waited = 0; again < 0 && waited < kWaitMs; waited += 50) {
        poll(nullptr, 0, 50);
        again = ConnectTo(port);
    }
    ASSERT_GE(again, 0);
    close(again);
    const int bert = LogIn(port, "bert");
    close(bert);

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);

    // Every frame in and out, the garbage's too, one line each.
    std::ifstream lines(log);
    std::string line;
    int count = 0;
    bool loginIn = false;
    bool seatOut = false;
    while (std::getline(lines, line)) {
        ++count;
        LogLine read;
        ASSERT_TRUE(ReadLogLine(line, read)) << line;
        loginIn = loginIn || (read.direction == "in" && read.seat == 0 && read.type == 18);
        seatOut = seatOut || (read.direction == "out" && read.seat != 0 && read.type == 20);
    }
    EXPECT_GE(count, 40 + 2 * 5);
    EXPECT_TRUE(loginIn);
    EXPECT_TRUE(seatOut);
    std::remove(log.c_str());
}

TEST(SmokeTest, EachEndingSignalEndsItWithCodeZeroWithinThreeSeconds) {
    const struct {
        const char* name;
        int number;
    } cases[] = {{"TERM", SIGTERM}, {"INT", SIGINT}, {"HUP", SIGHUP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunningServer server({"--listen", "127.0.0.1:0"});
        ASSERT_TRUE(server.Started());
        // It names its port only once its signals are taken.
        ASSERT_GT(server.Port(), 0);
        server.Signal(c.number);
        EXPECT_EQ(server.Wait(3000), 0) << server.Errors();
    }
}

TEST(SmokeTest, ABadCommandLineEndsWithCodeTwo) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {},
             {"--listen", "127.0.0.1:0", "--bogus", "1"},
             {"--listen", "nowhere:1"},
             {"--listen", "127.0.0.1:0", "--payouts", "/nonexistent/payouts.txt"},
         }) {
        RunningServer server(arguments);
        ASSERT_TRUE(server.Started());
        EXPECT_EQ(server.Wait(), 2);
        EXPECT_NE(server.Errors().find("tableserver: "), std::string::npos);
    }
}

}  // namespace
}  // namespace tandrel
