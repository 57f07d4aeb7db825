// A sequence of incoming frames through the dispatcher of a seated table: the input is cut into 272-byte frames,
// each handed on as the pump would, with the virtual clock running a tick between them.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "launch/frame_dispatch.h"
#include "seated_table.h"
#include "wire/frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tandrel;
    fuzz::SeatedTable table;
    for (std::size_t at = 0; at + kFrameSize <= size && !table.client->Ended(); at += kFrameSize) {
        Frame frame;
        std::copy_n(data + at, kFrameSize, frame.begin());
        DispatchFrame(*table.client, frame);
        table.fake.time.Advance(50);
    }
    return 0;
}
