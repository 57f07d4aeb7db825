// What the chat remembers between one event and the next: the address in the chat box, the send lock, the
// Backspace that erases the address, whether the phrase lists were read, and the fade of each speech bubble.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tandrel {

// The fade of one bubble, counted in ticks of its own timer.
struct BubbleFade {
    std::int16_t FadeClock = 0;
    std::int16_t FadeLevel = 0;
    std::int16_t fadeIn = 0;
    std::int16_t fadeOut = 0;
    std::int16_t showTime = 0;
};

struct ChatState {
    // "你对" + nickname + "说 ：" while an address stands in the chat box; empty otherwise.
    std::u16string AddressPrefix;
    std::uint8_t AddressSeatBit = 0;
    std::u16string TextBeforeAddress;
    // Enter may send a typed line; false for 800 ms after each Enter.
    bool ChatReady = true;
    // A Backspace inside the address: the next change of the box takes the whole address away instead.
    bool PrefixEraseArmed = false;
    std::u16string TextBeforeErase;
    // The phrase lists are read from the phrase file once per run, the first time they are needed.
    bool PhrasesLoaded = false;
    std::array<BubbleFade, 4> bubbles{};
};

}  // namespace tandrel
