#pragma once
// A macro text file as the region editor loads one (ombrix/editor/MacroTextFile.h), or standard
// input.

#include <string>

#include "ombrix/editor/MacroTextFile.h"
#include "platform/core/Exception.h"

// A file that cannot be read.
class EMacroFileError : public Exception { using Exception::Exception; };
// A file larger than kMaxMacroFileSize; nothing beyond that size is read.
class EMacroFileTooLarge : public Exception { using Exception::Exception; };

// "-" is standard input.
std::string ReadMacroFile(const std::string& path);
