/*
 * Chooses between top-level windows and windows inside their owner by the platform's name.
 */
#include "platform/qt/owned_windows.h"

#include "platform/qt/platform_name.h"

namespace tandrel {

OwnedWindows OwnedWindowsFor(const QString& platformName) {
    return IsWaylandPlatform(platformName) ? OwnedWindows::InsideOwner : OwnedWindows::TopLevel;
}

}  // namespace tandrel
