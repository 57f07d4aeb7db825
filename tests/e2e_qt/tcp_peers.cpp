/*
 * Finds a process's TCP peers by joining two views in /proc on the socket inode: the links in the
 * process's fd folder say which sockets it holds, and the system's table says where each one
 * leads. The result is a snapshot, and a port appears once per connection.
 */
#include "tcp_peers.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

namespace tandrel::e2e {

namespace {

namespace fs = std::filesystem;

constexpr char kEstablished[] = "01";
constexpr char kSocketLink[] = "socket:[";

std::set<std::string> SocketInodes(int pid) {
    std::set<std::string> inodes;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        // A descriptor may close while the folder is being read; its link then gives an error and
        // is skipped.
        const std::string target = fs::read_symlink(entry.path(), error).string();
        if (error || !target.starts_with(kSocketLink) || !target.ends_with(']')) continue;
        // The sizeof counts the closing zero, which stands in for the "]": "socket:[12345]" has 14
        // characters, so 14 - 9 = 5 are taken from position 8.
        inodes.insert(target.substr(sizeof kSocketLink - 1, target.size() - sizeof kSocketLink));
    }
    return inodes;
}

}  // namespace

std::vector<int> ConnectedTcpPeerPorts(int pid) {
    const std::set<std::string> inodes = SocketInodes(pid);
    std::vector<int> ports;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    // The first line holds the column titles.
    std::getline(table, line);
    // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode ...
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >>
              inode)) {
            continue;
        }
        const std::size_t colon = remote.find(':');
        if (state != kEstablished || inodes.count(inode) == 0 || colon == std::string::npos) continue;
        // The port is in hex after the colon, so "0100007F:1F90" gives 8080.
        ports.push_back(std::stoi(remote.substr(colon + 1), nullptr, 16));
    }
    return ports;
}

}  // namespace tandrel::e2e
