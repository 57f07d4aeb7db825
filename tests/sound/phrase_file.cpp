/*
 * Reads chat.ini in the program folder into two phrase lists, one per section. The count under num
 * decides how many numbered keys are read, and they are appended in order, so key 1 lands at index
 * 0.
 */
#include "sound/phrase_file.h"

#include <string>

#include "records/ini_file.h"

namespace tandrel {

PhraseLists ReadPhraseLists(const std::filesystem::path& programFolder, GbkCodec& gbk) {
    const IniFile file((programFolder / "chat.ini").string(), gbk);
    PhraseLists phrases;
    const std::u16string sections[2] = {u"Phrase1", u"Phrase2"};
    for (int list = 0; list < 2; ++list) {
        const std::u16string count = file.GetIniKey(sections[list], u"num");
        // std::stoi throws on an empty string, so an empty num is taken as 0 and gives an empty
        // list.
        const int num = count.empty() ? 0 : std::stoi(std::string(count.begin(), count.end()));
        for (int key = 1; key <= num; ++key) {
            const std::string digits = std::to_string(key);
            phrases.lists[list].push_back(file.GetIniKey(sections[list], std::u16string(digits.begin(), digits.end())));
        }
    }
    return phrases;
}

}  // namespace tandrel
