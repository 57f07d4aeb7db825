// Where the sounds that lie outside the program are found. They live in the folder "common" beside the
// program's folder, which the other games of the same lobby share: music and table sounds in common/music, the
// card sounds in common/pk, this game's own sounds in common/qorv. Every path is written from the program's
// folder through "..", so the tree works wherever it is unpacked.
#pragma once

#include <array>
#include <string>

namespace tandrel {

// Entries of SoundPaths: the background music loop, a card played, a card taken, the shuffle, the dice, the
// countdown tick and coins moved. Entry 0 is not used.
inline constexpr int kMusicSound = 1;
inline constexpr int kCardPlayedSound = 2;
inline constexpr int kCardTakenSound = 3;
inline constexpr int kShuffleSound = 4;
inline constexpr int kDiceSound = 5;
inline constexpr int kTickSound = 6;
inline constexpr int kCoinsMovedSound = 7;

struct ResourcePaths {
    std::array<std::string, 8> SoundPaths{};
    // Folders, each ending in '/': this game's own sounds (bet, win, loss), the card sounds, and the voice
    // phrases, whose file names carry no folder of their own.
    std::string GameSoundFolder;
    std::string CardSoundFolder;
    std::string VoiceFolder;
};

// Fills every path from the program's folder (given without a trailing separator).
void InitResourcePaths(ResourcePaths& paths, const std::string& programFolder);

}  // namespace tandrel
