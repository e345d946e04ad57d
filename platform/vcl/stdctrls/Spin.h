#pragma once
// The spin edit: an edit for a whole number with up and down buttons beside it. The buttons and
// the Up and Down keys step the value by Increment within MinValue .. MaxValue (0 .. 0 leaves it
// unbounded); holding a button steps again and again.

#include "platform/vcl/stdctrls/Edit.h"

// The pair of arrow buttons, an upper and a lower half.
class TSpinButton : public TWinControl {
public:
  explicit TSpinButton(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Which half is held down: 1 the upper, -1 the lower, 0 none.
  int Pressed() const { return pressed_; }

  const TNotifyEvent& OnUpClick() const { return onUpClick_; }
  void SetOnUpClick(const TNotifyEvent& e) { onUpClick_ = e; }
  const TNotifyEvent& OnDownClick() const { return onDownClick_; }
  void SetOnDownClick(const TNotifyEvent& e) { onDownClick_ = e; }

  void Dispatch(TMessage& message) override;

protected:
  void PaintWindow(HDC dc) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
  void Step();
  TRect Half(int which) const;

  int pressed_ = 0;
  bool firstRepeat_ = false;
  TNotifyEvent onUpClick_, onDownClick_;
};

class TSpinEdit : public TCustomEdit {
public:
  explicit TSpinEdit(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The number in the box; text that is no number counts as MinValue.
  int Value() const;
  void SetValue(int value);
  int MinValue() const { return minValue_; }
  void SetMinValue(int value);
  int MaxValue() const { return maxValue_; }
  void SetMaxValue(int value);
  int Increment() const { return increment_; }
  void SetIncrement(int value) { increment_ = value; }
  // Whether typing may change the number; the buttons always can.
  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool value) { editorEnabled_ = value; }

  TSpinButton* Button() const { return button_; }
  void UpClick(TObject* sender);
  void DownClick(TObject* sender);

  void SetBounds(int left, int top, int width, int height) override;
  void Dispatch(TMessage& message) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  TRect TextArea() const override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  // Only a number's characters go in, as by typing.
  std::string Fitting(const std::string& inserted) const override;

private:
  void Step(long long by);
  // Within the bounds, when there are any.
  int CheckValue(int value) const;
  void PlaceButton();

  TSpinButton* button_;
  int minValue_ = 0;
  int maxValue_ = 0;
  int increment_ = 1;
  bool editorEnabled_ = true;
};

void RegisterSpinClasses();
