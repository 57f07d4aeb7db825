// Where a window's socket lives: a folder of the user's own, and in it one socket file per window title. A window
// is found by its exact title, as on Windows, so the file name is the title itself, spelt out in hex so that any
// character of any title makes a valid and distinct name.
#pragma once

#include <sys/un.h>

#include <optional>
#include <string>

namespace tandrel::winmsg {

// $XDG_RUNTIME_DIR/winmsg, or /tmp/winmsg-<uid> without it; read from the environment on every call.
std::string Folder();
// The folder that Folder() names for a program whose runtime folder is `runtime`: a program that starts another
// with a runtime folder of its own finds, and listens in, that program's folder this way.
std::string FolderUnder(const std::string& runtime);
// Lowercase hex of the title's UTF-8 bytes, then ".sock".
std::string SocketFileName(const std::string& title);
// Nothing for an empty title or one whose path does not fit a socket address. An empty `folder` is Folder().
std::optional<std::string> SocketPath(const std::string& title, const std::string& folder = {});
// The address of a path that SocketPath gave.
sockaddr_un SocketAddress(const std::string& path);

}  // namespace tandrel::winmsg
