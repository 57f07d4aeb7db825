// The two phrase lists as the client reads them from the phrase file in the program folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "text/gbk.h"

namespace tandrel {

struct PhraseLists {
    std::vector<std::u16string> lists[2];
};

// Reads "num" and the keys 1..num of the sections Phrase1 and Phrase2 with the client's INI reader.
PhraseLists ReadPhraseLists(const std::filesystem::path& programFolder, GbkCodec& gbk);

}  // namespace tandrel
