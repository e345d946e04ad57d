// A form's own handling may free the form's last shaped-form part, or the form itself, inside a
// message that passes through the coordinator's hook: the hook must come out of it unharmed,
// and the form must go on without the hook.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ombrix/runtime/Ombrix.h"
#include "ombrix/runtime/tests/RecordingParts.h"
#include "ombrix/runtime/tests/ShapedFormFixture.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Paint.h"
#include "platform/user/WindowPos.h"

namespace {

constexpr UINT WM_FREEPART = WM_APP + 1;

// A form whose own handling of a message first runs the action given for it, once.
class TActingForm : public TForm {
public:
  using TForm::TForm;
  std::map<UINT, std::function<void()>> actions;

protected:
  void WndProc(TMessage& message) override {
    if (const auto it = actions.find(message.Msg); it != actions.end()) {
      const std::function<void()> action = std::move(it->second);
      actions.erase(it);
      action();
    }
    // Last: the form may free itself here.
    TForm::WndProc(message);
  }
};

class HookLifetime : public ShapedFormTest {
protected:
  TActingForm* form = NewForm<TActingForm>({40, 30, 240, 180});
  WNDPROC formProc = ProcOf(form);

  bool Shaped(TForm* f) {
    for (TOXCoordinator* c : Coordinators())
      if (c->Form() == f) return true;
    return false;
  }
  // The form without parts answers on its own procedure and still follows its messages.
  void ExpectPlainForm() {
    EXPECT_FALSE(Shaped(form));
    EXPECT_EQ(ProcOf(form), formProc);
    form->SetBounds(50, 40, 180, 120);
    EXPECT_EQ(form->Width(), 180);
  }
};

TEST_F(HookLifetime, OnResizeMayFreeTheOnlyFormRegion) {
  auto* region = new TFormRegion(form);
  region->SetRegion("E0,0,W,H");
  form->SetOnResize(TNotifyEvent([&](TObject*) {
    delete region;
    region = nullptr;
  }));
  form->SetBounds(40, 30, 260, 190);
  EXPECT_EQ(region, nullptr);
  form->SetOnResize({});
  ExpectPlainForm();
}

TEST_F(HookLifetime, EveryRowThatWorksAfterPassingTheMessageOnSurvivesItsLastPartGoing) {
  struct Case {
    const char* name;
    UINT msg;
    std::function<void()> send;
  };
  HWND w = form->Handle();
  const Case cases[] = {
      {"WM_SIZE", WM_SIZE, [&] { form->SetBounds(40, 30, 250, 170); }},
      {"WM_WINDOWPOSCHANGED", WM_WINDOWPOSCHANGED, [&] { form->SetBounds(45, 35, 200, 150); }},
      {"WM_DISPLAYCHANGE", WM_DISPLAYCHANGE, [&] { SendMessage(w, WM_DISPLAYCHANGE, 32, MAKELPARAM(1024, 768)); }},
      {"WM_NCPAINT", WM_NCPAINT, [&] { SendMessage(w, WM_NCPAINT, 1, 0); }},
      {"WM_ACTIVATE", WM_ACTIVATE, [&] { SendMessage(w, WM_ACTIVATE, WA_ACTIVE, 0); }},
      {"WM_NCHITTEST", WM_NCHITTEST, [&] { SendMessage(w, WM_NCHITTEST, 0, PointToLParam({100, 100})); }},
      {"WM_EXITSIZEMOVE", WM_EXITSIZEMOVE, [&] { SendMessage(w, WM_EXITSIZEMOVE, 0, 0); }},
      {"WM_PAINT", WM_PAINT, [&] {
         form->Invalidate();
         ui_.RunUntilIdle();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One part of each kind whose slot or chain the rows read after the default processing;
    // the form's handler frees them all, the last one ending the coordinator's registrations.
    auto* region = new TFormRegion(form);
    auto* caption = new TRecordingCaption(form, log);
    auto* glass = new TRecordingGlass(form, log);
    glass->SetDelayTime(0);
    TRecordingButton button("Min", log, sbMinimize);
    TRecordingHotSpot spot("Spot", log);
    TRecordingText text("Text", log);
    TOXCoordinator* coordinator = region->Coordinator();
    coordinator->AddSystemButton(&button);
    coordinator->AddMenuHotSpot(&spot);
    coordinator->AddCaptionText(&text);
    ui_.RunUntilIdle();
    form->actions[c.msg] = [&] {
      coordinator->DeleteSystemButton(&button);
      coordinator->DeleteMenuHotSpot(&spot);
      coordinator->DeleteCaptionText(&text);
      delete caption;
      delete glass;
      delete region;
    };
    c.send();
    EXPECT_TRUE(form->actions.empty());
    ui_.RunUntilIdle();
    ExpectPlainForm();
  }
}

TEST_F(HookLifetime, GlassFreedWhileThePaintWaitsForTheScreenLeavesTheFormShownAndPainted) {
  auto* glass = new TRecordingGlass(form, log);
  glass->SetName("Glass");
  glass->SetDelayTime(0);
  ui_.RunUntilIdle();
  // Hiding the form for the capture posts a message that the wait then dispatches.
  form->actions[WM_WINDOWPOSCHANGED] = [&] { PostMessage(form->Handle(), WM_FREEPART, 0, 0); };
  form->actions[WM_FREEPART] = [&] { delete glass; };
  log.clear();
  form->Invalidate();
  ui_.RunUntilIdle();
  EXPECT_TRUE(form->actions.empty());
  EXPECT_TRUE(log.empty()) << "no glass is drawn once it is gone";
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_EQ(ScreenPixel(100, 100), RGB(255, 0, 0));
  ExpectPlainForm();
}

TEST_F(HookLifetime, AFormReleasedWhileThePaintWaitsForTheScreenIsGoneCleanly) {
  auto* glassy = TCustomForm::CreateNew<TActingForm>(nullptr);
  glassy->SetBorderStyle(bsNone);
  glassy->SetColor(clRed);
  glassy->SetBoundsRect({300, 30, 400, 130});
  glassy->Show();
  auto* glass = new TRecordingGlass(glassy, log);
  glass->SetDelayTime(0);
  new TFormRegion(glassy);
  ui_.RunUntilIdle();
  HWND window = glassy->Handle();
  glassy->actions[WM_WINDOWPOSCHANGED] = [&] { glassy->Release(); };
  glassy->Invalidate();
  ui_.RunUntilIdle();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(Coordinators().empty());
}

}  // namespace

namespace {

struct RemakeCase {
  const char* name;
  std::function<void(TForm&)> change;
};

TEST_F(HookLifetime, AChangeThatMakesTheWindowAgainTakesTheHookAndTheShapeAlong) {
  auto* region = new TFormRegion(form);
  region->SetRegion("E0,0,W,H");
  region->SetClientDrag(true);
  const std::vector<RemakeCase> cases = {
      {"border icons", [](TForm& f) { f.SetBorderIcons({biSystemMenu}); }},
      {"form style", [](TForm& f) { f.SetFormStyle(fsStayOnTop); }},
      {"border style and back", [](TForm& f) {
         f.SetBorderStyle(bsSingle);
         f.SetBorderStyle(bsNone);
       }},
  };
  for (const RemakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    form->SetBounds(40, 30, 200, 150);
    const HWND before = form->Handle();
    c.change(*form);
    ui_.RunUntilIdle();
    const HWND after = form->Handle();
    EXPECT_NE(after, before);
    EXPECT_FALSE(IsWindow(before));
    TOXCoordinator* coordinator = region->Coordinator();
    EXPECT_TRUE(coordinator->Hooked());
    EXPECT_NE(ProcOf(form), formProc);
    EXPECT_EQ(coordinator->OldWndProc(), formProc);
    EXPECT_EQ(GetWindowRgn(after), Region::Ellipse({0, 0, 200, 150}));
    // The hook answers on the new window: the form is dragged by its inside.
    ui_.Drag({140, 105}, {170, 125});
    EXPECT_EQ(form->BoundsRect(), (TRect{70, 50, 270, 200}));
  }
}

}  // namespace
