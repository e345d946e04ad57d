#pragma once
// The About box: the library's logo, version, copyright line, home page and e-mail address.

#include "kellib/controls/KelCtrls.h"
#include "kellib/controls/KelUrl.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/Image.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/Panel.h"

class TFrmAbout : public TForm {
public:
  explicit TFrmAbout(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TPanel* PnlLeft = nullptr;
  TImage* ImgLogo = nullptr;
  TImage* ImgBar = nullptr;
  TLabel* LblVersion = nullptr;
  TLabel* LblCopyright = nullptr;
  TLabel* LblHomePageCaption = nullptr;
  TLabel* LblEmailCaption = nullptr;
  TKelUrlLabel* LblHomePage = nullptr;
  TKelUrlLabel* LblEmail = nullptr;
  TKelButton* BtnOK = nullptr;

  void FormCreate(TObject* Sender);
};

// Shows a new About box modally; it is gone when this returns, also after an error.
void ShowAboutBox();
