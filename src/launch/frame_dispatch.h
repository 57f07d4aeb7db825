// Handing each received frame to the handler of its type, with the parts that handler works on. An error while
// a handler runs abandons the table.
#pragma once

#include <cstdint>
#include <functional>

#include "wire/frame.h"

namespace tandrel {

class Client;
class ProgramHost;

// Keeps bytes 260-261 (except from a re-login answer) and runs the handler of the frame's type.
void DispatchFrame(Client& client, const Frame& frame);

// True for the types that have a handler; the client ignores every other type.
bool HandlesType(std::uint8_t type);

// Runs one handler; any error escaping it restores the lobby and ends the program.
void RunHandler(ProgramHost& host, const std::function<void()>& handler);

}  // namespace tandrel
