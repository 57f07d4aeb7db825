// The server's answers that decide whether the client may stay: the login answer, the re-login answer and the
// notice after which the client leaves.
#pragma once

#include <string>

#include "wire/frame.h"

namespace tandrel {

struct TableContext;

void LoginAnswer(TableContext& client, const Frame& frame);
void ReconnectAnswer(TableContext& client, const Frame& frame);
void ServerNotice(TableContext& client, const Frame& frame);

// Only http and https addresses from the server are ever opened: the scheme in any case, something after it,
// and nothing but printable ASCII (no blanks, no control characters).
bool IsWebAddress(const std::u16string& address);

}  // namespace tandrel
