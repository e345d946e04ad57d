#pragma once
// The library's controls: the effect label and the clock label, the kinded push button and the
// repeating speed button, the list box that sizes its horizontal scroll range, the bevel panel
// and border, and the image control with tiling.

#include <cstdint>
#include <memory>
#include <string>

#include "kellib/controls/AutoHorzScroll.h"
#include "kellib/controls/KelButtonKinds.h"
#include "kellib/controls/MouseEvents.h"
#include "kellib/foundation/KelConst.h"
#include "kellib/foundation/KelTypes.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Picture.h"

// A panel whose bevels and border are drawn on a chosen set of sides, whose bevels can take a
// two-ring 3-D look, and whose caption is word-wrapped and placed vertically.
class TKelCustomPanel : public TWithMouseEvents<TCustomPanel> {
public:
  explicit TKelCustomPanel(TComponent* owner);

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  bool BevelCtl3D() const { return bevelCtl3D_; }
  // Two rings per bevel: the bevel width follows, 2 when on and 1 when off.
  void SetBevelCtl3D(bool value);
  TSides BevelSides() const { return bevelSides_; }
  void SetBevelSides(TSides value);
  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor value);
  TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
  void SetVerticalAlignment(TVerticalAlignment value);

protected:
  void AlignControls(TControl* control, TRect& rect) override;
  void CreateParams(TCreateParams& params) override;
  void Paint() override;

private:
  template <class T>
  void Change(T& field, T value);

  bool bevelCtl3D_ = false;
  TSides bevelSides_ = AllSides;
  TColor borderColor_ = clBtnFace;
  TVerticalAlignment verticalAlignment_ = vaCenter;
};

// The bevel panel with its settings published for forms.
class TKelPanel : public TKelCustomPanel {
public:
  using TKelCustomPanel::TKelCustomPanel;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

// The border's ring counts: a bevel of at least one ring, a border of any number.
using TBevelWidth = std::uint32_t;
using TBorderWidth = std::uint32_t;

// The panel's bevels and border without a window or a fill, framing an area of its parent.
class TKelBorder : public TWithMouseEvents<TGraphicControl> {
public:
  explicit TKelBorder(TComponent* owner);

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  bool BevelCtl3D() const { return bevelCtl3D_; }
  void SetBevelCtl3D(bool value);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  TSides BevelSides() const { return bevelSides_; }
  void SetBevelSides(TSides value);
  // At least 1; ignored while BevelCtl3D is on, which makes it 2.
  TBevelWidth BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(TBevelWidth value);
  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor value);
  TBorderWidth BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(TBorderWidth value);

protected:
  void Paint() override;

private:
  template <class T>
  void Change(T& field, T value);

  bool bevelCtl3D_ = false;
  TBevelCut bevelInner_ = bvNone;
  TBevelCut bevelOuter_ = bvLowered;
  TSides bevelSides_ = AllSides;
  TBevelWidth bevelWidth_ = 1;
  TColor borderColor_ = clBtnFace;
  TBorderWidth borderWidth_ = 0;
};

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

// A list box whose horizontal scroll range is its widest item (with AutoHorzScroll) plus
// HorzScrollExtent, up to the 65535 pixels a list can scroll.
class TKelCustomListBox : public TWithAutoHorzScroll<TCustomListBox> {
public:
  using TWithAutoHorzScroll<TCustomListBox>::TWithAutoHorzScroll;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

protected:
  WPARAM ScrollRange() const override;
};

// The auto-scrolling list box with its settings published for forms.
class TKelListBox : public TKelCustomListBox {
public:
  using TKelCustomListBox::TKelCustomListBox;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

// Makes the controls known to form files. The library does it when it is loaded.
void RegisterKelControls();
