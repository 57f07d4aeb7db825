// What an operator may change without rebuilding: the welcome line's two web addresses and the rules page's host.
// They are read from "tandrel.ini" (section [Operator]) beside the program and then from the system's
// configuration folder, whose keys win: the folder beside an installed program belongs to its package and is
// replaced by every upgrade, /etc/tandrel/ is the administrator's. A missing file or key keeps what came before it,
// in the end the built-in address.
#pragma once

#include <string>

namespace tandrel {

class Client;

inline constexpr char kOperatorFile[] = "tandrel.ini";
inline constexpr char kSystemConfigFolder[] = "/etc/tandrel";

void LoadOperatorSettings(Client& client);
// The same with the system's configuration folder given, for tests.
void LoadOperatorSettings(Client& client, const std::string& systemConfigFolder);

}  // namespace tandrel
