// The image view dialog and its window. It applies no font and no scaling: the window is the
// picture's size in screen pixels.
#include "kellib/dialogs/KelDlgs.h"

#include "platform/core/ClassBuilder.h"

namespace {

// Room for the 3-D frame: 2 pixels on each side.
constexpr int kFrameAllowance = 4;

}  // namespace

TImageViewForm::TImageViewForm(TComponent* owner) : TCommonDialogForm(owner) {
  SetCaption(KelText(30516));
  Panel = Named(new TKelPanel(this), "Panel");
  Panel->SetBevelOuter(bvNone);
  Panel->SetAlign(alClient);
  Panel->SetParent(this);
  Image = Named(new TImage(this), "Image");
  Image->SetAlign(alClient);
  Image->SetParent(Panel);
  // The image repaints on its picture's changes itself; the window sizes itself after.
  const TNotifyEvent imageChanged = Image->Picture()->OnChange();
  Image->Picture()->SetOnChange(TNotifyEvent([this, imageChanged](TObject* sender) {
    if (imageChanged.Assigned()) imageChanged(sender);
    PictureChanged(sender);
  }));
  SetOnClose(TCloseEvent(this, &TImageViewForm::FormClose));
  SetOnDestroy(TNotifyEvent(this, &TImageViewForm::FormDestroy));
}

TImageViewForm::~TImageViewForm() { BeforeDestruction(); }

void TImageViewForm::FormClose(TObject*, TCloseAction& action) { action = caFree; }

void TImageViewForm::FormDestroy(TObject*) {
  if (dialog_) dialog_->form_ = nullptr;
}

void TImageViewForm::PictureChanged(TObject*) {
  const int frame = Panel->BevelCtl3D() ? kFrameAllowance : 0;
  SetClientWidth(Image->Picture()->Width() + frame);
  SetClientHeight(Image->Picture()->Height() + frame);
}

TKelImageViewDialog::TKelImageViewDialog(TComponent* owner)
    : TKelCommonDialog(owner), picture_(std::make_unique<TPicture>()) {}

TKelImageViewDialog::~TKelImageViewDialog() {
  if (form_) {
    form_->dialog_ = nullptr;
    delete form_;
  }
}

void TKelImageViewDialog::SetBorderStyle(TBorderStyle value) {
  if (value != bsNone && value != bsSingle)
    throw EConvertError("An image view's border style is bsNone or bsSingle");
  borderStyle_ = value;
}

void TKelImageViewDialog::Execute() {
  if (form_) {
    if (form_->CanFocus()) form_->SetFocus();
    return;
  }
  auto form = CreateDialogWindow<TImageViewForm>();
  form_ = form.get();
  form->dialog_ = this;
  Localize(*form, 16, {});
  ApplyCaption(*form, caption_);
  if (borderStyle_ == bsSingle) {
    form->Panel->SetBevelOuter(bvLowered);
    form->Panel->SetBevelCtl3D(true);
  }
  form->Image->SetPicture(picture_.get());
  form->PictureChanged(form.get());  // also for an empty picture, which may not notify
  PlayDialogSound(SoundType());
  if (modal_) {
    form->ShowModal();
    return;
  }
  form->Show();
  form.release();  // it lives until the user closes it
}

// Form files

const TClassInfo& TImageViewForm::StaticClass() {
  using F = TImageViewForm;
  static const TClassInfo info = TClassBuilder<F>("TImageViewForm", TCommonDialogForm::StaticClass())
                                     .Property("Panel", &F::Panel, FieldSetter(&F::Panel)).Stored(false)
                                     .Property("Image", &F::Image, FieldSetter(&F::Image)).Stored(false)
                                     .Method("FormClose", &F::FormClose)
                                     .Method("FormDestroy", &F::FormDestroy)
                                     .Method("PictureChanged", &F::PictureChanged)
                                     .Build();
  return info;
}

const TClassInfo& TKelImageViewDialog::StaticClass() {
  using D = TKelImageViewDialog;
  static const TClassInfo info = TClassBuilder<D>("TKelImageViewDialog", TKelCommonDialog::StaticClass())
                                     .Property("BorderStyle", &D::BorderStyle, &D::SetBorderStyle)
                                     .Property("Caption", &D::Caption, &D::SetCaption)
                                     .Property("Modal", &D::Modal, &D::SetModal).Default(true)
                                     .Property("Picture", &D::Picture)
                                     .Build();
  return info;
}
