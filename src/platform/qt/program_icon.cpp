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
    QStringList names = icons.entryList({QStringLiteral("tandrel-*.png")}, QDir::Files);
    // Smallest first: X11 takes the sizes in order into one window property, as many as fit in one request, and
    // a 256-pixel icon alone would leave no room for the task bar's sizes.
    std::ranges::sort(names, {}, SizeOf);
    QIcon icon;
    for (const QString& name : names) icon.addFile(icons.filePath(name));
    return icon;
}

}  // namespace tandrel
