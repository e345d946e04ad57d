// The demo's tour: opens the demo program's windows one after another on the screen the platform
// picks (the headless one when there is no display) and writes a PNG picture of each into a
// folder, the one given or else a new one in the temporary directory, printing each path: the
// main window, then every dialog window in English and a sheet of it in all languages.
//
// With --calc KEYS it runs the calculator instead: a modal one on the headless screen, pressed
// key by key, printing the display after each key. --decimal-separator C sets the locale's
// separator for either run.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "demo/Main.h"
#include "demo/tour/CalcKeys.h"
#include "demo/tour/DialogPictures.h"
#include "demo/tour/Pictures.h"
#include "platform/backend/Backend.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Utf8.h"
#include "platform/user/Desktop.h"
#include "platform/vcl/Application.h"

namespace {

constexpr int kUsageError = 64;

struct Options {
  std::optional<std::filesystem::path> folder;
  std::optional<std::string> calcKeys;
  std::optional<std::string> decimalSeparator;
};

struct UsageError {
  std::string message;
};

// A separator that numbers written with it can be read back by.
bool IsSeparator(const std::string& text) {
  std::size_t pos = 0;
  const std::optional<char32_t> c = DecodeUtf8(text, pos);
  return c && pos == text.size() && !(*c >= '0' && *c <= '9') && *c != '+' && *c != '-' && *c != ' ' &&
         *c != 'e' && *c != 'E' && *c >= ' ';
}

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError{arg + " needs a value"};
      return argv[++i];
    };
    if (arg == "--calc") {
      options.calcKeys = value();
    } else if (arg == "--decimal-separator") {
      options.decimalSeparator = value();
      if (!IsSeparator(*options.decimalSeparator))
        throw UsageError{"the decimal separator is one character, not a digit, sign, blank or e"};
    } else if (arg.starts_with("-")) {
      throw UsageError{"unknown option " + arg};
    } else if (!options.folder) {
      options.folder = arg;
    } else {
      throw UsageError{"more than one folder"};
    }
  }
  if (options.calcKeys && options.folder) throw UsageError{"--calc writes no pictures"};
  return options;
}

void WritePictures(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  Desktop desktop(CreateBackend());
  Application->Initialize();
  Application->SetTitle("Kellib Demo");
  Application->CreateForm(MainForm);
  MainForm->Show();
  SavePicture(WindowPicture(MainForm->Handle()), folder / "keldem32-main.png");
  WriteDialogPictures(MainForm, folder);
  Application->DestroyComponents();
}

void RunCalculator(const std::string& keys) {
  auto owned = std::make_unique<HeadlessBackend>();
  HeadlessBackend& screen = *owned;
  Desktop desktop(std::move(owned));
  Application->Initialize();
  RunCalcKeys(screen, ParseCalcKeys(keys), stdout);
  Application->DestroyComponents();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ReadOptions(argc, argv);
    if (options.decimalSeparator) FormatSettings.DecimalSeparator = *options.decimalSeparator;
    if (options.calcKeys) RunCalculator(*options.calcKeys);
    else WritePictures(options.folder.value_or(std::filesystem::temp_directory_path() / "keldem-tour"));
    return 0;
  } catch (const UsageError& e) {
    std::fprintf(stderr, "keldem-tour: %s\nusage: keldem-tour [FOLDER]\n"
                         "       keldem-tour --calc KEYS [--decimal-separator C]\n", e.message.c_str());
    return kUsageError;
  } catch (const Exception& e) {
    std::fprintf(stderr, "keldem-tour: %s\n", e.Message().c_str());
    return 1;
  }
}
