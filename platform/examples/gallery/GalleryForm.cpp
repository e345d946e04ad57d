#include "GalleryForm.h"

#include <string>

#include "platform/core/ClassBuilder.h"
#include "platform/user/Screen.h"
#include "platform/vcl/dialogs/ColorDialog.h"
#include "platform/vcl/dialogs/Dialogs.h"
#include "platform/vcl/dialogs/FileDialogs.h"
#include "platform/vcl/dialogs/FontDialog.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/stdctrls/ColorGrd.h"
#include "platform/vcl/stdctrls/FileCtrl.h"
#include "platform/vcl/stdctrls/Image.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/Panel.h"

const TClassInfo& TGalleryForm::StaticClass() {
  static const TClassInfo info = TClassBuilder<TGalleryForm>("TGalleryForm", TForm::StaticClass())
      .Property("Colours", &TGalleryForm::Colours, FieldSetter(&TGalleryForm::Colours)).Stored(false)
      .Property("Swatch", &TGalleryForm::Swatch, FieldSetter(&TGalleryForm::Swatch)).Stored(false)
      .Property("TimerLabel", &TGalleryForm::TimerLabel, FieldSetter(&TGalleryForm::TimerLabel)).Stored(false)
      .Property("Picture", &TGalleryForm::Picture, FieldSetter(&TGalleryForm::Picture)).Stored(false)
      .Property("Status", &TGalleryForm::Status, FieldSetter(&TGalleryForm::Status)).Stored(false)
      .Property("Dirs", &TGalleryForm::Dirs, FieldSetter(&TGalleryForm::Dirs)).Stored(false)
      .Property("Header", &TGalleryForm::Header, FieldSetter(&TGalleryForm::Header)).Stored(false)
      .Property("FontDlg", &TGalleryForm::FontDlg, FieldSetter(&TGalleryForm::FontDlg)).Stored(false)
      .Property("ColourDlg", &TGalleryForm::ColourDlg, FieldSetter(&TGalleryForm::ColourDlg)).Stored(false)
      .Property("OpenDlg", &TGalleryForm::OpenDlg, FieldSetter(&TGalleryForm::OpenDlg)).Stored(false)
      .Property("SaveDlg", &TGalleryForm::SaveDlg, FieldSetter(&TGalleryForm::SaveDlg)).Stored(false)
      .Method("ClockTick", &TGalleryForm::ClockTick)
      .Method("ColoursChange", &TGalleryForm::ColoursChange)
      .Method("MessageClick", &TGalleryForm::MessageClick)
      .Method("QuestionClick", &TGalleryForm::QuestionClick)
      .Method("FontClick", &TGalleryForm::FontClick)
      .Method("ColourClick", &TGalleryForm::ColourClick)
      .Method("OpenClick", &TGalleryForm::OpenClick)
      .Method("SaveClick", &TGalleryForm::SaveClick)
      .Build();
  return info;
}

void RegisterGalleryClasses() { RegisterClass(TGalleryForm::StaticClass()); }

TGalleryForm::TGalleryForm(TComponent* owner) : TForm(owner) {
  // Must come first: the control pointers start as null, and the steps after it dereference them.
  ReadDesign();
  DrawPicture();
  // Called by hand so that the swatch matches the grid from the start, before any change event.
  ColoursChange(this);
  // A directory every system has, rather than wherever the program was started.
  Dirs->SetDirectory("/usr");
}

void TGalleryForm::ClockTick(TObject*) {
  ++seconds_;
  // The count is raised first, so the first tick shows "Timer: 1 second" and the next "Timer: 2
  // seconds".
  TimerLabel->SetCaption("Timer: " + std::to_string(seconds_) + (seconds_ == 1 ? " second" : " seconds"));
}

void TGalleryForm::ColoursChange(TObject*) {
  Swatch->SetColor(Colours->BackgroundColor());
  Swatch->Font()->SetColor(Colours->ForegroundColor());
}

void TGalleryForm::MessageClick(TObject*) { ShowMessage("A message box, built from the platform's own controls."); }

void TGalleryForm::QuestionClick(TObject*) {
  const int answer = Application->MessageBox("Do you like the classic look?", "Question", MB_YESNO | MB_ICONQUESTION);
  // Every answer other than IDYES takes the second text.
  Status->SetCaption(answer == IDYES ? "You like the classic look." : "You would rather have another look.");
}

void TGalleryForm::FontClick(TObject*) {
  FontDlg->Font()->Assign(Header->Font());
  if (FontDlg->Execute()) Header->SetFont(FontDlg->Font());
}

void TGalleryForm::ColourClick(TObject*) {
  ColourDlg->SetColor(Swatch->Color());
  if (ColourDlg->Execute()) Swatch->SetColor(ColourDlg->Color());
}

void TGalleryForm::OpenClick(TObject*) {
  if (OpenDlg->Execute()) Status->SetCaption("Chosen to open: " + OpenDlg->FileName());
}

void TGalleryForm::SaveClick(TObject*) {
  if (SaveDlg->Execute()) Status->SetCaption("Chosen to save as: " + SaveDlg->FileName());
}

// A picture made by drawing on the image: sky, sun and hills.
void TGalleryForm::DrawPicture() {
  TCanvas& canvas = *Picture->Canvas();
  const int w = Picture->Width(), h = Picture->Height();
  for (int y = 0; y < h; ++y) {
    // The sky gets paler downwards. Green reaches 255 at y = 105, so the ramp fits pictures of up
    // to 106 rows.
    canvas.Pen()->SetColor(RGB(90 + y, 150 + y, 255));
    canvas.MoveTo(0, y);
    canvas.LineTo(w, y);
  }
  canvas.Pen()->SetColor(clOlive);
  canvas.Brush()->SetColor(clYellow);
  canvas.Ellipse(w / 2, 6, w / 2 + 20, 26);
  canvas.Pen()->SetColor(clGreen);
  canvas.Brush()->SetColor(clGreen);
  // The box reaches past the left and bottom edges, so only part of the ellipse shows, as a hill.
  // With w = 200 and h = 100 it is (-100, 58) to (200, 150).
  canvas.Ellipse(-w / 2, h / 2 + 8, w, h + h / 2);
  // Only the brush changes, so the lime hill keeps a green outline. It is drawn last and covers
  // part of the darker one.
  canvas.Brush()->SetColor(clLime);
  canvas.Ellipse(w / 4, h / 2 + 16, w + w / 2, h + h / 2);
}
