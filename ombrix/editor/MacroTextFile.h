#pragma once
// Macro text files as the region editor saves and loads them. A file holds the macro as it
// stands, without a final line break; reading takes its lines, ending in LF or CR LF, and joins
// them with CR LF, without a break after the last.

#include <istream>
#include <string>

// The lines of the stream joined with CR LF.
std::string MacroTextOf(std::istream& in);
// EInOutError naming the file when it cannot be read or written.
std::string ReadMacroTextFile(const std::string& path);
void WriteMacroTextFile(const std::string& path, const std::string& macro);
