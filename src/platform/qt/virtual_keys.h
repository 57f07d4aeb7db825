// Qt key codes to the Windows virtual-key codes the core's key handlers are written against.
#pragma once

namespace tandrel {

// The virtual-key code of a Qt key, or 0 for a key without one. Shifted symbols give their key's code (on a US
// layout), since a virtual key names the key, not the character; keypad digits and operators have their own.
int VirtualKeyOf(int qtKey, bool keypad);

}  // namespace tandrel
