// The launch line as the lobby might write it: the input's UTF-8, each unit it does not decode taken as a
// character of its own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "launch/launch_line.h"
#include "state/launch_parameters.h"
#include "text/gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tandrel;
    static GbkCodec gbk;
    std::u16string line;
    for (std::size_t i = 0; i + 1 < size; i += 2) line.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    LaunchParameters params;
    ParseLaunchLine(line, gbk, params);
    LaunchNumberToInt16(line);
    LaunchNumberToPort(line);
    LeadingValueIsOne(line);
    return 0;
}
