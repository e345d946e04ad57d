#pragma once
// The keyboard of the virtual screen: a US layout, so injected keys type what they would type on
// a real US keyboard.

#include <string>

// VK_SHIFT, VK_CONTROL or VK_MENU for either side's key; any other key as it is.
int GenericVirtualKey(int virtualKey);
// The InputModifier bit a (generic) modifier key holds down; 0 for other keys.
unsigned ModifierOfKey(int virtualKey);
// What the key types with the given modifiers, as UTF-8 (control characters included, as the
// window system gives them); empty when it types nothing.
std::string UsLayoutText(int virtualKey, unsigned modifiers);
