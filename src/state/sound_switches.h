// The three switches of the sound settings. They live in memory only: every start of the client begins with all
// of them on.
#pragma once

namespace tandrel {

struct SoundSwitches {
    // The background music; read by the settings dialog, which starts and stops the music with it.
    bool MusicOn = true;
    // Card clicks, the own bet, an own hand sent without a bull, the own win and loss.
    bool SystemSoundOn = true;
    // The start-up music, the deal, the countdown tick, shown hands, the action buttons and voice phrases. A
    // failing sound device clears it; only the settings dialog sets it again.
    bool FunctionSoundOn = true;
};

}  // namespace tandrel
