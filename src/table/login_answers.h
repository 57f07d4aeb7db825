// The server's answers that decide whether the client may stay: the login answer, the re-login answer and the
// notice after which the client leaves.
#pragma once

#include "wire/frame.h"

namespace tandrel {

struct TableContext;

void LoginAnswer(TableContext& client, const Frame& frame);
void ReconnectAnswer(TableContext& client, const Frame& frame);
void ServerNotice(TableContext& client, const Frame& frame);

}  // namespace tandrel
