// Putting a history file that cannot be used out of the way, with its journal files, under a name of its own beside
// it, so that nothing in it is lost and a new file can start under the old name.
#pragma once

#include <optional>
#include <string>

namespace tandrel::sqlite {

// "history.sqlite" becomes "history.sqlite.damaged-20270104-135901" (and "-2", "-3"... when that is taken); its
// "-wal" and "-shm" files follow it. The new file name without its folder, or none when the file could not be
// moved.
std::optional<std::string> SetAside(const std::string& path, const std::string& stamp);

}  // namespace tandrel::sqlite
