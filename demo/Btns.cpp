#include "demo/Btns.h"

#include "demo/BoundedValue.h"
#include "demo/FormFields.h"
#include "platform/user/Screen.h"

TButtonsForm* ButtonsForm = nullptr;

TButtonsForm::TButtonsForm(TComponent* owner) : TForm(owner) { ReadDesign(); }

const TClassInfo& TButtonsForm::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TButtonsForm> b("TButtonsForm", TForm::StaticClass());
    PublishField(b, "GrpButton", &TButtonsForm::GrpButton);
    PublishField(b, "BtnDemo", &TButtonsForm::BtnDemo);
    PublishField(b, "LblKind", &TButtonsForm::LblKind);
    PublishField(b, "CbxKind", &TButtonsForm::CbxKind);
    PublishField(b, "LblCustomText", &TButtonsForm::LblCustomText);
    PublishField(b, "EdtCustomText", &TButtonsForm::EdtCustomText);
    PublishField(b, "GrpSpeedButton", &TButtonsForm::GrpSpeedButton);
    PublishField(b, "BtnSpeedDemo", &TButtonsForm::BtnSpeedDemo);
    PublishField(b, "LblInitInterval", &TButtonsForm::LblInitInterval);
    PublishField(b, "EdtInitInterval", &TButtonsForm::EdtInitInterval);
    PublishField(b, "LblInterval", &TButtonsForm::LblInterval);
    PublishField(b, "EdtInterval", &TButtonsForm::EdtInterval);
    PublishField(b, "DoneButton", &TButtonsForm::DoneButton);
    b.Method("FormCreate", &TButtonsForm::FormCreate);
    b.Method("CbxKindChange", &TButtonsForm::CbxKindChange);
    b.Method("EdtCustomTextChange", &TButtonsForm::EdtCustomTextChange);
    b.Method("EdtInitIntervalChange", &TButtonsForm::EdtInitIntervalChange);
    b.Method("EdtIntervalChange", &TButtonsForm::EdtIntervalChange);
    b.Method("BtnSpeedDemoClick", &TButtonsForm::BtnSpeedDemoClick);
    return b.Build();
  }();
  return info;
}

void TButtonsForm::FormCreate(TObject*) { CbxKind->SetItemIndex(0); }

void TButtonsForm::CbxKindChange(TObject*) {
  if (const std::optional<TKelButtonKind> kind = GetEnumValue<TKelButtonKind>(CbxKind->Text()))
    BtnDemo->SetKind(*kind);
  const bool custom = BtnDemo->GetKind() == kbkCustom;
  LblCustomText->SetEnabled(custom);
  EdtCustomText->SetEnabled(custom);
  if (custom) BtnDemo->SetCaption(EdtCustomText->Text());
}

void TButtonsForm::EdtCustomTextChange(TObject*) { BtnDemo->SetCaption(EdtCustomText->Text()); }

void TButtonsForm::EdtInitIntervalChange(TObject*) {
  BtnSpeedDemo->SetRepeatInitInterval(static_cast<std::uint32_t>(BoundedValue(*EdtInitInterval)));
}

void TButtonsForm::EdtIntervalChange(TObject*) { BtnSpeedDemo->SetRepeatInterval(static_cast<std::uint32_t>(BoundedValue(*EdtInterval))); }

void TButtonsForm::BtnSpeedDemoClick(TObject*) { MessageBeep(MB_OK); }
