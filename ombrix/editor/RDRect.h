#pragma once
// The parameters of a rectangle or an ellipse: left, top, right and bottom as expressions.

#include <string>

#include "platform/vcl/forms/Forms.h"

class TBitBtn;
class TButton;
class TEdit;
class TLabel;

class TRectEditDlg : public TForm {
public:
  explicit TRectEditDlg(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Shows the four values of params (split at commas, the rest going to the bottom) under the
  // caption; on OK the four values upper-cased and joined by commas, on cancel empty.
  std::string Execute(const std::string& params, const std::string& caption);
  // Closes with OK only when every value is one expression.
  void BtnOKClick(TObject* sender);

  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TEdit* EditL = nullptr;
  TEdit* EditT = nullptr;
  TEdit* EditR = nullptr;
  TEdit* EditB = nullptr;
  TButton* BtnOK = nullptr;
  TBitBtn* BtnCancel = nullptr;
};
