#include "demo/GrdColor.h"

#include "demo/FormFields.h"

TColorGridForm* ColorGridForm = nullptr;

TColorGridForm::TColorGridForm(TComponent* owner) : TForm(owner) { ReadDesign(); }

const TClassInfo& TColorGridForm::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TColorGridForm> b("TColorGridForm", TForm::StaticClass());
    PublishField(b, "GrpColorGrid", &TColorGridForm::GrpColorGrid);
    PublishField(b, "ColorGrid", &TColorGridForm::ColorGrid);
    PublishField(b, "GrpOrientation", &TColorGridForm::GrpOrientation);
    PublishField(b, "OptHorizontal", &TColorGridForm::OptHorizontal);
    PublishField(b, "OptVertical", &TColorGridForm::OptVertical);
    PublishField(b, "DoneButton", &TColorGridForm::DoneButton);
    b.Method("OptHorizontalClick", &TColorGridForm::OptHorizontalClick);
    b.Method("OptVerticalClick", &TColorGridForm::OptVerticalClick);
    return b.Build();
  }();
  return info;
}

void TColorGridForm::OptHorizontalClick(TObject*) { ColorGrid->SetOrientation(goHorizontal); }

void TColorGridForm::OptVerticalClick(TObject*) { ColorGrid->SetOrientation(goVertical); }
