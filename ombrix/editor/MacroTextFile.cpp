#include "ombrix/editor/MacroTextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/vcl/FileCtrl.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& path) {
  throw EInOutError(std::string("Cannot ") + what + " '" + path + "': " + std::strerror(errno));
}

}  // namespace

std::string MacroTextOf(std::istream& in) {
  std::string text, line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!first) text += "\r\n";
    text += line;
    first = false;
  }
  return text;
}

std::string ReadMacroTextFile(const std::string& path) {
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail("read", path);
  std::string text = MacroTextOf(file);
  if (file.bad()) Fail("read", path);
  return text;
}

void WriteMacroTextFile(const std::string& path, const std::string& macro) {
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) Fail("write", path);
  file << macro;
  file.close();
  if (!file) Fail("write", path);
}
