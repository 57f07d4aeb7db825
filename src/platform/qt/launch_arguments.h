// The client's own command line. The launch line carries the session key (field 2) and the proxy password
// (field 10); anyone on the machine can read a process's arguments (/proc/PID/cmdline, ps), so the client copies the
// line first thing and overwrites those fields in its argument memory, which is what the process list shows.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tandrel {

// Overwrites every byte of the launch fields 2 and 10 with '*', counting the `$`-terminated fields over the arguments
// after the program name as if they were joined by blanks. A field without its closing `$` is hidden to the end.
void HideLaunchSecrets(int argc, char** argv);

class LaunchArguments {
public:
    // Keeps a copy of every argument, then hides the secrets in argv.
    LaunchArguments(int argc, char** argv);
    ~LaunchArguments();
    LaunchArguments(const LaunchArguments&) = delete;
    LaunchArguments& operator=(const LaunchArguments&) = delete;

    // The launch string of the arguments still in argv, as they were before they were hidden; Qt takes its own
    // options out of argv when it starts, and what remains is the lobby's. The copies are wiped: the secrets live on
    // only in the string returned.
    std::u16string TakeLaunchString(int argc, char** argv);

private:
    void Wipe();

    // Each argument's address in argv and a copy of what it said.
    std::vector<std::pair<const char*, std::string>> originals_;
};

}  // namespace tandrel
