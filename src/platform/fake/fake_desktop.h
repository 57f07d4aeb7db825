// A desktop set up by the test: screen size, program folder, launch string and whether another copy holds the
// single-instance lock. It records the web addresses opened and every EndProgram with its exit status; EndProgram
// returns here.
#pragma once

#include <string>
#include <vector>

#include "platform/ports/desktop.h"

namespace tandrel {

class FakeDesktop final : public Desktop {
  public:
    ScreenSize ScreenPixels() const override { return screen_; }
    std::string ProgramFolder() const override { return programFolder_; }
    std::string StateFolder() const override { return stateFolder_; }
    std::u16string LaunchString() const override { return launchString_; }
    bool AcquireSingleInstance() override {
        ++acquireCalls_;
        return !heldByAnotherCopy_;
    }
    void OpenWebAddress(const std::string& url) override { openedAddresses_.push_back(url); }
    void EndProgram(int exitStatus) override {
        ++endProgramCalls_;
        exitStatus_ = exitStatus;
    }

    void SetScreenPixels(int width, int height) { screen_ = {width, height}; }
    // The default folder does not exist, so nothing is read or written unless a test points it somewhere.
    void SetProgramFolder(std::string folder) { programFolder_ = std::move(folder); }
    // The default state folder lies under one that does not exist and cannot be made.
    void SetStateFolder(std::string folder) { stateFolder_ = std::move(folder); }
    void SetLaunchString(std::u16string launch) { launchString_ = std::move(launch); }
    void SetHeldByAnotherCopy(bool held) { heldByAnotherCopy_ = held; }

    int AcquireCalls() const { return acquireCalls_; }
    const std::vector<std::string>& OpenedAddresses() const { return openedAddresses_; }
    int EndProgramCalls() const { return endProgramCalls_; }
    bool ProgramEnded() const { return endProgramCalls_ > 0; }
    // The status of the last EndProgram; -1 before any.
    int ExitStatus() const { return exitStatus_; }

  private:
    ScreenSize screen_{1024, 768};
    std::string programFolder_ = "/nonexistent/tandrel-fake-program";
    std::string stateFolder_ = "/proc/nonexistent/tandrel-fake-state";
    std::u16string launchString_;
    bool heldByAnotherCopy_ = false;
    int acquireCalls_ = 0;
    std::vector<std::string> openedAddresses_;
    int endProgramCalls_ = 0;
    int exitStatus_ = -1;
};

}  // namespace tandrel
