// The demo's tour: opens the demo program's windows one after another on the screen the platform
// picks (the headless one when there is no display) and writes a PNG picture of each into a
// folder, the one given or else a new one in the temporary directory, printing each path: the
// main window alone and with its File menu open; each category window on each of its pages, the
// About box and each dialog, as the main window's commands open them; then every dialog window in
// English and a sheet of it in all languages.
//
// With --calc KEYS it runs the calculator instead: a modal one on the headless screen, pressed
// key by key, printing the display after each key. --decimal-separator C sets the locale's
// separator for either run.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "demo/Labels.h"
#include "demo/Main.h"
#include "demo/Program.h"
#include "demo/tour/CalcKeys.h"
#include "demo/tour/DialogPictures.h"
#include "demo/tour/Pictures.h"
#include "platform/backend/Backend.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Utf8.h"
#include "platform/user/Automation.h"
#include "platform/user/Capture.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Application.h"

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

// A window the main window's command opens, pictured as the command shows it.
void SaveCommandPicture(void (TMainForm::*command)(TObject*), const std::filesystem::path& path) {
  SavePicture(ModalWindowPicture([command] { (MainForm->*command)(MainForm); }), path);
}

const char* const kUsage =
    "usage: keldem-tour [FOLDER]\n"
    "       keldem-tour --calc KEYS [--decimal-separator C]\n"
    "Opens KelDem32's windows and writes a PNG picture of each into FOLDER (by default\n"
    "keldem-tour in the temporary directory), printing the paths: the main window alone and\n"
    "with its File menu open, each category window on each of its pages, the About box, each\n"
    "dialog as the main window runs it, and every dialog window and a sheet of it in all\n"
    "languages.\n"
    "With --calc, presses the KEYS one after the other on a calculator on the headless screen\n"
    "and prints its display after each (\\b is Backspace, \\n Enter). --decimal-separator sets\n"
    "the locale's decimal separator, one character.\n";

// sysexits: a wrong command line.
constexpr int kUsageError = 64;

struct TourOptions {
  bool help = false;
  std::optional<std::filesystem::path> folder;
  std::optional<std::string> calcKeys;
  std::optional<std::string> decimalSeparator;
};

// A separator that numbers written with it can be read back by.
bool IsSeparator(const std::string& text) {
  std::size_t pos = 0;
  const std::optional<char32_t> c = DecodeUtf8(text, pos);
  return c && pos == text.size() && !(*c >= '0' && *c <= '9') && *c != '+' && *c != '-' && *c != ' ' &&
         *c != 'e' && *c != 'E' && *c >= ' ';
}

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
    } else if (!optionsEnded && (std::strcmp(arg, "--calc") == 0 || std::strcmp(arg, "--decimal-separator") == 0)) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "keldem-tour: %s needs a value\n", arg);
        return std::nullopt;
      }
      const std::string value = argv[++i];
      if (std::strcmp(arg, "--calc") == 0) {
        options.calcKeys = value;
      } else if (IsSeparator(value)) {
        options.decimalSeparator = value;
      } else {
        std::fprintf(stderr, "keldem-tour: the decimal separator is one character, not a digit, sign, blank or e\n");
        return std::nullopt;
      }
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
  if (options.calcKeys && options.folder) {
    std::fprintf(stderr, "keldem-tour: --calc writes no pictures\n");
    return std::nullopt;
  }
  if (options.decimalSeparator && !options.calcKeys) {
    std::fprintf(stderr, "keldem-tour: --decimal-separator goes with --calc\n");
    return std::nullopt;
  }
  return options;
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
  const std::optional<TourOptions> options = ParseOptions(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return kUsageError;
  }
  if (options->help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (options->decimalSeparator) FormatSettings.DecimalSeparator = *options->decimalSeparator;
  try {
    if (options->calcKeys) {
      RunCalculator(*options->calcKeys);
      return 0;
    }
    const std::filesystem::path folder =
        options->folder ? *options->folder : std::filesystem::temp_directory_path() / "keldem-tour";
    std::filesystem::create_directories(folder);
    // The clock shows one moment, so that every run draws the same pictures.
    SetNowSource([] { return EncodeDate(2026, 6, 15) + EncodeTime(10, 30, 0, 0); });
    Desktop desktop(CreateBackend(WithoutDisplay::UseHeadless));
    Application->Initialize();
    Application->SetTitle("Kellib Demo");
    CreateKelDem32Forms();
    MainForm->Show();
    SavePicture(WindowPicture(MainForm->Handle()), folder / "keldem32-main.png");
    MenuPicture(*MainForm, 'f', folder / "keldem32-menu.png");
    for (int page = 0; page < LabelsForm->Notebook->PageCount(); ++page) {
      LabelsForm->Notebook->SetPageIndex(page);
      SaveCommandPicture(&TMainForm::MnuCategoriesLabelsClick,
                         folder / ("keldem32-labels-" + std::to_string(page + 1) + ".png"));
    }
    LabelsForm->Notebook->SetPageIndex(0);
    // Where the tour was started from is no part of the picture: the directory dialog opens on
    // a folder every machine has.
    MainForm->SelDirDialog->SetDirectory("/usr");
    const std::pair<void (TMainForm::*)(TObject*), const char*> commands[] = {
        {&TMainForm::MnuCategoriesButtonsClick, "keldem32-buttons.png"},
        {&TMainForm::MnuCategoriesListBoxesClick, "keldem32-listboxes.png"},
        {&TMainForm::MnuCategoriesPanelsClick, "keldem32-panels.png"},
        {&TMainForm::MnuCategoriesColorGridClick, "keldem32-colorgrid.png"},
        {&TMainForm::MnuCategoriesImagesClick, "keldem32-images.png"},
        {&TMainForm::MnuHelpAboutClick, "keldem32-about.png"},
        {&TMainForm::MnuDialogDirectoryDialogClick, "keldem32-directory.png"},
        {&TMainForm::MnuDialogWarningDialogClick, "keldem32-warning.png"},
        {&TMainForm::MnuDialogInformationDialogClick, "keldem32-info.png"},
        {&TMainForm::MnuDialogStopDialogClick, "keldem32-stop.png"},
        {&TMainForm::MnuDialogPasswordDialogClick, "keldem32-password.png"},
        {&TMainForm::MnuDialogLoginDialogClick, "keldem32-login.png"},
        {&TMainForm::MnuDialogImageViewClick, "keldem32-imageview.png"},
    };
    for (const auto& [command, name] : commands) SaveCommandPicture(command, folder / name);
    // The confirmation alone: its command goes on to report the answer in a message box.
    SavePicture(ModalWindowPicture([] { MainForm->ConfirmDialog->Execute(); }), folder / "keldem32-confirm.png");
    SaveCommandPicture(&TMainForm::MnuDialogCalculatorModalClick, folder / "keldem32-calculator-modal.png");
    // The calculator beside the main window, which stays in the picture with it.
    MainForm->MnuDialogCalculatorClick(MainForm);
    if (TCustomForm* calc = ActiveCustomForm(); calc && calc != MainForm) {
      WaitUntilShown(calc->Handle());
      const TRect a = WindowRect(MainForm->Handle()), b = WindowRect(calc->Handle());
      SavePicture(AreaPicture({std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                               std::max(a.Bottom, b.Bottom)}),
                  folder / "keldem32-calculator.png");
      calc->Close();
    }
    WriteDialogPictures(MainForm, folder);
    DestroyKelDem32Forms();
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "keldem-tour: %s\n", e.Message().c_str());
    return 1;
  } catch (const std::filesystem::filesystem_error& e) {
    std::fprintf(stderr, "keldem-tour: %s\n", e.what());
    return 1;
  }
}
