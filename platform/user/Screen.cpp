#include "platform/user/Screen.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/user/QueueSources.h"
#include "platform/user/Window.h"
#include "platform/user/WindowManager.h"

namespace {

struct HelpState {
  HelpHandler handler;
  HelpTopicHook topicHook;
};

HelpState& Help() {
  static HelpState state;
  return state;
}

bool DefaultHelp(const std::string& helpFile, unsigned command, unsigned topic) {
  if (command == HELP_QUIT) return true;
  if (!helpFile.empty()) {
    std::string target = helpFile;
    // Topic 12 of guide.html opens guide.html#12; other commands open the file without a topic.
    if (command == HELP_CONTEXT || command == HELP_CONTEXTPOPUP) target += "#" + std::to_string(topic);
    return TheDisplay().OpenURL(target);
  }
  if (Help().topicHook) Help().topicHook(topic);
  return true;
}

}  // namespace

TSize ScreenSize() { return TheDisplay().ScreenSize(); }

TRect WorkArea() { return TheDisplay().WorkArea(); }

std::vector<MonitorArea> GetMonitors() { return TheDisplay().Monitors(); }

MonitorArea PrimaryMonitor() { return TheDisplay().Monitors().front(); }

namespace {
long long Area(const TRect& r) { return r.IsEmpty() ? 0 : static_cast<long long>(r.Width()) * r.Height(); }

// How far apart two rectangles lie (0 when they touch or meet), squared.
long long GapBetween(const TRect& a, const TRect& b) {
  const long long dx = std::max({0, b.Left - a.Right, a.Left - b.Right});
  const long long dy = std::max({0, b.Top - a.Bottom, a.Top - b.Bottom});
  return dx * dx + dy * dy;
}
}  // namespace

MonitorArea MonitorOfRect(const TRect& r) {
  const std::vector<MonitorArea> monitors = GetMonitors();
  const MonitorArea* best = &monitors.front();
  for (const MonitorArea& m : monitors)
    if (Area(m.bounds.Intersect(r)) > Area(best->bounds.Intersect(r))) best = &m;
  if (Area(best->bounds.Intersect(r)) > 0) return *best;
  for (const MonitorArea& m : monitors)
    if (GapBetween(m.bounds, r) < GapBetween(best->bounds, r)) best = &m;
  return *best;
}

bool IsWindowOnScreen(HWND topLevel) {
  const WindowRecord* w = TheWindowManager().Find(topLevel);
  return w && w->display && TheDisplay().OnScreen(w->display);
}

bool WaitUntilOnScreen(HWND topLevel, std::uint32_t timeoutMs) {
  // Real time, whatever clock the program's timers run on: this waits for another process.
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + milliseconds(timeoutMs);
  while (!IsWindowOnScreen(topLevel)) {
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
    if (left <= 0 || !IsWindow(topLevel)) return false;
    PullDisplayEvents(static_cast<std::uint32_t>(left));
    while (ProcessNextInput()) {
    }
  }
  return true;
}

void SetProgramTitle(const std::string& utf8) { TheDisplay().SetProgramTitle(utf8); }

int GetLogicalDpi() {
  const int dpi = TheWindowManager().logicalDpi;
  return dpi > 0 ? dpi : TheDisplay().LogicalDpi();
}

// Negative values count as 0 and so restore the display's value.
void SetLogicalDpi(int dpi) { TheWindowManager().logicalDpi = dpi > 0 ? dpi : 0; }

bool MessageBeep(unsigned type) {
  TheDisplay().Beep(type);
  return true;
}

bool ShellOpen(const std::string& target) { return !target.empty() && TheDisplay().OpenURL(target); }

bool SetClipboardText(const std::string& utf8) {
  TheDisplay().SetClipboardText(utf8);
  return true;
}

std::optional<std::string> GetClipboardText() { return TheDisplay().ClipboardText(); }

bool WinHelp(const std::string& helpFile, unsigned command, unsigned topic) {
  return Help().handler ? Help().handler(helpFile, command, topic) : DefaultHelp(helpFile, command, topic);
}

HelpHandler SetHelpHandler(HelpHandler handler) {
  HelpHandler old = std::move(Help().handler);
  Help().handler = std::move(handler);
  return old;
}

HelpTopicHook SetHelpTopicHook(HelpTopicHook hook) { return std::exchange(Help().topicHook, std::move(hook)); }
