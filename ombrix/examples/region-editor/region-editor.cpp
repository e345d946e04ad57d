// The design-time region editor on its own: it edits the macro of a form region (from FILE, or
// a sample of nested blocks) with a text region named Logo on the form, and prints the macro
// when closed with OK. Given --screenshots FOLDER it writes pictures of the editor and of each
// parameter dialog instead and prints their paths.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "ombrix/editor/MacroTextFile.h"
#include "ombrix/editor/RDExtRgn.h"
#include "ombrix/editor/RDOp.h"
#include "ombrix/editor/RDPoly.h"
#include "ombrix/editor/RDRect.h"
#include "ombrix/editor/RDRound.h"
#include "ombrix/editor/RgnEdit.h"
#include "ombrix/editor/RgnPreview.h"
#include "ombrix/macro/TextExternalRegion.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/gdi/ImageFile.h"
#include "platform/user/Desktop.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/GroupBox.h"

namespace {

const char* const kSample =
    "U0,0,W,H,20,20\r\nD\r\n{\r\nE(W/2)-30,C+10,(W/2)+30,C+70\r\nA\r\n{\r\nR0,0,W/2,H\r\nO\r\n"
    "L0,H,W,H-40,W/2,H\r\n}\r\n}\r\nX\r\nTCB(W/2),H-10,Logo";

// Waits until a display has shown what was mapped, then captures the rectangle.
Bitmap Capture(Backend& display, const TRect& area) {
  const bool headless = dynamic_cast<HeadlessBackend*>(&display) != nullptr;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(headless ? 0 : 500);
  do {
    Application->ProcessMessages();
    if (!headless) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < until);
  Bitmap picture = display.CaptureScreen(area);
  picture.SetPixelFormat(pf24bit);  // the fourth byte of a capture is no alpha
  return picture;
}

void Save(Backend& display, const TRect& area, const std::filesystem::path& file) {
  SavePngFile(Capture(display, area), file);
  std::printf("%s\n", file.string().c_str());
}

TRect Union(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// Each parameter dialog, filled as for editing a line of the sample, shown over the editor.
void PictureDialogs(Backend& display, TRgnEditDlg& editor, const std::filesystem::path& folder) {
  auto show = [&](TForm& dialog, const char* name) {
    dialog.Show();
    Save(display, dialog.BoundsRect(), folder / (std::string(name) + ".png"));
    delete &dialog;
  };
  auto& rect = *new TRectEditDlg(&editor);
  rect.SetCaption("Ellipse");
  rect.EditL->SetText("(W/2)-30");
  rect.EditT->SetText("C+10");
  rect.EditR->SetText("(W/2)+30");
  rect.EditB->SetText("C+70");
  show(rect, "rgnedit-rectangle");

  auto& round = *new TRoundEditDlg(&editor);
  for (auto [edit, text] : {std::pair{round.EditL, "0"}, std::pair{round.EditT, "0"}, std::pair{round.EditR, "W"},
                            std::pair{round.EditB, "H"}, std::pair{round.EditW, "20"}, std::pair{round.EditH, "20"}})
    edit->SetText(text);
  show(round, "rgnedit-roundrect");

  auto& poly = *new TPolyEditDlg(&editor);
  for (const char* point : {"0,H", "W,H-40", "W/2,H"}) poly.ListBox->Items()->Insert(poly.ListBox->Items()->Count() - 1, point);
  poly.ListBox->SetItemIndex(1);
  show(poly, "rgnedit-polygon");

  auto& op = *new TOpEditDlg(&editor);
  op.RGroupOp->SetItemIndex(3);
  show(op, "rgnedit-operation");

  auto& ext = *new TExtRgnEditDlg(&editor);
  ext.CBoxR->Items()->Assign(editor.ExtRgnNames());
  ext.RGroupH->SetItemIndex(2);
  ext.RGroupV->SetItemIndex(1);
  ext.EditX->SetText("(W/2)");
  ext.EditY->SetText("H-10");
  ext.CBoxR->SetText("Logo");
  show(ext, "rgnedit-external");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::filesystem::path folder;
    std::string macro = kSample;
    if (argc == 3 && std::string(argv[1]) == "--screenshots") {
      folder = argv[2];
      std::filesystem::create_directories(folder);
    } else if (argc == 2) {
      macro = ReadMacroTextFile(argv[1]);
    } else if (argc != 1) {
      std::fprintf(stderr, "usage: region-editor [FILE | --screenshots FOLDER]\n");
      return 64;
    }
    // Pictures can be taken on the headless screen; editing needs a display someone can see.
    std::unique_ptr<Backend> backend =
        CreateBackend(folder.empty() ? WithoutDisplay::Refuse : WithoutDisplay::UseHeadless);
    Backend& display = *backend;
    Desktop desktop(std::move(backend));

    // The form being shaped: 300 by 220 with a caption, the logo on it.
    std::unique_ptr<TForm> form(TCustomForm::CreateNew<TForm>(nullptr));
    form->SetBounds(0, 0, 300, 220);
    auto* logo = new TTextExtRgn(form.get());
    logo->SetName("Logo");
    logo->Font()->SetName("Arial");
    logo->Font()->SetHeight(-28);
    logo->SetText("Logo");
    auto* region = new TFormRegion(form.get());
    region->SetName("FormRegion1");

    TStringList names;
    names.Add("Logo");
    std::unique_ptr<TRgnEditDlg> editor(new TRgnEditDlg(Application));
    editor->SetCaption("FormRegion1.Region");
    editor->SetExtRgnNames(&names);
    editor->Preview->SetHost(region->Coordinator(), region->Name());
    editor->SetRgnString(macro);

    if (!folder.empty()) {
      editor->LBox->SetItemIndex(4);
      editor->Show();
      Save(display, Union(editor->BoundsRect(), editor->Preview->BoundsRect()), folder / "rgnedit.png");
      PictureDialogs(display, *editor, folder);
      return 0;
    }
    if (editor->ShowModal() == mrOk) std::cout << editor->GetRgnString() << '\n';
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "region-editor: %s\n", e.Message().c_str());
    return 1;
  }
}
