#pragma once
// The parameters of a rounded rectangle: the rectangle and the corner ellipse's width and height.

#include <string>

#include "platform/vcl/forms/Forms.h"

class TBitBtn;
class TButton;
class TEdit;
class TLabel;

class TRoundEditDlg : public TForm {
public:
  explicit TRoundEditDlg(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Shows the six values of params; on OK "U" and the six values upper-cased and joined by
  // commas, on cancel empty.
  std::string Execute(const std::string& params);
  void BtnOKClick(TObject* sender);

  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TEdit* EditL = nullptr;
  TEdit* EditT = nullptr;
  TEdit* EditR = nullptr;
  TEdit* EditB = nullptr;
  TEdit* EditW = nullptr;
  TEdit* EditH = nullptr;
  TButton* BtnOK = nullptr;
  TBitBtn* BtnCancel = nullptr;
};
