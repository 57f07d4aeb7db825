#include "net/proxy.h"

namespace tandrel {

void StartProxy(Client&) {}
void ProxyStep(Client&) {}

}  // namespace tandrel
