// The two one-line message lists at the foot of the table; each shows only its latest line.
#pragma once

#include <string>

namespace tandrel {

class Client;

void ClearSystemLine(Client& client, int list);
// Clears the list and adds the line.
void ShowSystemLine(Client& client, int list, const std::u16string& line);

}  // namespace tandrel
