#pragma once
// Choosing a colour: 48 basic colours and 16 custom ones as swatches; the full window adds the
// red, green and blue of the colour being defined, which "Add to Custom Colors" keeps. With
// cdPreventFullOpen the window stays small and its "Define Custom Colors" button is greyed.
//
//   TColorDialog dialog(owner);
//   dialog.SetColor(clGray);
//   dialog.SetOptions({cdPreventFullOpen});
//   if (dialog.Execute()) label->SetColor(dialog.Color());

#include <array>
#include <memory>

#include "platform/core/Colors.h"
#include "platform/core/Sets.h"
#include "platform/core/Strings.h"
#include "platform/vcl/dialogs/CommonDialog.h"

enum TColorDialogOption { cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor };
using TColorDialogOptions = TSet<TColorDialogOption>;
const TEnumInfo& EnumInfo(TColorDialogOption);

// The basic colours in their rows of eight, top to bottom.
const std::array<TColor, 48>& BasicColors();

class TColorDialog : public TCommonDialog {
public:
  explicit TColorDialog(TComponent* owner);
  ~TColorDialog() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  bool Execute() override;

  // The colour shown chosen at the start and, after a confirmed run, the one chosen.
  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }
  TColorDialogOptions Options() const { return options_; }
  void SetOptions(TColorDialogOptions value) { options_ = value; }
  // The custom colours as "ColorA=RRGGBB" … "ColorP=RRGGBB" (hexadecimal, red first); missing
  // entries are white. A confirmed run writes back all sixteen.
  TStrings* CustomColors() const { return customColors_.get(); }
  void SetCustomColors(TStrings* value) { customColors_->Assign(value); }

private:
  TColor color_ = clBlack;
  TColorDialogOptions options_;
  std::unique_ptr<TStringList> customColors_;
};

void RegisterColorDialogClass();
