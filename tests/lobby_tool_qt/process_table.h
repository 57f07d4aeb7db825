// What the system's process table says about the programs a lobby started: which are its children, and whether
// one has ended. Read from /proc, so that a test sees the processes as they are, not as the lobby reports them.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tandrel::lobby {

// The first child of `parent` whose program name is `name`; 0 when there is none.
pid_t ChildNamed(pid_t parent, const std::string& name);
// Every child of `parent` called `name`.
std::vector<pid_t> ChildrenNamed(pid_t parent, const std::string& name);

// True when `pid` is no longer running: gone from the table, or a zombie waiting for its new parent to reap it.
bool ProcessEnded(pid_t pid);

}  // namespace tandrel::lobby
