/*
 * Makes the text for one window message: the number first, then a known name or the two
 * parameters. An unlisted message 5 with 1 and 2 reads "5 (1, 2)".
 */
#include "message_names.h"

namespace tandrel::lobby {

std::string MessageName(const WindowMessage& message) {
    const std::string number = std::to_string(message.message);
    switch (message.message) {
        case 22:
            return number + " WM_ENDSESSION";
        case 771:
            return number + " WM_CLEAR";
        case 1024:
            return number + " WM_USER";
        case 1125:
            return number + " WM_USER+101";
        case 1126:
            return number + " WM_USER+102";
        case kWmSysCommand:
            // The system command is in the first parameter; one other than these two is shown by
            // its number.
            if (message.first == kScRestore) return number + " WM_SYSCOMMAND SC_RESTORE";
            if (message.first == kScMinimize) return number + " WM_SYSCOMMAND SC_MINIMIZE";
            return number + " WM_SYSCOMMAND " + std::to_string(message.first);
        default:
            return number + " (" + std::to_string(message.first) + ", " + std::to_string(message.second) + ")";
    }
}

}  // namespace tandrel::lobby
