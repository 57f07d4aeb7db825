// Which windowing system Qt runs on, by the platform plugin's name (QGuiApplication::platformName()).
#pragma once

#include <QString>

namespace tandrel {

// "wayland", "wayland-egl" and the like.
inline bool IsWaylandPlatform(const QString& platformName) { return platformName.startsWith(QLatin1String("wayland")); }

}  // namespace tandrel
