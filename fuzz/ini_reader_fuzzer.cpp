// The INI reader over any file: the input is the file, read for a few names, then written to and read again.
#include <cstddef>
#include <cstdint>

#include "records/ini_file.h"
#include "temp_folder.h"
#include "text/gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tandrel;
    static GbkCodec gbk;
    static fuzz::TempFolder folder;
    IniFile file(folder.Write("fuzz.ini", {data, size}), gbk);
    for (const char16_t* section : {u"Operator", u"Phrase1", u"juNum:1", u""}) {
        for (const char16_t* key : {u"num", u"1", u"name( 0 )", u"WelcomeAddressA", u""}) {
            file.ReadString(section, key, u"-");
            file.GetIniKey(section, key);
        }
    }
    file.WriteString(u"juNum:1", u"count( 4 )", u"+250");
    file.GetIniKey(u"juNum:1", u"count( 4 )");
    file.DelIniKey(u"Phrase1", u"1");
    file.DelIniSec(u"Operator");
    return 0;
}
