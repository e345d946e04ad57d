/*
 * Reads macro text line by line and rebuilds it with uniform line breaks, from standard input or a
 * file opened in binary mode.
 */
#include "ombrix/tools/ombrix-region/MacroFile.h"

#include <fstream>
#include <iostream>
#include <sstream>

std::string MacroTextOf(std::istream& in) {
  std::string text, line;
  bool first = true;
  // A break that ends the input adds no line: "a\n\n" becomes "a\r\n".
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!first) text += "\r\n";
    text += line;
    first = false;
  }
  return text;
}

std::string ReadMacroFile(const std::string& path) {
  if (path == "-") return MacroTextOf(std::cin);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw EMacroFileError("Cannot read " + path);
  std::string text = MacroTextOf(file);
  if (file.bad()) throw EMacroFileError("Cannot read " + path);
  return text;
}
