#pragma once
// Choosing a font: the font families of the screen, a style, a size in points, and with
// fdEffects the strike-out and underline effects and a colour, shown on a sample as they are
// chosen. Each box takes typing: the list beside it follows to the first entry the text starts.
//
//   TFontDialog dialog(owner);
//   dialog.Font()->Assign(label->Font());
//   if (dialog.Execute()) label->Font()->Assign(dialog.Font());

#include <memory>

#include "platform/core/Sets.h"
#include "platform/vcl/dialogs/CommonDialog.h"
#include "platform/vcl/graphics/GraphicsObjects.h"

enum TFontDialogOption {
  fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly, fdForceFontExist, fdNoFaceSel,
  fdNoOEMFonts, fdNoSimulations, fdNoSizeSel, fdNoStyleSel, fdNoVectorFonts, fdShowHelp,
  fdWysiwyg, fdLimitSize, fdScalableOnly, fdApplyButton
};
using TFontDialogOptions = TSet<TFontDialogOption>;
const TEnumInfo& EnumInfo(TFontDialogOption);

class TFontDialog : public TCommonDialog {
public:
  explicit TFontDialog(TComponent* owner);
  ~TFontDialog() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  bool Execute() override;

  // The font shown at the start and, after a confirmed run, the one chosen.
  TFont* Font() const { return font_.get(); }
  void SetFont(const TFont* value) { font_->Assign(value); }
  TFontDialogOptions Options() const { return options_; }
  void SetOptions(TFontDialogOptions value) { options_ = value; }
  // With fdLimitSize, the sizes in points a confirmed font keeps to (0: no limit).
  int MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(int value) { minFontSize_ = value; }
  int MaxFontSize() const { return maxFontSize_; }
  void SetMaxFontSize(int value) { maxFontSize_ = value; }

private:
  std::unique_ptr<TFont> font_;
  TFontDialogOptions options_{fdEffects};
  int minFontSize_ = 0;
  int maxFontSize_ = 0;
};

void RegisterFontDialogClass();
