// The program's icon, drawn at the build with the rest of its pictures at the desktop's usual sizes.
#pragma once

#include <QIcon>

namespace tandrel {

// Every size the program carries; the window system picks the one it needs for title bars and task bars.
QIcon ProgramIcon();

}  // namespace tandrel
