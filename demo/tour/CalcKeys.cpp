#include "demo/tour/CalcKeys.h"

#include <vector>

#include "kellib/dialogs/KelCalc.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/core/Utf8.h"
#include "platform/user/Automation.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/ScreenObject.h"

std::vector<CalcKey> ParseCalcKeys(const std::string& text) {
  std::vector<CalcKey> keys;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = NextCodePoint(text, pos);
    const char32_t escaped = c == '\\' && pos < text.size() ? static_cast<char32_t>(text[pos]) : 0;
    if (c == '\b' || escaped == 'b') keys.push_back({"", VK_BACK});
    else if (c == '\n' || escaped == 'n') keys.push_back({"", VK_RETURN});
    else if (escaped == '\\') keys.push_back({"\\"});
    else keys.push_back({text.substr(start, pos - start)});
    if (escaped == 'b' || escaped == 'n' || escaped == '\\') ++pos;
  }
  return keys;
}

void RunCalcKeys(HeadlessBackend& screen, const std::vector<CalcKey>& keys, std::FILE* out) {
  TCalcForm* calc = nullptr;
  OnNextModalWindow([&calc](HWND hwnd) {
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (auto* form = dynamic_cast<TCalcForm*>(Screen->Forms(i)); form && form->Handle() == hwnd) calc = form;
  });
  // Each key is pressed once the one before has been handled (its flash is over) and the loop
  // is idle again.
  std::size_t next = 0;
  bool pressed = false;
  Application->SetOnIdle(TIdleEvent([&](TObject*, bool&) {
    if (!calc) return;
    if (pressed) std::fprintf(out, "%s\n", calc->DisplayPanel->Caption().c_str());
    if (next == keys.size()) {
      calc->SetModalResult(mrCancel);
      calc = nullptr;
      return;
    }
    const CalcKey& key = keys[next++];
    if (key.virtualKey) {
      screen.InjectKey(key.virtualKey, true);
      screen.InjectKey(key.virtualKey, false);
    } else {
      screen.InjectText(key.typed);
    }
    pressed = true;
  }));
  TKelCalcDialog dialog(nullptr);
  dialog.Execute();
  Application->SetOnIdle({});
}
