// Where the tests' renders and screenshots go for a person to look at: TANDREL_TABLE_RENDERS when set, else the
// working directory.
#pragma once

#include <QDir>
#include <QString>

namespace tandrel {

inline QString RenderPath(const QString& file) {
    return QDir(qEnvironmentVariable("TANDREL_TABLE_RENDERS", QDir::currentPath())).filePath(file);
}

inline QString RenderPath(const char* file) { return RenderPath(QString::fromLatin1(file)); }

}  // namespace tandrel
