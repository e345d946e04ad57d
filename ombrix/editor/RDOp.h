#pragma once
// The operator of an operator line: OR, AND, XOR or Diff.

#include "platform/vcl/forms/Forms.h"

class TBitBtn;
class TRadioGroup;

class TOpEditDlg : public TForm {
public:
  explicit TOpEditDlg(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Shows op ("O", "A", "X" or "D") chosen; on OK the chosen operator, on cancel op itself.
  char Execute(char op);

  TRadioGroup* RGroupOp = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TBitBtn* BitBtn2 = nullptr;
};
