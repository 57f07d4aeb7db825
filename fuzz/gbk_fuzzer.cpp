// GBK decoding of any bytes, and the text it gives encoded back: every byte sequence decodes, and every decoded
// text encodes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "text/gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tandrel;
    static GbkCodec gbk;
    const std::u16string text = gbk.GbkToText(std::span<const std::uint8_t>(data, size));
    gbk.TextToGbk(text);
    for (std::size_t i = 0; i + 1 < size; i += 2) gbk.CharOfPair(data[i], data[i + 1]);
    return 0;
}
