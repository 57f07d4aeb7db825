// Recorded voice phrases: one channel per screen position, mixed over the effect channel, so players can speak
// at once and over the table's sounds; a new phrase of the same player cuts off the one before. A phrase that
// cannot play stays silent and switches nothing off.
#pragma once

#include <string>

#include "platform/ports/sound.h"

namespace tandrel {

// Voices play 8 dB below full volume.
inline constexpr int kVoiceVolume = -800;

// Plays the file once on the voice channel of the position 0..3; any other position does nothing.
void PlayVoicePhrase(Sound& sound, const std::string& file, int position);

}  // namespace tandrel
