#pragma once
// The window tests' desktop of its own on the headless screen with a virtual clock, a
// top-level control to put others on, and controls that record what reaches them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/user/tests/WindowTestFixture.h"
#include "platform/vcl/controls/Controls.h"

// A borderless top-level window, placed on the screen by its bounds.
class TTestRoot : public TCustomControl {
public:
  using TCustomControl::TCustomControl;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

protected:
  void CreateParams(TCreateParams& params) override {
    TCustomControl::CreateParams(params);
    params.Style = (params.Style & ~DWORD{WS_CHILD}) | WS_POPUP;
  }
};

// Names of the control messages a probe records.
std::string ControlMessageName(UINT msg);

// A windowed control that fills itself with its colour and records the control messages and
// the mouse and key events it gets.
class TProbeControl : public TCustomControl {
public:
  using TCustomControl::TCustomControl;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  std::vector<std::string> log;

  void Dispatch(TMessage& message) override {
    if (message.Msg >= CM_BASE && message.Msg < CM_BASE + 0x100) log.push_back(ControlMessageName(message.Msg));
    TCustomControl::Dispatch(message);
  }

protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
  }
};

// A graphic control that paints a rectangle of its colour and records what it gets.
class TProbeGraphic : public TGraphicControl {
public:
  using TGraphicControl::TGraphicControl;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  std::vector<std::string> log;
  int paints = 0;

  void Dispatch(TMessage& message) override {
    if (message.Msg >= CM_BASE && message.Msg < CM_BASE + 0x100) log.push_back(ControlMessageName(message.Msg));
    TGraphicControl::Dispatch(message);
  }

protected:
  void Paint() override {
    ++paints;
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
  }
  void MouseDown(TMouseButton button, TShiftState, int x, int y) override {
    log.push_back("MouseDown " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
  }
};

// Two pictures of the same size with the same pixels.
bool SamePixels(const Bitmap& a, const Bitmap& b);

class ControlTest : public WindowTest {
protected:
  ~ControlTest() override { roots_.clear(); }

  // A shown top-level control at these screen bounds, white.
  TTestRoot& MakeRoot(const TRect& bounds);
  template <class T>
  T& Make(TWinControl& parent, const TRect& bounds, const std::string& name = {}) {
    auto* c = new T(&parent);
    if (!name.empty()) c->SetName(name);
    c->SetBoundsRect(bounds);
    c->SetParent(&parent);
    return *c;
  }

  std::vector<std::unique_ptr<TTestRoot>> roots_;
};
