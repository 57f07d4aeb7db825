// What an operator may change without rebuilding (read from "tandrel.ini" beside the program and in /etc/tandrel/
// at start-up).
#pragma once

#include <string>

namespace tandrel {

struct OperatorSettings {
    std::u16string WelcomeAddressA = u"www.tandrel.net";
    std::u16string WelcomeAddressB = u"bbs.tandrel.net";
    // Serves the rules page under /gameinfo/qorv/index.php.
    std::u16string RulesHost = u"www.tandrel.net";
};

}  // namespace tandrel
