#include "ombrix/tools/ombrix-region/MacroFile.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

// All of the stream, or EMacroFileTooLarge once it holds more than the limit.
std::string ReadLimited(std::istream& in, const std::string& what) {
  std::string bytes;
  const bool whole = ReadMacroBytes(in, bytes);
  if (in.bad()) throw EMacroFileError("Cannot read " + what);
  if (!whole)
    throw EMacroFileTooLarge(what + " is larger than " + std::to_string(kMaxMacroFileSize) +
                             " bytes, the most a macro file may hold");
  return bytes;
}

}  // namespace

std::string ReadMacroFile(const std::string& path) {
  if (path == "-") {
    const std::string bytes = ReadLimited(std::cin, "standard input");
    // Standard input is read through the C stream, which keeps a read error to itself.
    if (std::ferror(stdin)) throw EMacroFileError("Cannot read standard input");
    return MacroTextOf(bytes);
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) throw EMacroFileError("Cannot read " + path);
  return MacroTextOf(ReadLimited(file, path));
}
