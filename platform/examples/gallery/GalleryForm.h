#pragma once
// The gallery's one form: every standard control, read from the form's stored design.

#include "platform/vcl/Forms.h"

class TColorGrid;
class TDirectoryListBox;
class TImage;
class TLabel;
class TPanel;

class TGalleryForm : public TForm {
public:
  explicit TGalleryForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Handlers the design binds to.
  void ClockTick(TObject* sender);
  void ColoursChange(TObject* sender);
  void MessageClick(TObject* sender);
  void QuestionClick(TObject* sender);

private:
  void DrawPicture();

  TColorGrid* Colours = nullptr;
  TPanel* Swatch = nullptr;
  TLabel* TimerLabel = nullptr;
  TImage* Picture = nullptr;
  TPanel* Status = nullptr;
  TDirectoryListBox* Dirs = nullptr;
  int seconds_ = 0;
};

// Makes the gallery's form known to form files (the library's classes are known already).
void RegisterGalleryClasses();
