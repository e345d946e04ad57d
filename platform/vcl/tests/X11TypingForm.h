#pragma once
// A form of its own desktop on the tests' X server, to type into there: made, given controls,
// shown and waited for until it is the active window.

#include <memory>
#include <string>

#include "RunUntil.h"
#include "platform/backend/X11Backend.h"
#include "platform/user/Desktop.h"
#include "platform/vcl/forms/Forms.h"

class X11TypingForm {
public:
  X11TypingForm(const std::string& display, const TRect& bounds) {
    X11Options options;
    options.display = display.c_str();
    desktop_ = std::make_unique<Desktop>(std::make_unique<X11Backend>(options));
    form_.reset(TCustomForm::CreateNew<TForm>(nullptr));
    form_->SetBoundsRect(bounds);
  }
  ~X11TypingForm() { form_.reset(); }  // before its desktop
  X11TypingForm(const X11TypingForm&) = delete;
  X11TypingForm& operator=(const X11TypingForm&) = delete;

  template <class T>
  T& Add(const TRect& bounds) {
    auto* control = new T(form_.get());
    control->SetParent(form_.get());
    control->SetBoundsRect(bounds);
    return *control;
  }
  // False when the form did not become active in time.
  bool Show() {
    form_->Show();
    return RunUntil([&] { return form_->Active(); });
  }
  TForm& Form() { return *form_; }
  Desktop& Display() { return *desktop_; }

private:
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<TForm> form_;
};
