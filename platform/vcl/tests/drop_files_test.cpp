// Files dropped from another program reach the window under the drop that accepts them, or its
// nearest parent that does, with the point in that window's client coordinates.
#include "FormFixture.h"

#include "platform/user/DropFiles.h"
#include "platform/vcl/stdctrls/Panel.h"

namespace {

struct Drop {
  HWND window;
  TPoint point;
  std::vector<std::string> files;
};

class DropFiles : public FormTest {
protected:
  // Records the drops a control is given, in place of its handling.
  void Record(TWinControl& control) {
    const TWndMethod inherited = control.WindowProc();
    TWinControl* c = &control;
    control.SetWindowProc([this, c, inherited](TMessage& m) {
      if (m.Msg != WM_DROPFILES) return inherited(m);
      HDROP drop = DropOfMessage(m.WParam);
      drops_.push_back({c->Handle(), drop->point, drop->files});
    });
  }
  void DropAt(TPoint screen, const std::vector<std::string>& files) {
    ui_.MoveTo(screen);
    display_->InjectFileDrop(files);
    Pump();
  }
  std::vector<Drop> drops_;
};

TEST_F(DropFiles, TheNearestWindowThatAcceptsThemGetsThem) {
  TForm* form = NewForm(Bounds(100, 100, 300, 200));
  auto* panel = Put<TPanel>(*form, Bounds(10, 10, 100, 80));
  auto* taker = Put<TPanel>(*form, Bounds(150, 10, 100, 80));
  Record(*form);
  Record(*taker);
  form->Show();
  Pump();
  const std::vector<std::string> files{"/srv/a b.txt", "/srv/c"};
  DropAt(form->ClientToScreen({50, 150}), files);
  EXPECT_TRUE(drops_.empty()) << "a form that does not accept files got them";

  DragAcceptFiles(form->Handle(), true);
  DragAcceptFiles(taker->Handle(), true);
  DropAt(panel->ClientToScreen({5, 6}), files);  // a panel that takes none: its form does
  DropAt(taker->ClientToScreen({7, 8}), {"/srv/d"});
  ASSERT_EQ(drops_.size(), 2u);
  EXPECT_EQ(drops_[0].window, form->Handle());
  EXPECT_EQ(drops_[0].point, (TPoint{15, 16}));
  EXPECT_EQ(drops_[0].files, files);
  EXPECT_EQ(drops_[1].window, taker->Handle());
  EXPECT_EQ(drops_[1].point, (TPoint{7, 8}));

  // Behind a modal window, or no longer accepting, it takes none.
  EnableWindow(form->Handle(), false);
  DropAt(form->ClientToScreen({50, 150}), files);
  EnableWindow(form->Handle(), true);
  DragAcceptFiles(form->Handle(), false);
  DragAcceptFiles(taker->Handle(), false);
  DropAt(form->ClientToScreen({50, 150}), files);
  EXPECT_EQ(drops_.size(), 2u);
}

}  // namespace
