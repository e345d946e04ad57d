#include "ombrix/tools/ombrix-region/MacroFile.h"

#include <fstream>
#include <iostream>

#include "ombrix/editor/MacroTextFile.h"

std::string ReadMacroFile(const std::string& path) {
  if (path == "-") return MacroTextOf(std::cin);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw EMacroFileError("Cannot read " + path);
  std::string text = MacroTextOf(file);
  if (file.bad()) throw EMacroFileError("Cannot read " + path);
  return text;
}
