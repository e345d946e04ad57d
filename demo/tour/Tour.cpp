// The demo's tour: opens the demo program's windows one after another on the screen the platform
// picks (the headless one when there is no display) and writes a PNG picture of each into a
// folder, the one given or else a new one in the temporary directory, printing each path: the
// main window alone and with its File menu open, then every dialog window in English and a sheet
// of it in all languages.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "demo/Main.h"
#include "demo/tour/DialogPictures.h"
#include "demo/tour/Pictures.h"
#include "platform/backend/Backend.h"
#include "platform/core/Exception.h"
#include "platform/user/Automation.h"
#include "platform/user/Capture.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/Application.h"

namespace {

// The form with its first menu dropped down, as Alt and the menu's letter open it: the form stays
// active meanwhile.
void MenuPicture(TCustomForm& form, char menuKey, const std::filesystem::path& path) {
  OnNextModalWindow([&](HWND) {
    HWND menu = nullptr;
    for (HWND w = GetTopWindow(nullptr); w && !menu; w = GetWindow(w, GW_HWNDNEXT))
      if (w != form.Handle() && IsWindowVisible(w)) menu = w;
    if (menu) {
      WaitUntilShown(menu);
      const TRect a = WindowRect(form.Handle()), b = WindowRect(menu);
      SavePicture(AreaPicture({std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                               std::max(a.Bottom, b.Bottom)}),
                  path);
    }
    // Taking the mouse away ends the menu at its next message.
    ReleaseCapture();
    PostMessage(form.Handle(), WM_NULL, 0, 0);
  });
  SendMessage(form.Handle(), WM_SYSCOMMAND, SC_KEYMENU, menuKey);
  OnNextModalWindow(nullptr);
}

const char* const kUsage =
    "usage: keldem-tour [FOLDER]\n"
    "Opens KelDem32's windows and writes a PNG picture of each into FOLDER (by default\n"
    "keldem-tour in the temporary directory), printing the paths: the main window alone and\n"
    "with its File menu open, every dialog window and a sheet of it in all languages.\n";

// sysexits: a wrong command line.
constexpr int kUsageError = 64;

struct TourOptions {
  bool help = false;
  std::optional<std::filesystem::path> folder;
};

// None when the command line is wrong. "--" ends the options, for a folder named like one.
std::optional<TourOptions> ParseOptions(int argc, char** argv) {
  TourOptions options;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!optionsEnded && std::strcmp(arg, "--") == 0) {
      optionsEnded = true;
    } else if (!optionsEnded && (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)) {
      options.help = true;
    } else if (!optionsEnded && arg[0] == '-') {
      std::fprintf(stderr, "keldem-tour: unknown option %s\n", arg);
      return std::nullopt;
    } else if (options.folder) {
      std::fprintf(stderr, "keldem-tour: more than one folder\n");
      return std::nullopt;
    } else {
      options.folder = arg;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<TourOptions> options = ParseOptions(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return kUsageError;
  }
  if (options->help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  try {
    const std::filesystem::path folder =
        options->folder ? *options->folder : std::filesystem::temp_directory_path() / "keldem-tour";
    std::filesystem::create_directories(folder);
    Desktop desktop(CreateBackend(WithoutDisplay::UseHeadless));
    Application->Initialize();
    Application->SetTitle("Kellib Demo");
    Application->CreateForm(MainForm);
    MainForm->Show();
    SavePicture(WindowPicture(MainForm->Handle()), folder / "keldem32-main.png");
    MenuPicture(*MainForm, 'f', folder / "keldem32-menu.png");
    WriteDialogPictures(MainForm, folder);
    Application->DestroyComponents();
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "keldem-tour: %s\n", e.Message().c_str());
    return 1;
  } catch (const std::filesystem::filesystem_error& e) {
    std::fprintf(stderr, "keldem-tour: %s\n", e.what());
    return 1;
  }
}
