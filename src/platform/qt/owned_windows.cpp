#include "platform/qt/owned_windows.h"

namespace tandrel {

OwnedWindows OwnedWindowsFor(const QString& platformName) {
    return platformName.startsWith(QLatin1String("wayland")) ? OwnedWindows::InsideOwner : OwnedWindows::TopLevel;
}

}  // namespace tandrel
