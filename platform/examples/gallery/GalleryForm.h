#pragma once
// The gallery's one form: every standard control, read from the form's stored design.

#include "platform/vcl/Forms.h"

class TColorGrid;
class TImage;
class TLabel;
class TPanel;

class TGalleryForm : public TForm {
public:
  explicit TGalleryForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Handlers the design binds to.
  void FormClose(TObject* sender, TCloseAction& action);
  void ClockTick(TObject* sender);
  void ColoursChange(TObject* sender);

private:
  void DrawPicture();

  TColorGrid* Colours = nullptr;
  TPanel* Swatch = nullptr;
  TLabel* TimerLabel = nullptr;
  TImage* Picture = nullptr;
  int seconds_ = 0;
};

// Makes every class the gallery's design names known to form files.
void RegisterGalleryClasses();
