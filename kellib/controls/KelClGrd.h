#pragma once
// A 16-colour picker: the platform's colour grid beside a square of two swatches showing the
// chosen foreground colour over the background colour, laid out across or down.

#include "kellib/controls/KelCtrls.h"
#include "platform/vcl/stdctrls/ColorGrd.h"

enum TColorGridOrientation { goHorizontal, goVertical };
const TEnumInfo& EnumInfo(TColorGridOrientation);

class TKelColorGrid : public TWinControl {
public:
  explicit TKelColorGrid(TComponent* owner);

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  int ForeIndex() const;
  void SetForeIndex(int value);
  int BackIndex() const;
  void SetBackIndex(int value);
  TColorGridOrientation Orientation() const { return orientation_; }
  // Turning the grid swaps its width and height.
  void SetOrientation(TColorGridOrientation value);
  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(const TNotifyEvent& e) { onChange_ = e; }

  TColorGrid* Grid() const { return grid_; }
  TKelPanel* Frame() const { return frame_; }
  TKelPanel* ForegroundSwatch() const { return foreground_; }
  TKelPanel* BackgroundSwatch() const { return background_; }

  void SetBounds(int left, int top, int width, int height) override;

protected:
  void Loaded() override;

private:
  void ArrangeParts();
  void GridChanged(TObject* sender);

  TColorGrid* grid_ = nullptr;
  TKelPanel* frame_ = nullptr;
  TKelPanel* background_ = nullptr;
  TKelPanel* foreground_ = nullptr;
  TColorGridOrientation orientation_ = goHorizontal;
  TNotifyEvent onChange_;
};
