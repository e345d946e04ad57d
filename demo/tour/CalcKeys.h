#pragma once
// The tour's calculator run: a modal calculator on the headless screen, pressed key by key as
// its user would, with the display printed after each key.

#include <cstdio>
#include <string>
#include <vector>

class HeadlessBackend;

// The keys of a command-line text, one character each; the two characters "\b" stand for
// Backspace and "\n" for Enter (so do the control characters themselves), "\\" for a backslash.
struct CalcKey {
  std::string typed;    // the character typed, when the key is not one of these:
  int virtualKey = 0;   // VK_BACK or VK_RETURN
};
std::vector<CalcKey> ParseCalcKeys(const std::string& text);

// Presses the keys on the screen's calculator and writes the display after each, one line per
// key, to out; then closes it.
void RunCalcKeys(HeadlessBackend& screen, const std::vector<CalcKey>& keys, std::FILE* out);
