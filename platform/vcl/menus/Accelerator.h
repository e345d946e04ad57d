#pragma once
// The accelerator of a caption: the character after a single "&" ("&&" is a plain ampersand).
// Letters are compared without case, so Alt+f and Alt+F both reach "&File".

#include <string_view>

// The caption's accelerator, upper-cased when ASCII; 0 when it has none.
char32_t AcceleratorOf(std::string_view caption);
// Whether a typed character is the caption's accelerator.
bool IsAccel(char32_t typed, std::string_view caption);
