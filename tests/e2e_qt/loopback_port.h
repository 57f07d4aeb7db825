// A TCP port on 127.0.0.1 that nobody listens on right now, for a program a test starts. The client keeps ports
// as 16-bit signed numbers, and the system hands out ports from 32768 up, so the port is chosen below that.
#pragma once

namespace tandrel::e2e {

// A port from 20000 to 32767 that could be bound a moment ago; 0 when none was found. Another program may still
// take it before ours does, so a caller that fails to listen on it asks again.
int PickLoopbackPort();

}  // namespace tandrel::e2e
