#pragma once
// The library's controls: the effect label and the clock label, the kinded push button and the
// repeating speed button, the list box that sizes its horizontal scroll range, the bevel panel
// and border, and the image control with tiling.

#include <memory>
#include <string>

#include "kellib/controls/KelButtonKinds.h"
#include "kellib/controls/MouseEvents.h"
#include "kellib/foundation/KelConst.h"
#include "kellib/foundation/KelTypes.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Picture.h"

// A picture at its natural size in the top-left corner, centred, stretched to the control, or
// repeated over the whole control.
class TKelImage : public TWithMouseEvents<TGraphicControl> {
public:
  explicit TKelImage(TComponent* owner);
  ~TKelImage() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TPicture* Picture() const { return picture_.get(); }
  void SetPicture(const TPicture* value) { picture_->Assign(value); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  bool Center() const { return center_; }
  void SetCenter(bool value);
  bool Tiled() const { return tiled_; }
  void SetTiled(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool IncrementalDisplay() const { return incrementalDisplay_; }
  void SetIncrementalDisplay(bool value) { incrementalDisplay_ = value; }
  const TProgressEvent& OnProgress() const { return onProgress_; }
  void SetOnProgress(const TProgressEvent& e) { onProgress_ = e; }

  // Where the picture goes when it is not tiled, in client coordinates.
  TRect DestRect() const;

protected:
  void Paint() override;
  void Progress(TObject* sender, TProgressStage stage, std::uint8_t percentDone, bool redrawNow,
                const TRect& rect, const std::string& message);

private:
  void PictureChanged(TObject* sender);
  void ChangeSetting(bool& setting, bool value);
  void PaintTiles(TGraphic& graphic);

  std::unique_ptr<TPicture> picture_;
  bool autoSize_ = false;
  bool stretch_ = false;
  bool center_ = false;
  bool tiled_ = false;
  bool incrementalDisplay_ = false;
  bool transparent_ = false;
  bool drawing_ = false;
  TProgressEvent onProgress_;
};

// Makes the controls known to form files. The library does it when it is loaded.
void RegisterKelControls();
