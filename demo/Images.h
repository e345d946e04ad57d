#pragma once
// The images window: a tiled background texture under the library's name and description, and
// two pictures that open the home pages of the tools the library is made with.

#include "kellib/controls/KelCtrls.h"
#include "kellib/controls/KelUrl.h"
#include "platform/vcl/forms/Forms.h"

class TImagesForm : public TForm {
public:
  explicit TImagesForm(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TKelImage* ImgBackground = nullptr;
  TKelLabel* LblLibrary = nullptr;
  TKelLabel* LblDescription = nullptr;
  TKelLabel* LblComment1 = nullptr;
  TKelLabel* LblComment2 = nullptr;
  TKelUrlImage* ImgPlatform = nullptr;
  TKelUrlImage* ImgOmbrix = nullptr;
  TKelButton* BtnClose = nullptr;
};

extern TImagesForm* ImagesForm;
