// Where the end-to-end tests find the runnable tree, and the private folders that keep parallel runs apart:
// a runtime folder (window-message sockets, single-instance lock) and a copy of the program tree, so that each run
// has the program's folder to itself.
#pragma once

#include <string>

namespace tandrel::e2e {

// The runnable tree: TANDREL_DIST, else build/dist.
std::string Dist();

// A fresh folder of mode 0700 under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// The program at <folder>/qorv/tandrel, a private copy (or hard link) of the built one, with the rest of the built
// program folder and the shared sound folders linked beside it. Returns the program's path, empty on failure.
std::string PlaceProgramCopy(const std::string& folder);

}  // namespace tandrel::e2e
