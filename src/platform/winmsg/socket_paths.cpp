/*
 * Derives a socket's place from its window's title in steps that build on each other: folder, hex
 * file name, whole path, address. SocketPath refuses a path that the address cannot hold.
 * SocketAddress copies without a check of its own, so it must be given only paths that passed
 * there.
 */
#include "platform/winmsg/socket_paths.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace tandrel::winmsg {

std::string Folder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0') return FolderUnder(runtime);
    return "/tmp/winmsg-" + std::to_string(geteuid());
}

std::string FolderUnder(const std::string& runtime) { return runtime + "/winmsg"; }

std::string SocketFileName(const std::string& title) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name;
    name.reserve(title.size() * 2 + 5);
    for (const char c : title) {
        // A signed char would make bytes from 0x80 up negative, and the lookup would start before
        // kDigits.
        const auto byte = static_cast<unsigned char>(c);
        name += kDigits[byte >> 4];
        name += kDigits[byte & 0xf];
    }
    return name + ".sock";
}

std::optional<std::string> SocketPath(const std::string& title, const std::string& folder) {
    if (title.empty()) return std::nullopt;
    // Each title byte costs two characters, and the slash and ".sock" cost six more.
    std::string path = (folder.empty() ? Folder() : folder) + "/" + SocketFileName(title);
    // sun_path keeps room for the terminating zero.
    if (path.size() >= sizeof(sockaddr_un::sun_path)) return std::nullopt;
    return path;
}

sockaddr_un SocketAddress(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    return address;
}

}  // namespace tandrel::winmsg
