// Korean typed on the real desktop through an input method: a small one of the tests' own runs
// on the X server, the program finds it by XMODIFIERS, hands it the keys and draws its pre-edit
// at the edit's caret until it commits.
#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RunUntil.h"
#include "X11TypingForm.h"
#include "platform/backend/tests/HangulInputMethod.h"
#include "platform/backend/tests/ScopedEnv.h"
#include "platform/backend/tests/XClient.h"
#include "platform/backend/tests/XDesktops.h"
#include "platform/backend/tests/XvfbServer.h"
#include "platform/user/InputMethod.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/stdctrls/Edit.h"

namespace {

class TCaretEdit : public TEdit {
public:
  using TEdit::TEdit;
  int CaretX() { return XOf(static_cast<std::size_t>(SelStart() + SelLength())); }
};

// On a bare server and under a window manager, which gives the window the focus itself.
class X11HangulInput : public testing::TestWithParam<XDesktop> {
protected:
  void SetUp() override {
    std::string display;
    REQUIRE_X_DESKTOP(GetParam(), display);
    // Only now: the window manager, an input method client itself, is not to wait on ours.
    modifiers_.emplace("XMODIFIERS", "@im=kelhangul");
    method_ = std::make_unique<HangulInputMethod>(display, "kelhangul");
    ASSERT_TRUE(method_->Running()) << "the test input method did not start";
    client_ = std::make_unique<XClient>(display);
    form_ = std::make_unique<X11TypingForm>(display, Bounds(60, 60, 320, 140));
    edit_ = &form_->Add<TCaretEdit>(Bounds(10, 10, 240, 24));
    edit_->Font()->SetHeight(-16);
    plain_ = &form_->Add<TEdit>(Bounds(10, 50, 240, 24));
    plain_->SetImeMode(imDisable);
    ASSERT_TRUE(form_->Show()) << "the form never became active";
    edit_->SetFocus();
    ASSERT_TRUE(RunUntil([&] { return method_->ContextsMade() > 0 && method_->Spot() && method_->ContextFocused(); }))
        << "the program never made an input context and gave it the focus";
  }
  void TearDown() override {
    form_.reset();
    client_.reset();
    method_.reset();
  }

  void Tap(std::uint32_t keysym) {
    client_->Key(keysym, true);
    client_->Key(keysym, false);
  }
  void Type(const std::vector<std::uint32_t>& keys) {
    for (std::uint32_t k : keys) Tap(k);
    client_->Sync();
  }
  std::string PreEdit(TWinControl& c) { return GetCompositionString(c.Handle()).text; }
  Bitmap Capture(TWinControl& c) {
    Application->ProcessMessages();
    const TPoint p = c.ClientToScreen({0, 0});
    return form_->Display().Display().CaptureScreen(Bounds(p.X, p.Y, c.ClientWidth(), c.ClientHeight()));
  }
  // Waits until the edit's pixels stop changing, and returns them.
  Bitmap Settled(TWinControl& c) {
    Bitmap last = Capture(c);
    RunUntil([&] {
      Bitmap now = Capture(c);
      const bool same = SamePicture(now, last);
      last = std::move(now);
      return same;
    });
    return last;
  }
  static bool SamePicture(const Bitmap& a, const Bitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if ((a.Pixel(x, y) & 0xFFFFFF) != (b.Pixel(x, y) & 0xFFFFFF)) return false;
    return true;
  }

  std::optional<ScopedEnv> modifiers_;
  std::unique_ptr<HangulInputMethod> method_;
  std::unique_ptr<XClient> client_;
  std::unique_ptr<X11TypingForm> form_;
  TCaretEdit* edit_ = nullptr;
  TEdit* plain_ = nullptr;
};

TEST_P(X11HangulInput, HangulIsComposedAtTheCaretAndCommittedIntoTheEdit) {
  struct Step {
    std::uint32_t key;
    const char* preedit;
  };
  const Step steps[] = {{XKB_KEY_g, "ㅎ"}, {XKB_KEY_k, "하"}, {XKB_KEY_s, "한"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.preedit);
    Type({s.key});
    ASSERT_TRUE(RunUntil([&] { return PreEdit(*edit_) == s.preedit; })) << "pre-edit \"" << PreEdit(*edit_) << "\"";
    EXPECT_EQ(edit_->Text(), "");
  }
  const int start = edit_->CaretX();
  const Bitmap composing = Settled(*edit_);

  // Return commits the syllable: the same picture without the underline below it.
  Type({XKB_KEY_Return});
  ASSERT_TRUE(RunUntil([&] { return edit_->Text() == "한"; })) << "the edit holds \"" << edit_->Text() << "\"";
  EXPECT_EQ(PreEdit(*edit_), "");
  const Bitmap typed = Settled(*edit_);
  const int end = edit_->CaretX();
  int underlined = 0, elsewhere = 0;
  for (int y = 0; y < typed.Height(); ++y)
    for (int x = 0; x < typed.Width(); ++x)
      if ((composing.Pixel(x, y) & 0xFFFFFF) != (typed.Pixel(x, y) & 0xFFFFFF)) {
        const bool underline = x >= start && x < end && (composing.Pixel(x, y) & 0xFFFFFF) == 0;
        ++(underline ? underlined : elsewhere);
      }
  EXPECT_EQ(underlined, end - start) << "one row under the pre-edit's " << end - start << " pixels";
  EXPECT_EQ(elsewhere, 0);

  // The next syllables: a consonant after a full one commits it.
  Type({XKB_KEY_r, XKB_KEY_n, XKB_KEY_r, XKB_KEY_d, XKB_KEY_j});
  ASSERT_TRUE(RunUntil([&] { return PreEdit(*edit_) == "어"; })) << PreEdit(*edit_);
  EXPECT_EQ(edit_->Text(), "한국");
  Type({XKB_KEY_Return});
  ASSERT_TRUE(RunUntil([&] { return edit_->Text() == "한국어"; })) << edit_->Text();

  // Keys the input method does not take come back to be typed; it commits what it held first.
  Type({XKB_KEY_g, XKB_KEY_space});
  EXPECT_TRUE(RunUntil([&] { return edit_->Text() == "한국어ㅎ "; })) << edit_->Text();
}

TEST_P(X11HangulInput, TheInputMethodIsToldWhereTheCaretIs) {
  Type({XKB_KEY_space, XKB_KEY_space});
  ASSERT_TRUE(RunUntil([&] { return edit_->Text() == "  "; }));
  TRect window;
  GetWindowRect(form_->Form().Handle(), window);
  const TPoint client = edit_->ClientToScreen({edit_->CaretX(), 0});
  // The spot is where the caret's line ends, in the window's coordinates.
  EXPECT_TRUE(RunUntil([&] { return method_->Spot() && method_->Spot()->X == client.X - window.Left; }))
      << "spot at " << (method_->Spot() ? method_->Spot()->X : -1) << ", caret at " << client.X - window.Left;
  EXPECT_GT(method_->Spot()->Y, client.Y - window.Top);
  EXPECT_LE(method_->Spot()->Y, client.Y - window.Top + edit_->ClientHeight());
}

TEST_P(X11HangulInput, AControlWithTheInputMethodDisabledTypesKeysStraight) {
  plain_->SetFocus();
  ASSERT_TRUE(RunUntil([&] { return !method_->ContextFocused(); })) << "the input method still has the focus";
  const int seen = method_->KeysSeen();
  Type({XKB_KEY_g, XKB_KEY_k, XKB_KEY_s});
  ASSERT_TRUE(RunUntil([&] { return plain_->Text() == "gks"; })) << plain_->Text();
  EXPECT_EQ(PreEdit(*plain_), "");
  EXPECT_EQ(method_->KeysSeen(), seen) << "the input method saw the keys";
  // Back in the other edit, the input method composes again.
  edit_->SetFocus();
  Type({XKB_KEY_g});
  EXPECT_TRUE(RunUntil([&] { return PreEdit(*edit_) == "ㅎ"; })) << PreEdit(*edit_);
  EXPECT_GT(method_->KeysSeen(), seen);
}

INSTANTIATE_TEST_SUITE_P(X11, X11HangulInput, testing::Values(XDesktop::Bare, XDesktop::WindowManager),
                         XDesktopName);

// A control's ImeName chooses the input method, whichever XMODIFIERS names; the others type
// through the keyboard as XMODIFIERS names none.
TEST(X11InputMethodByName, AControlUsesTheInputMethodItNames) {
  XvfbServer& server = XvfbServer::Shared();
  REQUIRE_XVFB(server);
  ScopedEnv modifiers("XMODIFIERS", nullptr);
  HangulInputMethod method(server.Display(), "kelnamed");
  ASSERT_TRUE(method.Running());
  XClient client(server.Display());
  X11TypingForm form(server.Display(), Bounds(60, 60, 300, 120));
  // The plain one first, to have the focus as the window gets the server's: the named input
  // method is started only later, and must hear that the window has the focus.
  TEdit& plain = form.Add<TEdit>(Bounds(10, 40, 200, 21));
  TEdit& named = form.Add<TEdit>(Bounds(10, 10, 200, 21));
  named.SetImeName("kelnamed");
  ASSERT_TRUE(form.Show());
  auto type = [&](std::uint32_t key) {
    client.Key(key, true);
    client.Key(key, false);
    client.Sync();
  };
  plain.SetFocus();
  type(XKB_KEY_g);
  ASSERT_TRUE(RunUntil([&] { return plain.Text() == "g"; })) << plain.Text();
  EXPECT_EQ(method.ContextsMade(), 0);

  named.SetFocus();
  ASSERT_TRUE(RunUntil([&] { return method.ContextsMade() > 0 && method.ContextFocused(); }))
      << "the named input method was never asked, or not given the focus";
  type(XKB_KEY_g);
  ASSERT_TRUE(RunUntil([&] { return GetCompositionString(named.Handle()).text == "ㅎ"; }));
  type(XKB_KEY_Return);
  EXPECT_TRUE(RunUntil([&] { return named.Text() == "ㅎ"; })) << named.Text();
}

// Without the input method XMODIFIERS names, keys type through the keyboard as before.
TEST(X11InputMethodMissing, KeysTypeThroughTheKeyboard) {
  XvfbServer& server = XvfbServer::Shared();
  REQUIRE_XVFB(server);
  ScopedEnv modifiers("XMODIFIERS", "@im=nobody");
  XClient client(server.Display());
  X11TypingForm form(server.Display(), Bounds(60, 60, 300, 120));
  TEdit& edit = form.Add<TEdit>(Bounds(10, 10, 200, 21));
  ASSERT_TRUE(form.Show());
  edit.SetFocus();
  for (std::uint32_t k : {XKB_KEY_g, XKB_KEY_k}) {
    client.Key(k, true);
    client.Key(k, false);
  }
  client.Sync();
  EXPECT_TRUE(RunUntil([&] { return edit.Text() == "gk"; })) << edit.Text();
}

}  // namespace
