// What the client asks of the desktop it runs on.
#pragma once

#include <string>

namespace tandrel {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual ScreenSize ScreenPixels() const = 0;
    // The folder of the executable, without a trailing separator: the files the client only reads (phrases,
    // operator settings, sounds) live here.
    virtual std::string ProgramFolder() const = 0;
    // The user's own folder for the files the client writes, without a trailing separator:
    // $XDG_STATE_HOME/tandrel, or ~/.local/state/tandrel when that is unset or not absolute. It may not exist
    // yet; the writer makes it.
    virtual std::string StateFolder() const = 0;
    // Every argument after the program name joined by single blanks, trimmed.
    virtual std::u16string LaunchString() const = 0;
    // Takes the per-user single-instance lock; false when another running copy holds it.
    virtual bool AcquireSingleInstance() = 0;
    virtual void OpenWebAddress(const std::string& url) = 0;
    // Ends the process with this exit status. The real adapter does not come back; a fake records the call and
    // returns, so the core must return at once after calling it.
    virtual void EndProgram(int exitStatus) = 0;
};

}  // namespace tandrel
