#pragma once
// Hyperlinks: a label that colours itself by state and opens its address through the desktop
// when clicked, and an image that opens its address when clicked.

#include <string>

#include "kellib/controls/KelCtrls.h"
#include "kellib/foundation/KelVCL.h"
#include "platform/vcl/stdctrls/Image.h"

// The font colour always shows the state: not yet visited, pressed, visited, or hovered (with
// CanHover, which also underlines the caption only while the pointer is over it). A left click
// released on the label opens URL, or the caption when URL is empty; the visited state lasts
// as long as the label.
class TKelUrlLabel : public TKelLabel {
public:
  explicit TKelUrlLabel(TComponent* owner);

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const std::string& URL() const { return url_; }
  void SetURL(const std::string& value) { url_ = value; }
  TColor UnvisitedColor() const { return unvisitedColor_; }
  void SetUnvisitedColor(TColor value);
  TColor ActivatedColor() const { return activatedColor_; }
  void SetActivatedColor(TColor value) { activatedColor_ = value; }
  TColor VisitedColor() const { return visitedColor_; }
  void SetVisitedColor(TColor value);
  TColor HoveredColor() const { return hoveredColor_; }
  void SetHoveredColor(TColor value) { hoveredColor_ = value; }
  bool CanHover() const { return canHover_; }
  void SetCanHover(bool value);
  bool Visited() const { return visited_; }

  void Dispatch(TMessage& message) override;

protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEntered() override;
  void MouseLeft() override;

private:
  void SetUnderlined(bool on);
  TColor RestingColor() const { return visited_ ? visitedColor_ : unvisitedColor_; }

  std::string url_;
  TColor unvisitedColor_ = clBlue;
  TColor activatedColor_ = clRed;
  TColor visitedColor_ = clNavy;
  TColor hoveredColor_ = clWhite;
  bool canHover_ = false;
  bool visited_ = false;
  bool pressed_ = false;
};

// An image that opens URL through the desktop when clicked.
class TKelUrlImage : public TImage {
public:
  explicit TKelUrlImage(TComponent* owner);

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const std::string& URL() const { return url_; }
  void SetURL(const std::string& value) { url_ = value; }

  void Click() override;

private:
  std::string url_;
};
