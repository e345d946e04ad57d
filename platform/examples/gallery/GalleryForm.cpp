#include "GalleryForm.h"

#include <string>

#include "platform/core/ClassBuilder.h"
#include "platform/user/MessageQueue.h"
#include "platform/vcl/Bevel.h"
#include "platform/vcl/CheckLst.h"
#include "platform/vcl/ColorGrd.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/StdButtonClasses.h"
#include "platform/vcl/TabNotBk.h"
#include "platform/vcl/Timer.h"

const TClassInfo& TGalleryForm::StaticClass() {
  static const TClassInfo info = TClassBuilder<TGalleryForm>("TGalleryForm", TForm::StaticClass())
      .Property("Colours", &TGalleryForm::Colours, FieldSetter(&TGalleryForm::Colours)).Stored(false)
      .Property("Swatch", &TGalleryForm::Swatch, FieldSetter(&TGalleryForm::Swatch)).Stored(false)
      .Property("TimerLabel", &TGalleryForm::TimerLabel, FieldSetter(&TGalleryForm::TimerLabel)).Stored(false)
      .Property("Picture", &TGalleryForm::Picture, FieldSetter(&TGalleryForm::Picture)).Stored(false)
      .Method("FormClose", &TGalleryForm::FormClose)
      .Method("ClockTick", &TGalleryForm::ClockTick)
      .Method("ColoursChange", &TGalleryForm::ColoursChange)
      .Build();
  return info;
}

void RegisterGalleryClasses() {
  RegisterFormClasses();
  RegisterStdButtonClasses();
  RegisterEditClasses();
  RegisterListBoxClasses();
  RegisterCheckListBoxClasses();
  RegisterPanelClasses();
  RegisterBevelClass();
  RegisterImageClass();
  RegisterTimerClass();
  RegisterTabbedNotebookClasses();
  RegisterColorGridClass();
  RegisterClass(TGalleryForm::StaticClass());
}

TGalleryForm::TGalleryForm(TComponent* owner) : TForm(owner) {
  ReadDesign();
  DrawPicture();
  ColoursChange(this);
}

void TGalleryForm::FormClose(TObject*, TCloseAction&) { PostQuitMessage(0); }

void TGalleryForm::ClockTick(TObject*) {
  ++seconds_;
  TimerLabel->SetCaption("Timer: " + std::to_string(seconds_) + (seconds_ == 1 ? " second" : " seconds"));
}

void TGalleryForm::ColoursChange(TObject*) {
  Swatch->SetColor(Colours->BackgroundColor());
  Swatch->Font()->SetColor(Colours->ForegroundColor());
}

// A picture made by drawing on the image: sky, sun and hills.
void TGalleryForm::DrawPicture() {
  TCanvas& canvas = *Picture->Canvas();
  const int w = Picture->Width(), h = Picture->Height();
  for (int y = 0; y < h; ++y) {
    canvas.Pen()->SetColor(RGB(90 + y, 150 + y, 255));
    canvas.MoveTo(0, y);
    canvas.LineTo(w, y);
  }
  canvas.Pen()->SetColor(clOlive);
  canvas.Brush()->SetColor(clYellow);
  canvas.Ellipse(w / 2, 6, w / 2 + 20, 26);
  canvas.Pen()->SetColor(clGreen);
  canvas.Brush()->SetColor(clGreen);
  canvas.Ellipse(-w / 2, h / 2 + 8, w, h + h / 2);
  canvas.Brush()->SetColor(clLime);
  canvas.Ellipse(w / 4, h / 2 + 16, w + w / 2, h + h / 2);
}
