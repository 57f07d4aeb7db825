/*
 * Joins one common prefix to seven file names and three folder names, without looking at the disk.
 */
#include "view/resource_paths.h"

#include <cstddef>

namespace tandrel {
namespace {

// The files of SoundPaths entries 1..7, in entry order.
constexpr std::array<const char*, 7> kSoundFiles = {"majiang.wav", "dapai.wav", "qupai.wav",    "xipai.wav",
                                                    "zhise.wav",   "tishi.wav", "coin_move.wav"};

}  // namespace

void InitResourcePaths(ResourcePaths& paths, const std::string& programFolder) {
    const std::string common = programFolder + "/../common/";
    paths.SoundPaths[0].clear();
    for (std::size_t i = 0; i < kSoundFiles.size(); ++i) {
        // Files count from 0 and entries from 1: "dapai.wav" at i = 1 goes to entry 2, which is
        // kCardPlayedSound.
        paths.SoundPaths[i + 1] = common + "music/" + kSoundFiles[i];
    }
    paths.GameSoundFolder = common + "qorv/";
    paths.CardSoundFolder = common + "pk/";
    paths.VoiceFolder = common + "qorv/voice/";
}

}  // namespace tandrel
