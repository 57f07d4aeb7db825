/*
 * Builds the watcher's folders and one-line key file in the constructor; a failed folder, open or
 * write step leaves it not ready.
 */
#include "watch_setup.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace tandrel::lobby {
namespace {

constexpr int kKeyWords = 4;

QString RandomKey() {
    QString key;
    for (int i = 0; i < kKeyWords; ++i) {
        // Zero padding fixes each 32-bit word at eight hex digits (0x1f gives 0000001f), so four
        // make 32 characters.
        key += QString("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    }
    return key;
}

bool MakePrivateFolder(const QString& path) {
    return QDir().mkdir(path) && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner);
}

}  // namespace

WatchSetup::WatchSetup(const QString& givenKey) : key_(givenKey.isEmpty() ? RandomKey() : givenKey) {
    // QTemporaryDir makes its folder for the owner only; the key inside must stay that way too.
    if (!folder_.isValid() || !MakePrivateFolder(RuntimeFolder()) || !MakePrivateFolder(StateFolder())) return;
    QFile keys(KeysFile());
    if (!keys.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return;
    keys.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Flushing here makes a failed disk write count against readiness; the destructor's close
    // could not report it.
    ready_ = keys.write((key_ + '\n').toUtf8()) > 0 && keys.flush();
}

}  // namespace tandrel::lobby
