#pragma once
// The region editor and its parameter dialogs on the headless screen, driven by scripts of
// steps as a developer would use them: clicks, keys and typed text.

#include <string>
#include <vector>

#include "ombrix/editor/RgnEdit.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/tests/DialogFixture.h"

class EditorTest : public DialogTest {
protected:
  // An editor owned by the application, holding the macro.
  TRgnEditDlg& NewEditor(const std::string& macro = {}) {
    auto* editor = new TRgnEditDlg(Application);
    editor->SetRgnString(macro);
    return *editor;
  }
  static std::vector<std::string> Items(const TRgnEditDlg& editor) { return editor.ListItems(); }

  void RightClick(TPoint screen) {
    ui_.MoveTo(screen);
    ui_.Press(mbRight);
    ui_.Release(mbRight);
  }
  void InjectDoubleClick(TPoint screen) {
    InjectClick(screen);
    InjectClick(screen);
  }
  // The screen point in the middle of a line of the editor's list.
  static TPoint LineAt(const TRgnEditDlg& editor, int index) {
    const TRect item = editor.LBox->ItemRect(index);
    return editor.LBox->ClientToScreen({item.Left + 40, (item.Top + item.Bottom) / 2});
  }
};
