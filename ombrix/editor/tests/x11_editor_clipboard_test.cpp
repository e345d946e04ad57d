// The region editor's copies on the real desktop: under Xvfb another X client reads the macro
// from the clipboard.
#include <gtest/gtest.h>

#include <memory>

#include "ombrix/editor/RgnEdit.h"
#include "platform/backend/X11Backend.h"
#include "platform/backend/tests/XClient.h"
#include "platform/backend/tests/XvfbServer.h"
#include "platform/user/Desktop.h"

namespace {

TEST(X11EditorClipboard, TheCopiedMacroReachesAnotherClient) {
  XvfbServer& server = XvfbServer::Shared();
  REQUIRE_XVFB(server);
  X11Options options;
  options.display = server.Display().c_str();
  auto owned = std::make_unique<X11Backend>(options);
  X11Backend* backend = owned.get();
  Desktop desktop(std::move(owned));
  XClient other(server.Display());
  const auto pump = [backend] { backend->WaitEvents(10); };

  std::unique_ptr<TRgnEditDlg> editor(new TRgnEditDlg(nullptr));
  editor->SetRgnString("R0,0,W,H\r\nD");
  editor->ItemTextClick(editor.get());
  auto text = other.ConvertSelection("CLIPBOARD", "UTF8_STRING", pump, 5000);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->bytes, "R0,0,W,H\r\nD");

  editor->ItemStringClick(editor.get());
  text = other.ConvertSelection("CLIPBOARD", "UTF8_STRING", pump, 5000);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->bytes, "'R0,0,W,H'#13#10'D'");
}

}  // namespace
