// The voice file's name from the speaker's fields, whatever the server put into them.
#include "chat/voice_file_name.h"

#include <gtest/gtest.h>

#include "state/table_state.h"

namespace tandrel {
namespace {

// Runs each row's speaker fields through VoiceFileName and compares the whole name, so path
// separators, dots, percent signs and non-ASCII characters in either tag must drop out.
TEST(VoiceFileNameTest, KeepsOnlyLettersAndDigitsOfTheTags) {
    struct Case {
        std::u16string a;
        std::u16string b;
        int gender;
        int set;
        int list;
        int phrase;
        std::string name;
    };
    // After the tags come gender, set, list less one and the phrase in two digits: gender 1, set
    // 0, list 2, phrase 12 end in 10112.
    const Case cases[] = {
        {u"00", u"00", 0, 0, 1, 1, "v00000001.wav"},
        {u"01", u"00", 1, 0, 2, 12, "v010010112.wav"},
        {u"../../etc", u"/passwd", 1, 0, 1, 3, "vetcpasswd1003.wav"},
        {u"a\\b:c", u"Zz9", 0, 2, 1, 1, "vabcZz90201.wav"},
        {u"语音", u"", 0, 0, 1, 1, "v0001.wav"},
        {u"%00.wav", u" ", 0, 0, 2, 4, "v00wav0014.wav"},
    };
    for (const Case& c : cases) {
        PlayerInfo speaker;
        speaker.VoiceTagA = c.a;
        speaker.VoiceTagB = c.b;
        speaker.Gender = static_cast<std::uint8_t>(c.gender);
        speaker.VoiceSet = static_cast<std::uint8_t>(c.set);
        EXPECT_EQ(VoiceFileName(speaker, c.list, c.phrase), c.name);
    }
}

}  // namespace
}  // namespace tandrel
