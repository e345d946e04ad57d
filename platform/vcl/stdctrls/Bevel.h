#pragma once
// Bevels: sunken or raised boxes, etched frames and lines in the button colours, drawn on the
// parent to group or separate other controls. A spacer draws nothing and only takes room.

#include "platform/vcl/controls/Controls.h"

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
const TEnumInfo& EnumInfo(TBevelShape);
enum TBevelStyle { bsLowered, bsRaised };
const TEnumInfo& EnumInfo(TBevelStyle);

class TBevel : public TGraphicControl {
public:
  explicit TBevel(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape value);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle value);

protected:
  void Paint() override;

private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

// Makes the bevel known to form files.
void RegisterBevelClass();
