#pragma once
// Forms on a headless desktop of their own: forms owned by one component, a message pump that
// runs the form step before translation as the application's loop does, and the screen places
// of a form's caption buttons.

#include <memory>
#include <string>
#include <vector>

#include "platform/user/Activation.h"
#include "platform/user/Frame.h"
#include "platform/user/MenuBar.h"
#include "platform/user/WindowPos.h"
#include "platform/user/tests/WindowTestFixture.h"
#include "platform/vcl/forms/Forms.h"

// A windowed control that takes the focus by tab and logs the keys and characters it gets.
class TKeyProbe : public TCustomControl {
public:
  explicit TKeyProbe(TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  std::vector<std::string> log;

protected:
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
};

class FormTest : public WindowTest {
protected:
  ~FormTest() override {
    owner_.reset();
    SetMenuBarHooks({});
  }

  template <class F = TForm>
  F* NewForm(const TRect& bounds, const std::string& name = {}) {
    auto* form = TCustomForm::CreateNew<F>(owner_.get());
    if (!name.empty()) form->SetName(name);
    form->SetBoundsRect(bounds);
    return form;
  }
  template <class T>
  T* Put(TWinControl& parent, const TRect& bounds, const std::string& name = {}) {
    auto* c = new T(owner_.get());
    if (!name.empty()) c->SetName(name);
    c->SetBoundsRect(bounds);
    c->SetParent(&parent);
    return c;
  }

  // Dispatches what is queued as an application's loop does, with the form step first.
  void Pump();
  // Presses and releases the keys, Pump after each.
  void Keys(std::initializer_list<int> keys);
  // Holds the keys down in order and lets them go in reverse, then pumps.
  void Chord(std::initializer_list<int> keys);

  // The screen centre of a caption button of a shown form.
  static TPoint CloseBoxOf(TCustomForm& form);

  static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
  // Where a control's centre is on the screen.
  static TPoint CentreOf(const TControl& c) { return c.ClientToScreen({c.Width() / 2, c.Height() / 2}); }

  std::unique_ptr<TComponent> owner_ = std::make_unique<TComponent>(nullptr);
};
