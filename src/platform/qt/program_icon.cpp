#include "platform/qt/program_icon.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace tandrel {

namespace {

int SizeOf(const QString& name) { return name.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt(); }

}  // namespace

QIcon ProgramIcon() {
    QDir icons(QStringLiteral(":/icons"));
    // Chosen by hand rather than by a name filter, which would compile a regular expression and bring in its library.
    QStringList names;
    for (const QString& name : icons.entryList(QDir::Files)) {
        if (name.startsWith(QLatin1String("tandrel-")) && name.endsWith(QLatin1String(".png"))) names.append(name);
    }
    // Smallest first: X11 takes the sizes in order into one window property, as many as fit in one request, and
    // a 256-pixel icon alone would leave no room for the task bar's sizes.
    std::ranges::sort(names, {}, SizeOf);
    QIcon icon;
    for (const QString& name : names) icon.addFile(icons.filePath(name));
    return icon;
}

}  // namespace tandrel
