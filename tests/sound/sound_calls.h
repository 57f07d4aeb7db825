// Short ways to read what the table asked of the fake sound: the files it loaded on the effect channel, by name.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fake/fake_sound.h"

namespace tandrel {

// The file name without its folders.
inline std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The names of the files loaded on the effect channel since the calls were last cleared, oldest first.
inline std::vector<std::string> EffectFiles(const FakeSound& sound) {
    std::vector<std::string> files;
    for (const FakeSound::Call& call : sound.Calls()) {
        if (call.op == FakeSound::Op::Load && call.channel == kEffectChannel) files.push_back(FileNameOf(call.path));
    }
    return files;
}

inline long CountOf(const std::vector<std::string>& files, const std::string& name) {
    return std::count(files.begin(), files.end(), name);
}

inline std::vector<FakeSound::Op> Ops(const FakeSound& sound) {
    std::vector<FakeSound::Op> ops;
    for (const FakeSound::Call& call : sound.Calls()) ops.push_back(call.op);
    return ops;
}

}  // namespace tandrel
