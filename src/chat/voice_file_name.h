// The file name of a recorded voice phrase, built from the speaker's voice fields that the server sends.
#pragma once

#include <cstdint>
#include <string>

namespace tandrel {

struct PlayerInfo;

// "v" + VoiceTagA + VoiceTagB + Gender + VoiceSet + (list - 1) + phrase + ".wav". Only the letters A-Z, a-z and
// the digits of the tags are kept: the tags come from the server, and no text of theirs may name a file outside
// the voice folder.
std::string VoiceFileName(const PlayerInfo& speaker, int list, int phrase);

}  // namespace tandrel
