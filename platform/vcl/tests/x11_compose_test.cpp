// Typing letters of other languages on the real desktop: a compose key and dead keys on the
// server's keyboard, the locale's compose table turning their sequences into characters.
#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RunUntil.h"
#include "X11TypingForm.h"
#include "platform/backend/tests/ScopedEnv.h"
#include "platform/backend/tests/XClient.h"
#include "platform/backend/tests/XvfbServer.h"
#include "platform/vcl/stdctrls/Edit.h"

namespace {

// The locale the program runs in: its own table, the C locale, one no table exists for.
class X11Compose : public testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    XvfbServer& server = XvfbServer::Shared();
    REQUIRE_XVFB(server);
    client_ = std::make_unique<XClient>(server.Display());
    client_->AddKeys({XKB_KEY_Multi_key, XKB_KEY_dead_caron, XKB_KEY_dead_acute});
    form_ = std::make_unique<X11TypingForm>(server.Display(), Bounds(60, 60, 300, 120));
    edit_ = &form_->Add<TEdit>(Bounds(10, 10, 200, 21));
    ASSERT_TRUE(form_->Show()) << "the form never became active";
    edit_->SetFocus();
  }
  void TearDown() override { form_.reset(); }

  void Tap(std::uint32_t keysym) {
    client_->Key(keysym, true);
    client_->Key(keysym, false);
  }
  // Types the keys and waits until the edit shows the text; false when it never did.
  bool Types(const std::vector<std::uint32_t>& keys, const std::string& text) {
    for (std::uint32_t k : keys) Tap(k);
    client_->Sync();
    return RunUntil([&] { return edit_->Text() == text; });
  }

  ScopedEnv locale_{"LC_ALL", GetParam()};
  std::unique_ptr<XClient> client_;
  std::unique_ptr<X11TypingForm> form_;
  TEdit* edit_ = nullptr;
};

TEST_P(X11Compose, ComposeAndDeadKeySequencesTypeTheirLetters) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> keys;
    std::string text;  // the edit's whole text afterwards
  };
  const Case cases[] = {
      {"compose / l", {XKB_KEY_Multi_key, XKB_KEY_slash, XKB_KEY_l}, "ł"},
      {"dead caron c", {XKB_KEY_dead_caron, XKB_KEY_c}, "łč"},
      {"dead acute e", {XKB_KEY_dead_acute, XKB_KEY_e}, "łčé"},
      {"a plain key after", {XKB_KEY_a}, "łčéa"},
      // No sequence begins with caron q: both keys are swallowed, and the next key types again.
      {"a cancelled sequence", {XKB_KEY_dead_caron, XKB_KEY_q, XKB_KEY_z}, "łčéaz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Types(c.keys, c.text)) << "the edit holds \"" << edit_->Text() << "\"";
  }
  // Shift in the middle of a sequence does not break it.
  client_->Key(XKB_KEY_Multi_key, true);
  client_->Key(XKB_KEY_Multi_key, false);
  client_->Key(XKB_KEY_slash, true);
  client_->Key(XKB_KEY_slash, false);
  client_->Key(XKB_KEY_Shift_L, true);
  client_->Key(XKB_KEY_l, true);
  client_->Key(XKB_KEY_l, false);
  client_->Key(XKB_KEY_Shift_L, false);
  client_->Sync();
  EXPECT_TRUE(RunUntil([&] { return edit_->Text() == "łčéazŁ"; })) << edit_->Text();
}

INSTANTIATE_TEST_SUITE_P(X11, X11Compose, testing::Values("pl_PL.UTF-8", "C", "xx_XX.nowhere"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string name = info.param;
                           return name == "C" ? std::string("C") : name.substr(0, 5);
                         });

}  // namespace
