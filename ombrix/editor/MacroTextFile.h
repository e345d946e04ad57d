#pragma once
// Macro text files as the region editor saves and loads them. A file holds the macro as it
// stands, without a final line break; reading takes its lines, ending in LF or CR LF, and joins
// them with CR LF, without a break after the last.

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

// A macro is a short text: a file larger than this holds no macro of a window.
constexpr std::size_t kMaxMacroFileSize = std::size_t{1} << 20;

// The lines of the bytes joined with CR LF.
std::string MacroTextOf(std::string_view bytes);
// Reads the stream into bytes, at most kMaxMacroFileSize of them; false when it holds more
// (nothing beyond one byte over the limit is read).
bool ReadMacroBytes(std::istream& in, std::string& bytes);
// EInOutError naming the file when it cannot be read or written, or is too large to hold a macro.
std::string ReadMacroTextFile(const std::string& path);
void WriteMacroTextFile(const std::string& path, const std::string& macro);
