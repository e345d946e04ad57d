#include "ombrix/tools/ombrix-region/MacroFile.h"

#include <fstream>
#include <iostream>

namespace {

// All of the stream, or EMacroFileTooLarge once it holds more than the limit.
std::string ReadLimited(std::istream& in, const std::string& what) {
  std::string bytes(kMaxMacroFileSize + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) throw EMacroFileError("Cannot read " + what);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > kMaxMacroFileSize)
    throw EMacroFileTooLarge(what + " is larger than " + std::to_string(kMaxMacroFileSize) +
                             " bytes, the most a macro file may hold");
  return bytes;
}

}  // namespace

std::string MacroTextOf(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (start != 0) text += "\r\n";
    text += line;
    start = end + 1;
  }
  return text;
}

std::string ReadMacroFile(const std::string& path) {
  if (path == "-") return MacroTextOf(ReadLimited(std::cin, "standard input"));
  std::ifstream file(path, std::ios::binary);
  if (!file) throw EMacroFileError("Cannot read " + path);
  return MacroTextOf(ReadLimited(file, path));
}
