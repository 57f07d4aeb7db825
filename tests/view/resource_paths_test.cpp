/*
 * Checks the sound file paths and folders that InitResourcePaths derives from the program folder.
 * They are compared as plain text, so the ".." step must stay in them unresolved. Calling it again
 * on the same object must replace the old paths, not add to them.
 */
#include "view/resource_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace tandrel {
namespace {

// There is no separator at the end; the expected paths show that InitResourcePaths puts one in.
constexpr const char* kProgramFolder = "/opt/lobby/qorv";

TEST(SoundResourcePaths, SoundPathsNameTheSharedMusicFolderInTableOrder) {
    ResourcePaths paths;
    InitResourcePaths(paths, kProgramFolder);
    const std::string music = "/opt/lobby/qorv/../common/music/";
    EXPECT_EQ(paths.SoundPaths[kMusicSound], music + "majiang.wav");
    EXPECT_EQ(paths.SoundPaths[kCardPlayedSound], music + "dapai.wav");
    EXPECT_EQ(paths.SoundPaths[kCardTakenSound], music + "qupai.wav");
    EXPECT_EQ(paths.SoundPaths[kShuffleSound], music + "xipai.wav");
    EXPECT_EQ(paths.SoundPaths[kDiceSound], music + "zhise.wav");
    EXPECT_EQ(paths.SoundPaths[kTickSound], music + "tishi.wav");
    EXPECT_EQ(paths.SoundPaths[kCoinsMovedSound], music + "coin_move.wav");
    // Slot 0 belongs to no sound and stays empty.
    EXPECT_EQ(paths.SoundPaths[0], "");
}

TEST(SoundResourcePaths, FoldersEndInASeparatorSoThatNamesAppendDirectly) {
    ResourcePaths paths;
    InitResourcePaths(paths, kProgramFolder);
    EXPECT_EQ(paths.GameSoundFolder + "win.wav", "/opt/lobby/qorv/../common/qorv/win.wav");
    EXPECT_EQ(paths.CardSoundFolder + "sys010.wav", "/opt/lobby/qorv/../common/pk/sys010.wav");
    EXPECT_EQ(paths.VoiceFolder + "v00001001.wav", "/opt/lobby/qorv/../common/qorv/voice/v00001001.wav");
}

TEST(SoundResourcePaths, ASecondCallReplacesEveryPath) {
    ResourcePaths paths;
    InitResourcePaths(paths, "/first/qorv");
    InitResourcePaths(paths, "/second/qorv");
    // The loop relies on the sound constants being consecutive from kMusicSound to
    // kCoinsMovedSound.
    for (int i = kMusicSound; i <= kCoinsMovedSound; ++i) {
        // With a start position of 0, rfind can match only at the very beginning, so a result of 0
        // means that the path starts with this prefix.
        EXPECT_EQ(paths.SoundPaths[i].rfind("/second/qorv/../common/music/", 0), 0u) << paths.SoundPaths[i];
    }
    EXPECT_EQ(paths.GameSoundFolder, "/second/qorv/../common/qorv/");
    EXPECT_EQ(paths.CardSoundFolder, "/second/qorv/../common/pk/");
    EXPECT_EQ(paths.VoiceFolder, "/second/qorv/../common/qorv/voice/");
}

}  // namespace
}  // namespace tandrel
