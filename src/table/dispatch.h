// Handing each received frame to the handler of its type. The catalogue of incoming types is the one list in
// HandlerOf; an error while a handler runs abandons the table.
#pragma once

#include <cstdint>

#include "wire/frame.h"

namespace tandrel {

struct TableContext;

using FrameHandler = void (*)(TableContext& client, const Frame& frame);

// Keeps bytes 260-261 (except from a re-login answer) and runs the handler of the frame's type.
void DispatchFrame(TableContext& client, const Frame& frame);

// The handler of an incoming type; null for every type the client ignores.
FrameHandler HandlerOf(std::uint8_t type);
// Runs one handler; any error escaping it restores the lobby and ends the program.
void RunHandler(TableContext& client, const Frame& frame, FrameHandler handler);

}  // namespace tandrel
