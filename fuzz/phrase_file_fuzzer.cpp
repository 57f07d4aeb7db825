// The phrase file beside the program, read the way the phrase lists read it: the count of each list, then each
// phrase by its number.
#include <cstddef>
#include <cstdint>
#include <string>

#include "records/ini_file.h"
#include "temp_folder.h"
#include "text/gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tandrel;
    static GbkCodec gbk;
    static fuzz::TempFolder folder;
    const IniFile file(folder.Write("chat.ini", {data, size}), gbk);
    for (const char16_t* section : {u"Phrase1", u"Phrase2"}) {
        const std::u16string count = file.GetIniKey(section, u"num");
        int phrases = 0;
        for (char16_t c : count) {
            if (c < u'0' || c > u'9' || phrases > 100) break;
            phrases = phrases * 10 + (c - u'0');
        }
        for (int i = 1; i <= phrases && i <= 100; ++i) {
            const std::string number = std::to_string(i);
            file.GetIniKey(section, std::u16string(number.begin(), number.end()));
        }
    }
    return 0;
}
