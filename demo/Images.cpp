#include "demo/Images.h"

#include "demo/FormFields.h"

TImagesForm* ImagesForm = nullptr;

TImagesForm::TImagesForm(TComponent* owner) : TForm(owner) { ReadDesign(); }

const TClassInfo& TImagesForm::StaticClass() {
  static const TClassInfo info = [] {
    TClassBuilder<TImagesForm> b("TImagesForm", TForm::StaticClass());
    PublishField(b, "ImgBackground", &TImagesForm::ImgBackground);
    PublishField(b, "LblLibrary", &TImagesForm::LblLibrary);
    PublishField(b, "LblDescription", &TImagesForm::LblDescription);
    PublishField(b, "LblComment1", &TImagesForm::LblComment1);
    PublishField(b, "LblComment2", &TImagesForm::LblComment2);
    PublishField(b, "ImgPlatform", &TImagesForm::ImgPlatform);
    PublishField(b, "ImgOmbrix", &TImagesForm::ImgOmbrix);
    PublishField(b, "BtnClose", &TImagesForm::BtnClose);
    return b.Build();
  }();
  return info;
}
