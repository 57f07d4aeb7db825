// What watching the lobby's table needs on disk: a private folder holding the watch key the lobby makes up (given
// to its own table server as its watch keys file) and the watcher client's runtime and state folders. The watcher
// cannot share the player's: its window, its single-instance lock and its round record would clash with theirs.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tandrel::lobby {

class WatchSetup {
public:
    // `givenKey` empty: a random key is made up. Ready() tells whether the folders and the key file were made.
    explicit WatchSetup(const QString& givenKey);

    bool Ready() const { return ready_; }
    const QString& Key() const { return key_; }
    // The file of watch keys for our own table server, readable by the owner only.
    QString KeysFile() const { return folder_.filePath("watch-keys"); }
    QString RuntimeFolder() const { return folder_.filePath("runtime"); }
    QString StateFolder() const { return folder_.filePath("state"); }

private:
    QTemporaryDir folder_;
    QString key_;
    bool ready_ = false;
};

}  // namespace tandrel::lobby
