#pragma once
// A desktop of its own on the headless screen with forms to shape: each test makes the forms it
// needs, and they are destroyed with the fixture.

#include <memory>
#include <string>
#include <vector>

#include "ombrix/runtime/OXCoordinator.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/user/tests/WindowTestFixture.h"
#include "platform/vcl/forms/Forms.h"

// What recording parts note, one entry per call.
using PartLog = std::vector<std::string>;

class ShapedFormTest : public WindowTest {
protected:
  ~ShapedFormTest() override {
    // Newest first, so that owned forms never outlive their owner's destruction order.
    while (!forms_.empty()) forms_.pop_back();
  }

  // A shown form at the given outer bounds, filled with its colour.
  template <class F = TForm>
  F* NewForm(const TRect& bounds, TFormBorderStyle style = bsNone, TColor color = clRed) {
    auto* made = TCustomForm::CreateNew<F>(nullptr);
    std::unique_ptr<TForm> form(made);
    form->SetBorderStyle(style);
    form->SetColor(color);
    form->SetBoundsRect(bounds);
    form->Show();
    ui_.RunUntilIdle();
    forms_.push_back(std::move(form));
    return made;
  }
  void DestroyForm(TForm* form) {
    std::erase_if(forms_, [form](const std::unique_ptr<TForm>& f) { return f.get() == form; });
  }

  static WNDPROC ProcOf(TForm* form) { return LongToProc(GetWindowLongPtr(form->Handle(), GWL_WNDPROC)); }

  // Kept until the forms are gone: their parts note what happens while they are destroyed.
  PartLog log;

private:
  std::vector<std::unique_ptr<TForm>> forms_;
};
