#include "demo/LstBoxes.h"

#include "demo/FormFields.h"

TListBoxesForm* ListBoxesForm = nullptr;

TListBoxesForm::TListBoxesForm(TComponent* owner) : TForm(owner) { ReadDesign(); }

const TClassInfo& TListBoxesForm::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TListBoxesForm> b("TListBoxesForm", TForm::StaticClass());
    PublishField(b, "GrpListBox", &TListBoxesForm::GrpListBox);
    PublishField(b, "LbxDemo", &TListBoxesForm::LbxDemo);
    PublishField(b, "GrpCheckListBox", &TListBoxesForm::GrpCheckListBox);
    PublishField(b, "LbxCheckDemo", &TListBoxesForm::LbxCheckDemo);
    PublishField(b, "DoneButton", &TListBoxesForm::DoneButton);
    return b.Build();
  }();
  return info;
}
