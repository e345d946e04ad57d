#include "ombrix/tools/ombrix-region/ToolOptions.h"

#include <charconv>
#include <string_view>

const char* const kToolUsage =
    "usage: ombrix-region [options] FILE\n"
    "Evaluates the region macro in FILE (- for standard input) and prints the region:\n"
    "\"none\", or \"rects N\" and N lines \"left top right bottom\".\n"
    "  --size WxH               outer size of the window (400x300)\n"
    "  --client X,Y,WxH         client rectangle in window coordinates\n"
    "                           (the one the window's frame leaves)\n"
    "  --border STYLE           bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow or\n"
    "                           bsSizeToolWin (bsSizeable)\n"
    "  --design                 evaluate as while the form is being designed\n"
    "  --name NAME              the owner name in messages (FormRegion1)\n"
    "  --png FILE               also write a picture of the region over the window\n"
    "  --macro-region NAME=FILE an external region made from the macro in FILE\n"
    "Files hold at most 1 MiB.\n"
    "Exit status: 0 done, 2 a fault in the macro, 3 a macro that needs more work than a window's\n"
    "shape can (the translation stops at its limit), 64 a wrong command line, 65 a file larger\n"
    "than 1 MiB, 66 an unreadable file, 73 a picture that cannot be written.\n";

namespace {

// Window sides beyond this are no window a screen shows.
constexpr int kMaxSide = 32767;

int Integer(std::string_view text, std::string_view what) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end is checked too: in "30x" it
  // reads 30 and leaves the x. It takes a minus sign but no plus sign or leading space.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw EUsageError("not a number in " + std::string(what) + ": " + std::string(text));
  return value;
}

TSize Size(std::string_view text, std::string_view what) {
  // Splitting at the first x leaves a second one in the height, where "4x30x" fails as "30x".
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) throw EUsageError(std::string(what) + " wants WxH: " + std::string(text));
  const TSize size{Integer(text.substr(0, x), what), Integer(text.substr(x + 1), what)};
  if (size.cx < 0 || size.cy < 0 || size.cx > kMaxSide || size.cy > kMaxSide)
    throw EUsageError(std::string(what) + " out of range (0 to " + std::to_string(kMaxSide) + "): " + std::string(text));
  return size;
}

TRect Client(std::string_view text) {
  // Without a first comma, first + 1 wraps to 0 and the second search starts at the beginning, so
  // both results are tested afterwards. "10,30,50x40" has its commas at 2 and 5 and gives the
  // rectangle 10,30 to 60,70.
  const std::size_t first = text.find(','), second = text.find(',', first + 1);
  if (first == std::string_view::npos || second == std::string_view::npos)
    throw EUsageError("--client wants X,Y,WxH: " + std::string(text));
  const int x = Integer(text.substr(0, first), "--client");
  const int y = Integer(text.substr(first + 1, second - first - 1), "--client");
  const TSize size = Size(text.substr(second + 1), "--client");
  // The corner may be negative, unlike a side. With both limits the far edge is at most 65534,
  // which fits an int.
  if (x < -kMaxSide || x > kMaxSide || y < -kMaxSide || y > kMaxSide)
    throw EUsageError("--client out of range: " + std::string(text));
  return Bounds(x, y, size.cx, size.cy);
}

}  // namespace

TToolOptions ParseToolOptions(int argc, const char* const* argv) {
  TToolOptions options;
  bool haveFile = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Parsing goes on after this, so a later mistake is still raised.
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--design") {
      options.window.designing = true;
      continue;
    }
    // A lone "-" falls through to the macro file, as does an argument with a single dash other
    // than -h.
    if (arg.size() > 2 && arg.substr(0, 2) == "--") {
      // --option VALUE or --option=VALUE
      std::string_view option = arg, value;
      // The first = ends the option name, so "--macro-region=LOGO=logo.txt" keeps LOGO=logo.txt as
      // its value.
      if (const std::size_t eq = arg.find('='); eq != std::string_view::npos) {
        option = arg.substr(0, eq);
        value = arg.substr(eq + 1);
      } else if (i + 1 < argc) {
        // Taken even with a leading dash: "--size -4x30" gets as far as the range check.
        value = argv[++i];
      } else {
        throw EUsageError(std::string(arg) + " wants a value");
      }
      if (option == "--size") {
        options.window.size = Size(value, "--size");
      } else if (option == "--client") {
        options.window.client = Client(value);
      } else if (option == "--border") {
        const std::optional<TFormBorderStyle> style = BorderStyleNamed(value);
        if (!style) throw EUsageError("unknown border style: " + std::string(value));
        options.window.border = *style;
      } else if (option == "--name") {
        options.name = value;
      } else if (option == "--png") {
        if (value.empty()) throw EUsageError("--png wants a file");
        options.png = value;
      } else if (option == "--macro-region") {
        const std::size_t eq = value.find('=');
        if (eq == std::string_view::npos || eq == 0 || eq + 1 == value.size())
          throw EUsageError("--macro-region wants NAME=FILE: " + std::string(value));
        options.macroRegions.emplace_back(value.substr(0, eq), value.substr(eq + 1));
      } else {
        throw EUsageError("unknown option " + std::string(option));
      }
      continue;
    }
    if (haveFile) throw EUsageError("more than one macro file: " + std::string(arg));
    options.macroFile = arg;
    haveFile = true;
  }
  if (!haveFile && !options.help) throw EUsageError("no macro file (- for standard input)");
  return options;
}
