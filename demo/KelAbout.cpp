#include "demo/KelAbout.h"

#include <memory>

#include "demo/FormFields.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/ScreenObject.h"

TFrmAbout::TFrmAbout(TComponent* owner) : TForm(owner) { ReadDesign(); }

const TClassInfo& TFrmAbout::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TFrmAbout> b("TFrmAbout", TForm::StaticClass());
    PublishField(b, "PnlLeft", &TFrmAbout::PnlLeft);
    PublishField(b, "ImgLogo", &TFrmAbout::ImgLogo);
    PublishField(b, "ImgBar", &TFrmAbout::ImgBar);
    PublishField(b, "LblVersion", &TFrmAbout::LblVersion);
    PublishField(b, "LblCopyright", &TFrmAbout::LblCopyright);
    PublishField(b, "LblHomePageCaption", &TFrmAbout::LblHomePageCaption);
    PublishField(b, "LblEmailCaption", &TFrmAbout::LblEmailCaption);
    PublishField(b, "LblHomePage", &TFrmAbout::LblHomePage);
    PublishField(b, "LblEmail", &TFrmAbout::LblEmail);
    PublishField(b, "BtnOK", &TFrmAbout::BtnOK);
    b.Method("FormCreate", &TFrmAbout::FormCreate);
    return b.Build();
  }();
  return info;
}

// The texts that the design gives in the older face take the newer one where it is installed.
void TFrmAbout::FormCreate(TObject*) {
  if (Screen->Fonts()->IndexOf("Tahoma") < 0) return;
  for (TControl* control : {static_cast<TControl*>(LblVersion), static_cast<TControl*>(LblCopyright),
                            static_cast<TControl*>(LblHomePage), static_cast<TControl*>(LblEmail),
                            static_cast<TControl*>(BtnOK)}) {
    control->Font()->SetName("Tahoma");
    control->Font()->SetSize(8);
  }
}

void ShowAboutBox() {
  const std::unique_ptr<TFrmAbout> about(new TFrmAbout(Application));
  about->ShowModal();
}
