#include "net/reconnection.h"

namespace tandrel {

void StartReconnection(Client&) {}

}  // namespace tandrel
