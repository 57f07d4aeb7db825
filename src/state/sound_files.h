// The events of the table that sound, and the file each of them plays: built once at start-up from the resource
// paths, so that playing a sound copies no path.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace tandrel {

enum class TableSound {
    CardDealt,       // every landing of a dealt card but the last
    CountdownTick,   // each second of a turn countdown below six
    CardRaised,      // an own card raised by a click or by the hint
    CardLowered,     // an own card lowered
    NoBullShown,     // the own hand sent as one without a bull
    BankerDeclined,  // the decline-banker button
    HintAsked,       // the hint button
    HandShown,       // any player's hand turned face up
    BetPlaced,       // the own bet
    RoundWon,        // the own result of a round, when it is not 0
    RoundLost,
};
inline constexpr std::size_t kTableSounds = 11;

struct SoundFiles {
    std::array<std::string, kTableSounds> TableSounds;
    std::string Music;

    const std::string& Of(TableSound sound) const { return TableSounds[static_cast<std::size_t>(sound)]; }
};

}  // namespace tandrel
