#include "platform/qt/program_icon.h"

#include <QDir>
#include <QString>

namespace tandrel {

QIcon ProgramIcon() {
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& name : icons.entryList({QStringLiteral("tandrel-*.png")}, QDir::Files)) {
        icon.addFile(icons.filePath(name));
    }
    return icon;
}

}  // namespace tandrel
