#pragma once
// Hints: a small window with a control's Hint text, shown when the pointer has rested on the
// control for a moment and hidden when it leaves, is pressed, or after a while.

#include <cstdint>
#include <string>

#include "platform/vcl/controls/Controls.h"

class THintWindow : public TCustomControl {
public:
  explicit THintWindow(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The screen rectangle that fits the text, at the origin.
  TRect CalcHintRect(const std::string& hint);
  // Shows the hint over rect (screen coordinates) without taking the activation.
  void ActivateHint(const TRect& rect, const std::string& hint);
  void ReleaseHint();

protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
};

// How long the pointer rests before a hint shows, and how long the hint stays.
inline constexpr std::uint32_t HintPause = 500;
inline constexpr std::uint32_t HintHidePause = 2500;

// Called by controls: the pointer came onto or left a control, or pressed it.
void HintMouseEntered(TControl* control);
void HintMouseLeft(TControl* control);
void CancelHint();
// The hint window showing now, or null.
THintWindow* ShownHintWindow();
