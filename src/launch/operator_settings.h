// What an operator may change without rebuilding: the two web addresses of the welcome line. They are read from
// "tandrel.ini" beside the program, section [Operator]; a missing file or key keeps the built-in address.
#pragma once

#include <string>

namespace tandrel {

class Client;

inline constexpr char kOperatorFile[] = "tandrel.ini";

void LoadOperatorSettings(Client& client);

}  // namespace tandrel
