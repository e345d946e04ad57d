// The demo's tour: opens the demo program's main window on the screen the platform picks (the
// headless one when there is no display) and writes PNG pictures of it, alone and with its File
// menu open, into a folder, the one given or else a new one in the temporary directory, printing
// the paths.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "demo/Main.h"
#include "platform/backend/Backend.h"
#include "platform/core/Exception.h"
#include "platform/gdi/ImageFile.h"
#include "platform/user/Automation.h"
#include "platform/user/Capture.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Screen.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/Application.h"

namespace {

// A window manager shows a window a moment after the program did; a few seconds at most.
constexpr std::uint32_t kShowTimeoutMs = 5000;

// The screen's area as it shows it now, saved as PNG.
void Snapshot(const TRect& bounds, const std::filesystem::path& path) {
  Application->ProcessMessages();
  // A screen has no transparency: the picture is stored without its unused alpha channel.
  Bitmap shot = Desktop::Current().Display().CaptureScreen(bounds);
  shot.SetPixelFormat(pf24bit);
  SavePngFile(shot, path);
  std::printf("%s\n", path.string().c_str());
}

void Snapshot(TCustomForm& form, const std::filesystem::path& path) {
  WaitUntilOnScreen(form.Handle(), kShowTimeoutMs);
  Snapshot(WindowRect(form.Handle()), path);
}

// The form with its first menu dropped down, as Alt and the menu's letter open it: the form stays
// active meanwhile.
void MenuSnapshot(TCustomForm& form, char menuKey, const std::filesystem::path& path) {
  OnNextModalWindow([&](HWND) {
    HWND menu = nullptr;
    for (HWND w = GetTopWindow(nullptr); w && !menu; w = GetWindow(w, GW_HWNDNEXT))
      if (w != form.Handle() && IsWindowVisible(w)) menu = w;
    if (menu) {
      WaitUntilOnScreen(menu, kShowTimeoutMs);
      const TRect a = WindowRect(form.Handle()), b = WindowRect(menu);
      Snapshot({std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom)},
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
    "Opens KelDem32's main window and writes PNG pictures of it, alone and with its File menu\n"
    "open, into FOLDER (by default keldem-tour in the temporary directory), printing the paths.\n";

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
    Snapshot(*MainForm, folder / "keldem32-main.png");
    MenuSnapshot(*MainForm, 'f', folder / "keldem32-menu.png");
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
