#include "private_x_server.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace tandrel::x11_test {

namespace {

constexpr char kXvfb[] = "/usr/bin/Xvfb";
// A loaded machine may take a while to start a server; only one that never comes up fails the tests.
constexpr int kStartMs = 60000;

}  // namespace

PrivateXServer::PrivateXServer() {
    int ready[2];
    if (pipe(ready) != 0) return;
    // Xvfb chooses a free display and writes its number to the descriptor once it accepts clients.
    std::vector<std::string> args = {kXvfb,       "-displayfd", std::to_string(ready[1]), "-screen", "0", "1024x768x24",
                                     "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    if (posix_spawn(&pid_, kXvfb, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // With our copy of the write end closed, an Xvfb that dies ends the read at once instead of
    // leaving poll to time out.
    close(ready[1]);
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    while (pid_ > 0 && poll(&wait, 1, kStartMs) == 1) {
        char c = 0;
        if (read(ready[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(ready[0]);
    if (!number.empty()) display_ = ":" + number;
}

PrivateXServer::~PrivateXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace tandrel::x11_test
