#include "demo/Panels.h"

#include "demo/FormFields.h"

TPanelsForm* PanelsForm = nullptr;

TPanelsForm::TPanelsForm(TComponent* owner) : TForm(owner) { ReadDesign(); }

const TClassInfo& TPanelsForm::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TPanelsForm> b("TPanelsForm", TForm::StaticClass());
    PublishField(b, "GrpPanels", &TPanelsForm::GrpPanels);
    PublishField(b, "LblPanels", &TPanelsForm::LblPanels);
    PublishField(b, "LblBorders", &TPanelsForm::LblBorders);
    PublishField(b, "LblPanel", &TPanelsForm::LblPanel);
    PublishField(b, "LblBorder", &TPanelsForm::LblBorder);
    PublishField(b, "KelPanel1", &TPanelsForm::KelPanel1);
    PublishField(b, "KelPanel2", &TPanelsForm::KelPanel2);
    PublishField(b, "KelPanel3", &TPanelsForm::KelPanel3);
    PublishField(b, "KelPanel4", &TPanelsForm::KelPanel4);
    PublishField(b, "KelPanel5", &TPanelsForm::KelPanel5);
    PublishField(b, "KelPanel6", &TPanelsForm::KelPanel6);
    PublishField(b, "KelPanel7", &TPanelsForm::KelPanel7);
    PublishField(b, "KelBorder1", &TPanelsForm::KelBorder1);
    PublishField(b, "KelBorder2", &TPanelsForm::KelBorder2);
    PublishField(b, "KelBorder3", &TPanelsForm::KelBorder3);
    PublishField(b, "KelBorder4", &TPanelsForm::KelBorder4);
    PublishField(b, "KelBorder5", &TPanelsForm::KelBorder5);
    PublishField(b, "KelBorder6", &TPanelsForm::KelBorder6);
    PublishField(b, "KelBorder7", &TPanelsForm::KelBorder7);
    PublishField(b, "DoneButton", &TPanelsForm::DoneButton);
    return b.Build();
  }();
  return info;
}
