#pragma once
// The gallery's one form: every standard control, read from the form's stored design.

#include "platform/vcl/forms/Forms.h"

class TColorDialog;
class TColorGrid;
class TDirectoryListBox;
class TImage;
class TFontDialog;
class TLabel;
class TOpenDialog;
class TPanel;
class TSaveDialog;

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
  void FontClick(TObject* sender);
  void ColourClick(TObject* sender);
  void OpenClick(TObject* sender);
  void SaveClick(TObject* sender);

private:
  void DrawPicture();

  TColorGrid* Colours = nullptr;
  TPanel* Swatch = nullptr;
  TLabel* TimerLabel = nullptr;
  TImage* Picture = nullptr;
  TPanel* Status = nullptr;
  TDirectoryListBox* Dirs = nullptr;
  TPanel* Header = nullptr;
  TFontDialog* FontDlg = nullptr;
  TColorDialog* ColourDlg = nullptr;
  TOpenDialog* OpenDlg = nullptr;
  TSaveDialog* SaveDlg = nullptr;
  int seconds_ = 0;
};

// Makes the gallery's form known to form files (the library's classes are known already).
void RegisterGalleryClasses();
