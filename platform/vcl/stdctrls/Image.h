#pragma once
// An image control: shows a picture at its own size in the top-left corner, centred, or scaled
// to the control, and repaints whenever the picture changes. Drawing on its canvas draws on the
// picture, which becomes a bitmap for it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/graphics/Picture.h"

class TImage : public TGraphicControl {
public:
  explicit TImage(TComponent* owner);
  ~TImage() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TPicture* Picture() const { return picture_.get(); }
  // Copies the picture's graphic.
  void SetPicture(const TPicture* picture) { picture_->Assign(picture); }
  // The canvas of the picture's bitmap; an empty picture gets a white bitmap of the control's
  // size first. EInvalidOperation when the picture holds another kind of graphic.
  TCanvas* Canvas();

  // Sizes the control to the picture whenever the picture changes.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  // Scales the picture to the control (keeping its shape with Proportional).
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  bool Center() const { return center_; }
  void SetCenter(bool value);
  // Scales a picture larger than the control down to fit, keeping its shape; with Stretch,
  // scales any picture to fit so.
  bool Proportional() const { return proportional_; }
  void SetProportional(bool value);
  // Given to the picture's bitmap: its transparent colour then shows what is behind the image.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  // Shows a picture as it loads instead of once it has loaded.
  bool IncrementalDisplay() const { return incrementalDisplay_; }
  void SetIncrementalDisplay(bool value) { incrementalDisplay_ = value; }
  const TProgressEvent& OnProgress() const { return onProgress_; }
  void SetOnProgress(const TProgressEvent& event) { onProgress_ = event; }

  // Where a picture of that size is drawn in the control.
  TRect DestRect(int pictureWidth, int pictureHeight) const;
  TRect DestRect() const { return DestRect(picture_->Width(), picture_->Height()); }

protected:
  void Paint() override;
  virtual void Progress(TObject* sender, TProgressStage stage, std::uint8_t percentDone, bool redrawNow,
                        const TRect& rect, const std::string& message);
  // Applies the picture's size and transparency and repaints.
  virtual void PictureChanged(TObject* sender);

private:
  std::unique_ptr<TPicture> picture_;
  bool autoSize_ = false;
  bool stretch_ = false;
  bool center_ = false;
  bool proportional_ = false;
  bool transparent_ = false;
  bool incrementalDisplay_ = false;
  bool drawing_ = false;  // set while Paint runs: a change it causes needs no repaint
  TProgressEvent onProgress_;
};

// Makes the image known to form files.
void RegisterImageClass();
