#pragma once
// A colour grid: the 16 colours of the standard palette in cells, for choosing a foreground
// colour with the left mouse button and a background colour with the right one. The chosen
// cells are marked "FG" and "BG" ("FB" for a cell that is both). The arrow keys move the
// selected cell, and F and B make it the foreground or the background.

#include "platform/vcl/controls/Controls.h"

enum TGridOrdering { go16x1, go8x2, go4x4, go2x8, go1x16 };
const TEnumInfo& EnumInfo(TGridOrdering);

// The standard 16-colour palette in its usual order: the eight dark colours, then the light ones.
TColor PaletteColor(int index);

class TColorGrid : public TCustomControl {
public:
  static constexpr int kColorCount = 16;

  explicit TColorGrid(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Colour indexes run from 0 to 15; another raises EInvalidOperation and changes nothing.
  int ForegroundIndex() const { return foregroundIndex_; }
  void SetForegroundIndex(int value);
  int BackgroundIndex() const { return backgroundIndex_; }
  void SetBackgroundIndex(int value);
  // A disabled colour is not shown nor chosen by clicks (unless ClickEnablesColor).
  bool ForegroundEnabled() const { return foregroundEnabled_; }
  void SetForegroundEnabled(bool value);
  bool BackgroundEnabled() const { return backgroundEnabled_; }
  void SetBackgroundEnabled(bool value);
  TColor ForegroundColor() const { return PaletteColor(foregroundIndex_); }
  TColor BackgroundColor() const { return PaletteColor(backgroundIndex_); }
  // A click on the grid enables the colour it chooses.
  bool ClickEnablesColor() const { return clickEnablesColor_; }
  void SetClickEnablesColor(bool value) { clickEnablesColor_ = value; }
  TGridOrdering GridOrdering() const { return gridOrdering_; }
  void SetGridOrdering(TGridOrdering value);
  // The cell the keyboard is on.
  int Selection() const { return selection_; }
  void SetSelection(int value);

  // Fired when a colour is chosen, enabled or disabled.
  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(const TNotifyEvent& event) { onChange_ = event; }

  int Columns() const;
  int Rows() const;
  // A cell's rectangle in client coordinates; the cell under a point, or -1.
  TRect CellRect(int index) const;
  int CellAtPos(TPoint pos) const;

protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  LRESULT DialogCode() const override { return DLGC_WANTARROWS; }
  void Dispatch(TMessage& message) override;
  virtual void Change();

private:
  void InvalidateCell(int index);

  int foregroundIndex_ = 0;
  int backgroundIndex_ = 0;
  bool foregroundEnabled_ = true;
  bool backgroundEnabled_ = true;
  bool clickEnablesColor_ = false;
  TGridOrdering gridOrdering_ = go4x4;
  int selection_ = 0;
  TNotifyEvent onChange_;
};

// Makes the colour grid known to form files.
void RegisterColorGridClass();
