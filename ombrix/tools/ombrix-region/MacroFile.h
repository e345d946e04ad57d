#pragma once
// A macro text file as the region editor loads one: its lines, ending in LF or CR LF, joined
// with CR LF and no break after the last.

#include <filesystem>
#include <istream>
#include <string>

#include "platform/core/Exception.h"

// A file that cannot be read.
class EMacroFileError : public Exception { using Exception::Exception; };

std::string MacroTextOf(std::istream& in);
// "-" is standard input.
std::string ReadMacroFile(const std::string& path);
