#pragma once
// A macro text file as the region editor loads one: its lines, ending in LF or CR LF, joined
// with CR LF and no break after the last.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Exception.h"

// A macro is a short text: a file larger than this holds no macro of a window.
constexpr std::size_t kMaxMacroFileSize = std::size_t{1} << 20;

// A file that cannot be read.
class EMacroFileError : public Exception { using Exception::Exception; };
// A file larger than kMaxMacroFileSize; nothing beyond that size is read.
class EMacroFileTooLarge : public Exception { using Exception::Exception; };

std::string MacroTextOf(std::string_view bytes);
// "-" is standard input.
std::string ReadMacroFile(const std::string& path);
