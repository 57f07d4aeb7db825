// What the table's handlers, its animations and the transport ask of the program around them: leaving the table,
// handing control back to the lobby and ending, and a table sound from below the sound layer. The root object
// implements it; the layers below see only this.
#pragma once

#include <cstdint>

#include "state/sound_files.h"

namespace tandrel {

class ProgramHost {
public:
    virtual ~ProgramHost() = default;

    // Ends the process; every handler returns at once afterwards (`Ended` turns true).
    virtual void EndProgram() = 0;
    virtual bool Ended() const = 0;
    // Restores the lobby (when it can) and ends: the answer to any error while starting or handling a frame.
    virtual void AbandonTable() = 0;

    // The lobby's main window, found by its exact title at every use. Restore and minimise end the program when
    // the lobby is gone.
    virtual bool LobbyTitleEmpty() const = 0;
    virtual bool LobbyWindowExists() = 0;
    virtual void RestoreLobby() = 0;
    virtual void MinimiseLobby() = 0;
    virtual void NotifyLobby(std::uint32_t message) = 0;

    // Sends the leave frame if still connected and stops everything that moves frames.
    virtual void LeaveTable() = 0;
    // The full reset back to the lobby: the table emptied, the record forgotten, the window minimised.
    virtual void ReturnToLobby() = 0;

    // Plays a table sound under its switch, for the view's animations, which lie below the sound layer: the deal
    // clicks as its cards land. The layers above the sound play theirs directly.
    virtual void PlaySound(TableSound sound) = 0;
};

}  // namespace tandrel
