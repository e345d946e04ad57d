// The demo's tour: opens the demo program's windows one after another on the screen the platform
// picks (the headless one when there is no display) and writes a PNG picture of each into a
// folder, the one given or else a new one in the temporary directory, printing each path: the
// main window; each category window on each of its pages, the About box and each dialog, as the
// main window's commands open them; then every dialog window in English and a sheet of it in all
// languages.
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "demo/Labels.h"
#include "demo/Main.h"
#include "demo/Program.h"
#include "demo/tour/DialogPictures.h"
#include "demo/tour/Pictures.h"
#include "platform/backend/Backend.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/user/Desktop.h"
#include "platform/vcl/Application.h"

namespace {

// A window the main window's command opens, pictured as the command shows it.
void SaveCommandPicture(void (TMainForm::*command)(TObject*), const std::filesystem::path& path) {
  SavePicture(ModalWindowPicture([command] { (MainForm->*command)(MainForm); }), path);
}

std::filesystem::path OutputFolder(int argc, char** argv) {
  const std::filesystem::path folder =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path() / "keldem-tour";
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::filesystem::path folder = OutputFolder(argc, argv);
    // The clock shows one moment, so that every run draws the same pictures.
    SetNowSource([] { return EncodeDate(2026, 6, 15) + EncodeTime(10, 30, 0, 0); });
    Desktop desktop(CreateBackend());
    Application->Initialize();
    Application->SetTitle("Kellib Demo");
    CreateKelDem32Forms();
    MainForm->Show();
    SavePicture(WindowPicture(MainForm->Handle()), folder / "keldem32-main.png");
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
    WriteDialogPictures(MainForm, folder);
    DestroyKelDem32Forms();
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "keldem-tour: %s\n", e.Message().c_str());
    return 1;
  }
}
