#include "ombrix/editor/MacroTextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/vcl/stdctrls/FileCtrl.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& path) {
  throw EInOutError(std::string("Cannot ") + what + " '" + path + "': " + std::strerror(errno));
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

bool ReadMacroBytes(std::istream& in, std::string& bytes) {
  bytes.assign(kMaxMacroFileSize + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes.size() <= kMaxMacroFileSize;
}

std::string ReadMacroTextFile(const std::string& path) {
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail("read", path);
  std::string bytes;
  const bool whole = ReadMacroBytes(file, bytes);
  if (file.bad()) Fail("read", path);
  if (!whole) throw EInOutError("'" + path + "' is too large to hold a macro");
  return MacroTextOf(bytes);
}

void WriteMacroTextFile(const std::string& path, const std::string& macro) {
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) Fail("write", path);
  file << macro;
  file.close();
  if (!file) Fail("write", path);
}
