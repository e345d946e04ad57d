#pragma once
// The arithmetic of macro parameters: signed 32-bit integers with wrapping +, - and *, division
// truncating toward zero, unary minus, parentheses, and the anchor letters of the form.

#include <cstdint>
#include <string_view>

// A value cut to 32 bits, as the arithmetic of a 32-bit machine wraps it.
inline int Wrap32(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); }

// The values of the anchor letters for one translation.
struct TAnchorValues {
  int X = 0, R = 0, C = 0, B = 0, Y = 0, W = 0, H = 0;
};

// Reads one expression from the start of the piece and ignores what follows it. Raises
// TMacroFault with a position counted from 1 within the piece, or TMacroAbsorbed for a division
// by zero or a quotient outside 32 bits.
int EvaluateExpression(std::string_view piece, const TAnchorValues& anchors);
