// The phrase file beside the program is GBK text with two lists of table talk, laid out the way the client
// reads it.
#include "sound/phrase_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "records/ini_file.h"
#include "sound/sound_tree.h"
#include "text/gbk.h"

namespace tandrel {
namespace {

// Walks the bytes one sequence at a time: the lead byte tells how many bytes must follow, and each
// of those must start with the bits 10. The GBK pair C4 E3 fails, since C4 asks for one follower
// and E3 is not one. Plain ASCII and empty input count as valid.
bool IsValidUtf8(const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::uint8_t lead = bytes[i];
        const int follow = lead < 0x80             ? 0
                           : (lead & 0xE0) == 0xC0 ? 1
                           : (lead & 0xF0) == 0xE0 ? 2
                           : (lead & 0xF8) == 0xF0 ? 3
                                                   : -1;
        // The bytes left include the lead itself, so there must be more of them than followers: a
        // lead asking for two with only two bytes left is cut short. The test for -1 comes first
        // because the cast would turn it into a huge number.
        if (follow < 0 || bytes.size() - i <= static_cast<std::size_t>(follow)) {
            return false;
        }
        for (int k = 1; k <= follow; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) {
                return false;
            }
        }
        i += 1 + follow;
    }
    return true;
}

// These are the bounds of the Unicode block of CJK Unified Ideographs, so punctuation and
// full-width letters do not count.
bool IsChineseCharacter(char16_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

class SoundPhraseFileTest : public SoundTreeTest {
protected:
    // Binary mode keeps line endings as they are, which the byte-for-byte comparison needs. A file
    // that cannot be opened gives an empty vector.
    std::vector<std::uint8_t> Bytes() const {
        std::ifstream in(programFolder / "chat.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    GbkCodec gbk;
};

TEST_F(SoundPhraseFileTest, IsGbkTextThatIsNotUtf8) {
    const std::vector<std::uint8_t> bytes = Bytes();
    ASSERT_FALSE(bytes.empty()) << "chat.ini is missing or empty in " << programFolder;
    const std::u16string text = gbk.GbkToText(bytes);
    EXPECT_EQ(text.find(kReplacementChar), std::u16string::npos);
    // Encoding the text again must give the same bytes, so nothing was lost in decoding. Pure
    // ASCII would pass this as well, but it fails the UTF-8 check that follows.
    EXPECT_EQ(gbk.TextToGbk(text), bytes);
    EXPECT_FALSE(IsValidUtf8(bytes)) << "the phrases were written as UTF-8";
}

TEST_F(SoundPhraseFileTest, BothListsHoldEightToTwelvePhrasesCountedByNum) {
    const IniFile file((programFolder / "chat.ini").string(), gbk);
    const PhraseLists phrases = ReadPhraseLists(programFolder, gbk);
    const std::u16string sections[2] = {u"Phrase1", u"Phrase2"};
    for (int list = 0; list < 2; ++list) {
        const std::size_t count = phrases.lists[list].size();
        EXPECT_GE(count, 8u) << "list " << list + 1;
        EXPECT_LE(count, 12u) << "list " << list + 1;
        const std::string digits = std::to_string(count);
        // The list has one entry for each key up to num, so this also pins how num is written:
        // "08" would read as 8 phrases but differ from "8".
        EXPECT_EQ(file.GetIniKey(sections[list], u"num"), std::u16string(digits.begin(), digits.end()));
        // With 8 phrases, key 9 must be absent, which shows as the default coming back.
        const std::string next = std::to_string(count + 1);
        EXPECT_EQ(file.ReadString(sections[list], std::u16string(next.begin(), next.end()), u"(none)"), u"(none)")
            << "a phrase past num in list " << list + 1;
    }
}

TEST_F(SoundPhraseFileTest, EveryPhraseIsShortChineseAndSaidOnlyOnce) {
    const PhraseLists phrases = ReadPhraseLists(programFolder, gbk);
    // One set serves both lists, so a phrase that stands in each of them is caught too.
    std::set<std::u16string> seen;
    for (int list = 0; list < 2; ++list) {
        for (std::size_t i = 0; i < phrases.lists[list].size(); ++i) {
            const std::u16string& phrase = phrases.lists[list][i];
            SCOPED_TRACE("list " + std::to_string(list + 1) + " phrase " + std::to_string(i + 1));
            EXPECT_GE(phrase.size(), 4u);
            EXPECT_LE(phrase.size(), 20u);
            EXPECT_TRUE(IsChineseCharacter(phrase.front()));
            EXPECT_TRUE(seen.insert(phrase).second);
        }
    }
}

}  // namespace
}  // namespace tandrel
