// Every phrase of both lists is recorded in a woman's and a man's voice under the file name the client builds
// from the speaker's voice fields, in the voice folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "sound/phrase_file.h"
#include "sound/sound_tree.h"
#include "sound/wav_file.h"
#include "text/gbk.h"

namespace tandrel {
namespace {

// The two voice fields of a speaker, kept as text because their leading zeros are part of the file
// name.
struct VoiceTags {
    const char* a;
    const char* b;
};

// What the table server hands out: VoiceTagA "00" or "01" by table colour, VoiceTagB "00".
const VoiceTags kTags[] = {{"00", "00"}, {"01", "00"}};
// These values go into the file name as the gender digit, so they are not free to change.
constexpr int kWoman = 0;
constexpr int kMan = 1;

// "v" + VoiceTagA + VoiceTagB + gender + voice set (always 0) + list (0 or 1) + phrase number from 1.
std::string VoiceName(const VoiceTags& tags, int gender, int list, std::size_t number) {
    // Tags 01 and 00, a man, the first list and phrase 12 give v010010012.wav. The phrase number
    // is not padded; it stays readable because every part before it has a fixed width.
    return std::string("v") + tags.a + tags.b + std::to_string(gender) + "0" + std::to_string(list) +
           std::to_string(number) + ".wav";
}

// Reads the phrase lists from the built tree, so the tests follow the shipped lists instead of a
// fixed number of phrases.
class SoundVoiceTest : public SoundTreeTest {
protected:
    void SetUp() override {
        // Has to come first: it sets programFolder, from which the lists are read, and the voice
        // folder path.
        SoundTreeTest::SetUp();
        phrases = ReadPhraseLists(programFolder, gbk);
        // With an empty list the loops below would run zero times and pass without checking a
        // file.
        ASSERT_FALSE(phrases.lists[0].empty());
        ASSERT_FALSE(phrases.lists[1].empty());
    }

    // A failed read is noted without ending the test, and an empty recording is returned, so one
    // run reports every bad file.
    WavFile Recording(const std::string& name) {
        std::string error;
        auto wav = ReadWav(paths.VoiceFolder + name, error);
        EXPECT_TRUE(wav) << name << ": " << error;
        return wav ? *wav : WavFile{};
    }

    GbkCodec gbk;
    PhraseLists phrases;
};

TEST_F(SoundVoiceTest, EveryPhraseIsSpokenClearlyUnderEveryName) {
    for (int list = 0; list < 2; ++list) {
        for (std::size_t number = 1; number <= phrases.lists[list].size(); ++number) {
            // Each phrase has four files: two tag pairs times two genders.
            for (const VoiceTags& tags : kTags) {
                for (const int gender : {kWoman, kMan}) {
                    const std::string name = VoiceName(tags, gender, list, number);
                    SCOPED_TRACE(name);
                    const WavFile wav = Recording(name);
                    const std::span<const std::int16_t> all(wav.samples);
                    EXPECT_EQ(wav.channels, 1);
                    EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << wav.sampleRate;
                    EXPECT_GE(wav.Seconds(), 0.8);
                    EXPECT_LE(wav.Seconds(), 6.0);
                    // The lower limit is looser than the -3 dB asked of the short effects.
                    EXPECT_GE(PeakDb(all), -6.0);
                    EXPECT_LE(PeakDb(all), -0.5);
                    EXPECT_EQ(ClippedSamples(all), 0);
                }
            }
        }
    }
}

// Comparing whole sets works both ways: it finds a stale or stray file as well as a missing one.
TEST_F(SoundVoiceTest, TheVoiceFolderHoldsNoRecordingOfAPhraseNotInTheLists) {
    std::set<std::string> expected;
    for (int list = 0; list < 2; ++list) {
        for (std::size_t number = 1; number <= phrases.lists[list].size(); ++number) {
            for (const VoiceTags& tags : kTags) {
                for (const int gender : {kWoman, kMan}) {
                    expected.insert(VoiceName(tags, gender, list, number));
                }
            }
        }
    }
    std::set<std::string> present;
    // Takes every entry directly in the folder, whatever its extension, so a leftover that is not
    // a recording also fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(paths.VoiceFolder)) {
        present.insert(entry.path().filename().string());
    }
    EXPECT_EQ(present, expected);
}

TEST_F(SoundVoiceTest, GenderZeroIsAWomansVoiceAndOneAMans) {
    for (int list = 0; list < 2; ++list) {
        SCOPED_TRACE("list " + std::to_string(list + 1));
        // The first phrase of each list, under one tag pair, stands for the voice. The accepted
        // ranges do not overlap, and the 0 returned when no pitch is found lies outside both.
        const double woman = MedianPitchHz(Recording(VoiceName(kTags[0], kWoman, list, 1)));
        const double man = MedianPitchHz(Recording(VoiceName(kTags[0], kMan, list, 1)));
        EXPECT_GE(woman, 150.0);
        EXPECT_LE(woman, 300.0);
        EXPECT_GE(man, 70.0);
        EXPECT_LE(man, 140.0);
    }
}

// Compared within one list and one voice only; the same recording in both lists would pass.
TEST_F(SoundVoiceTest, DifferentPhrasesAreDifferentRecordings) {
    for (int list = 0; list < 2; ++list) {
        std::vector<std::vector<std::int16_t>> recordings;
        for (std::size_t number = 1; number <= phrases.lists[list].size(); ++number) {
            const WavFile wav = Recording(VoiceName(kTags[0], kWoman, list, number));
            for (std::size_t i = 0; i < recordings.size(); ++i) {
                // Entry i holds phrase i + 1, because numbers start at 1.
                EXPECT_NE(recordings[i], wav.samples)
                    << "list " << list + 1 << ": phrases " << i + 1 << " and " << number;
            }
            recordings.push_back(wav.samples);
        }
    }
}

}  // namespace
}  // namespace tandrel
