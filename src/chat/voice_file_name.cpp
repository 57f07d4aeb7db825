/*
 * Builds a phrase's sound file name, passing both of the speaker's tags through one ASCII
 * letter-and-digit filter before the numbers are joined on.
 */
#include "chat/voice_file_name.h"

#include "state/table_state.h"

namespace tandrel {

namespace {

void AppendPlain(std::string& name, const std::u16string& tag) {
    for (char16_t c : tag) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            name.push_back(static_cast<char>(c));
    }
}

}  // namespace

std::string VoiceFileName(const PlayerInfo& speaker, int list, int phrase) {
    std::string name = "v";
    AppendPlain(name, speaker.VoiceTagA);
    AppendPlain(name, speaker.VoiceTagB);
    // Tags "a/b" and "C", Gender 1, VoiceSet 2, list 3 and phrase 12 give "vabC12212.wav".
    name += std::to_string(speaker.Gender) + std::to_string(speaker.VoiceSet) + std::to_string(list - 1) +
            std::to_string(phrase) + ".wav";
    return name;
}

}  // namespace tandrel
