#include "platform/backend/HeadlessBackend.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/backend/Cursors.h"
#include "platform/backend/UrlOpener.h"
#include "platform/backend/UsKeyboard.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/core/Clock.h"
#include "platform/gdi/ImageFile.h"

namespace {
unsigned ButtonModifier(MouseButton button) {
  switch (button) {
    case mbLeft: return imLeftButton;
    case mbRight: return imRightButton;
    case mbMiddle: return imMiddleButton;
  }
  return 0;
}

// Copies one rectangle of 32-bit pixels; both areas lie inside their bitmaps.
void CopyPixels(const Bitmap& from, TPoint fromAt, Bitmap& to, const TRect& toArea) {
  // Rows are copied one by one because the bitmaps may differ in width. Both may be the same
  // bitmap if the rows do not overlap, which memcpy forbids.
  const auto bytes = static_cast<std::size_t>(toArea.Width()) * 4;
  for (int y = 0; y < toArea.Height(); ++y)
    std::memcpy(to.ScanLine(toArea.Top + y) + toArea.Left * 4,
                from.ScanLine(fromAt.Y + y) + fromAt.X * 4, bytes);
}

Bitmap InFormat(const Bitmap& b, TPixelFormat format) {
  Bitmap copy = b;
  copy.SetPixelFormat(format);
  return copy;
}
}  // namespace

// screenSize_ is declared before screen_, so its default is already set when the bitmap is sized
// from it; swapping the members would break this.
HeadlessBackend::HeadlessBackend() : screen_(screenSize_.cx, screenSize_.cy) {
  damaged_ = Region::Rect(0, 0, screenSize_.cx, screenSize_.cy);
}

HeadlessBackend::Surface& HeadlessBackend::SurfaceOf(BackendWindowId window) {
  stack_.Get(window);  // raises for an unknown window
  return surfaces_.at(window);
}

const HeadlessBackend::Surface& HeadlessBackend::SurfaceOf(BackendWindowId window) const {
  stack_.Get(window);
  return surfaces_.at(window);
}

BackendWindowId HeadlessBackend::CreateTopLevel(const TRect& screenBounds) {
  // Ids count up from 1, which leaves 0 to mean no window.
  BackendWindowId id = nextId_++;
  stack_.Add(id, screenBounds);
  surfaces_[id] = Surface{};
  return id;
}

void HeadlessBackend::DestroyTopLevel(BackendWindowId window) {
  Damage(stack_.Get(window));
  stack_.Remove(window);
  surfaces_.erase(window);
  if (focus_ == window) focus_ = 0;
  if (textDragWindow_ == window) textDragWindow_ = 0;
}

void HeadlessBackend::SetBounds(BackendWindowId window, const TRect& screenBounds) {
  StackedWindow& w = stack_.Get(window);
  const bool resized = w.bounds.Width() != screenBounds.Width() ||
                       w.bounds.Height() != screenBounds.Height();
  // Both areas are marked: the old one so that what lay beneath reappears, the new one so that the
  // window is drawn there.
  Damage(w);
  w.bounds = screenBounds;
  Damage(w);
  // A pure move keeps the presented pixels usable, so only a change of size asks for a repaint.
  if (resized && SurfaceOf(window).shown) QueueExpose(w);
}

void HeadlessBackend::Show(BackendWindowId window, bool visible) {
  Surface& s = SurfaceOf(window);
  if (s.shown == visible) return;
  s.shown = visible;
  UpdateVisibility(window);
  if (visible) {
    QueueExpose(stack_.Get(window));
  } else if (focus_ == window) {
    Queue(NewEvent(BackendEventKind::FocusOut, window));
    focus_ = 0;
  }
}

void HeadlessBackend::SetTitle(BackendWindowId window, const std::string& utf8) {
  SurfaceOf(window).title = utf8;
}

void HeadlessBackend::SetTraits(BackendWindowId window, const WindowTraits& traits) {
  SurfaceOf(window).traits = traits;
}

void HeadlessBackend::SetSizeLimits(BackendWindowId window, const SizeLimits& limits) {
  SurfaceOf(window).limits = limits;
}

void HeadlessBackend::SetShape(BackendWindowId window, const std::optional<Region>& windowCoords) {
  StackedWindow& w = stack_.Get(window);
  w.shape = windowCoords;
  // Marking the full bounds covers the old shape and the new one, since composition clips either
  // to the bounds.
  Damage(w);
}

void HeadlessBackend::Present(BackendWindowId window, const Bitmap& framebuffer,
                              const Region& dirty) {
  Surface& s = SurfaceOf(window);
  const Bitmap* source = &framebuffer;
  Bitmap converted;
  // CopyPixels moves four bytes per pixel, so other formats are converted first. The converted
  // bitmap is declared outside the condition because source may point at it until the end of the
  // call.
  if (framebuffer.PixelFormat() != pf32bit) source = &(converted = InFormat(framebuffer, pf32bit));
  if (s.pixels.Width() != source->Width() || s.pixels.Height() != source->Height())
    s.pixels.SetSize(source->Width(), source->Height());

  const TRect extent{0, 0, source->Width(), source->Height()};
  const StackedWindow& w = stack_.Get(window);
  for (const TRect& r : dirty.Rects()) {
    // Clipping keeps the raw copy inside both bitmaps when the dirty region reaches past the
    // framebuffer.
    TRect area = r.Intersect(extent);
    if (area.IsEmpty()) continue;
    CopyPixels(*source, {area.Left, area.Top}, s.pixels, area);
    // Dirty 5,5 to 15,15 in a window at 100,200 marks 105,205 to 115,215 on the screen.
    Damage(area.Offset(w.bounds.Left, w.bounds.Top));
  }
  // For a window already shown, the first Present makes it part of the composition and marks all
  // of it, however little was dirty.
  if (!s.presented) {
    s.presented = true;
    UpdateVisibility(window);
  }
}

void HeadlessBackend::Restack(BackendWindowId window, BackendWindowId insertAfter, bool topmost) {
  stack_.Restack(window, insertAfter, topmost);
  // A change of order can alter only the pixels within this window's own bounds.
  Damage(stack_.Get(window));
}

void HeadlessBackend::Activate(BackendWindowId window) {
  // Called for its check alone: an unknown window raises before the focus changes.
  stack_.Get(window);
  if (focus_ == window) return;
  if (focus_) Queue(NewEvent(BackendEventKind::FocusOut, focus_));
  focus_ = window;
  Queue(NewEvent(BackendEventKind::FocusIn, window));
}

void HeadlessBackend::UpdateVisibility(BackendWindowId window) {
  StackedWindow& w = stack_.Get(window);
  const Surface& s = SurfaceOf(window);
  const bool visible = s.shown && s.presented;
  if (w.visible == visible) return;
  w.visible = visible;
  Damage(w);
}

void HeadlessBackend::Damage(const StackedWindow& w) { Damage(w.bounds); }

// The area may lie partly or wholly off the screen; ComposedScreen clips it before painting.
void HeadlessBackend::Damage(const TRect& screenArea) {
  damaged_.CombineWith(Region::Rect(screenArea), RGN_OR);
}

void HeadlessBackend::ComposeArea(Bitmap& out, TPoint origin, const TRect& clip, BackendWindowId upTo) const {
  const COLORREF desktop = ColorToRGB(desktopColor_);
  const TRect local = clip.Offset(-origin.X, -origin.Y);
  for (int x = local.Left; x < local.Right; ++x) out.SetPixel(x, local.Top, desktop);
  const TRect firstRow{local.Left, local.Top, local.Right, local.Top + 1};
  for (int y = local.Top + 1; y < local.Bottom; ++y)
    CopyPixels(out, {local.Left, local.Top}, out, firstRow.Offset(0, y - local.Top));

  const auto& windows = stack_.TopFirst();
  for (auto it = windows.rbegin(); it != windows.rend() && it->id != upTo; ++it) {
    const StackedWindow& w = *it;
    if (!w.visible) continue;
    const Bitmap& pixels = surfaces_.at(w.id).pixels;
    // The part of the framebuffer that is on screen: within the window, the framebuffer and
    // the shape.
    TRect inWindow = TRect{0, 0, w.bounds.Width(), w.bounds.Height()}.Intersect(
        {0, 0, pixels.Width(), pixels.Height()});
    Region visible = Region::Rect(inWindow);
    if (w.shape) visible.CombineWith(*w.shape, RGN_AND);
    visible.Offset(w.bounds.Left, w.bounds.Top);
    visible.CombineWith(Region::Rect(clip), RGN_AND);
    for (const TRect& r : visible.Rects())
      CopyPixels(pixels, {r.Left - w.bounds.Left, r.Top - w.bounds.Top}, out, r.Offset(-origin.X, -origin.Y));
  }
}

const Bitmap& HeadlessBackend::ComposedScreen() {
  damaged_.CombineWith(Region::Rect(0, 0, screenSize_.cx, screenSize_.cy), RGN_AND);
  for (const TRect& r : damaged_.Rects()) ComposeArea(screen_, {0, 0}, r, 0);
  damaged_ = Region();
  return screen_;
}

// The fourth byte of our pixels is not alpha: written as it is, every pixel would be clear.
void HeadlessBackend::ScreenshotPNG(const std::filesystem::path& path) {
  SavePngFile(InFormat(ComposedScreen(), pf24bit), path);
}

void HeadlessBackend::WindowScreenshotPNG(BackendWindowId window,
                                          const std::filesystem::path& path) const {
  const Bitmap& pixels = WindowImage(window);
  if (pixels.Empty()) throw EBackendError("The window has not been presented yet");
  SavePngFile(InFormat(pixels, pf24bit), path);
}

Bitmap HeadlessBackend::CaptureScreen(const TRect& screenArea) {
  if (screenArea.IsEmpty()) return Bitmap();
  const Bitmap& screen = ComposedScreen();
  Bitmap result(screenArea.Width(), screenArea.Height());
  // Capturing -10,0 to 40,30 takes 0,0 to 40,30 from the screen and places it from column 10 of
  // the result.
  TRect onScreen = screenArea.Intersect({0, 0, screenSize_.cx, screenSize_.cy});
  if (!onScreen.IsEmpty())
    CopyPixels(screen, {onScreen.Left, onScreen.Top}, result,
               onScreen.Offset(-screenArea.Left, -screenArea.Top));
  return result;
}

std::optional<Bitmap> HeadlessBackend::CaptureBelow(BackendWindowId window, const TRect& screenArea) {
  stack_.Get(window);  // raises for a window the screen does not have
  if (screenArea.IsEmpty()) return Bitmap();
  Bitmap result(screenArea.Width(), screenArea.Height());
  const TRect onScreen = screenArea.Intersect({0, 0, screenSize_.cx, screenSize_.cy});
  if (!onScreen.IsEmpty()) ComposeArea(result, {screenArea.Left, screenArea.Top}, onScreen, window);
  return result;
}

std::vector<BackendEvent> HeadlessBackend::WaitEvents(std::uint32_t timeoutMs) {
  const bool virtualTime = dynamic_cast<VirtualClock*>(&CurrentClock()) != nullptr;
  // Nothing else can queue input for the virtual screen, so an empty queue stays empty: the
  // wait only lets real time pass for the caller's timers.
  if (queue_.empty() && !virtualTime && timeoutMs > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
  // The queue is emptied in the same step, so an event is delivered once.
  return std::exchange(queue_, {});
}

bool HeadlessBackend::OpenURL(const std::string& target) {
  // This is the same test StartOpener applies, so a target it would refuse is not recorded.
  if (!IsOpenableTarget(target)) return false;
  openedURLs_.push_back(target);
  return true;
}

void HeadlessBackend::SetCursor(BackendWindowId window, const CursorImage& cursor) {
  // Checked before storing, so a bad image leaves the window's previous cursor in place.
  CheckCursorImage(cursor);
  SurfaceOf(window).cursor = cursor;
}

void HeadlessBackend::SetScreenSize(TSize size) {
  if (size.cx <= 0 || size.cy <= 0)
    throw EBackendError("Invalid screen size " + std::to_string(size.cx) + "x" +
                        std::to_string(size.cy));
  screen_.SetSize(size.cx, size.cy);  // raises for a size no bitmap can hold
  screenSize_ = size;
  monitors_.clear();
  damaged_ = Region::Rect(0, 0, size.cx, size.cy);
  Queue(NewEvent(BackendEventKind::DisplayChange, 0));
}

void HeadlessBackend::SetMonitors(std::vector<MonitorArea> monitors) {
  const TRect screen{0, 0, screenSize_.cx, screenSize_.cy};
  for (const MonitorArea& m : monitors) {
    const bool inside = !m.bounds.IsEmpty() && m.bounds.Intersect(screen) == m.bounds &&
                        !m.workArea.IsEmpty() && m.workArea.Intersect(m.bounds) == m.workArea;
    if (!inside)
      throw EBackendError("A monitor must lie inside the screen and its work area inside the monitor");
  }
  monitors_ = std::move(monitors);
  Queue(NewEvent(BackendEventKind::DisplayChange, 0));
}

std::vector<MonitorArea> HeadlessBackend::Monitors() const {
  if (!monitors_.empty()) return monitors_;
  const TRect screen{0, 0, screenSize_.cx, screenSize_.cy};
  return {{screen, screen}};
}

void HeadlessBackend::SetDesktopColor(TColor color) {
  desktopColor_ = color;
  // The desktop may show through anywhere, so the whole screen is composed again.
  Damage(TRect{0, 0, screenSize_.cx, screenSize_.cy});
}

void HeadlessBackend::SetLogicalDpi(int dpi) {
  if (dpi <= 0) throw EBackendError("Invalid logical dpi " + std::to_string(dpi));
  dpi_ = dpi;
}

const Bitmap& HeadlessBackend::WindowImage(BackendWindowId window) const {
  return SurfaceOf(window).pixels;
}

const std::string& HeadlessBackend::Title(BackendWindowId window) const {
  return SurfaceOf(window).title;
}

const WindowTraits& HeadlessBackend::Traits(BackendWindowId window) const {
  return SurfaceOf(window).traits;
}

const std::optional<SizeLimits>& HeadlessBackend::Limits(BackendWindowId window) const {
  return SurfaceOf(window).limits;
}

void HeadlessBackend::SetIcon(BackendWindowId window, const Bitmap& argb) { SurfaceOf(window).icon = argb; }

const Bitmap& HeadlessBackend::Icon(BackendWindowId window) const { return SurfaceOf(window).icon; }

const std::optional<CursorImage>& HeadlessBackend::Cursor(BackendWindowId window) const {
  return SurfaceOf(window).cursor;
}

std::vector<BackendWindowId> HeadlessBackend::StackingOrder() const {
  std::vector<BackendWindowId> ids;
  for (const StackedWindow& w : stack_.TopFirst()) ids.push_back(w.id);
  return ids;
}

// Stamps the event with the pointer and modifiers as they are now, so callers choose what it
// reports by building it before or after they change that state.
BackendEvent HeadlessBackend::NewEvent(BackendEventKind kind, BackendWindowId window) const {
  BackendEvent e;
  e.kind = kind;
  e.window = window;
  e.screen = pointer_;
  e.modifiers = modifiers_;
  e.time = GetTickCount();
  return e;
}

void HeadlessBackend::QueueExpose(const StackedWindow& w) {
  BackendEvent e = NewEvent(BackendEventKind::Expose, w.id);
  e.area = {0, 0, w.bounds.Width(), w.bounds.Height()};
  Queue(std::move(e));
}

BackendWindowId HeadlessBackend::WindowAt(TPoint screen) const {
  for (const StackedWindow& w : stack_.TopFirst())
    if (SurfaceOf(w.id).shown && WindowStack::WithinShape(w, screen)) return w.id;
  return 0;
}

void HeadlessBackend::InjectMouseMove(TPoint screen) {
  // The pointer moves first, so the event carries the new position and the window found there.
  pointer_ = screen;
  Queue(NewEvent(BackendEventKind::MouseMove, WindowAt(screen)));
}

void HeadlessBackend::InjectButton(MouseButton button, bool down) {
  // Built before modifiers_ changes: with nothing else held, a left press reports 0 and its
  // release reports imLeftButton.
  BackendEvent e = NewEvent(down ? BackendEventKind::ButtonDown : BackendEventKind::ButtonUp,
                            WindowAt(pointer_));
  e.button = button;
  Queue(std::move(e));
  if (down)
    modifiers_ |= ButtonModifier(button);
  else
    modifiers_ &= ~ButtonModifier(button);
}

void HeadlessBackend::InjectWheel(int delta) {
  BackendEvent e = NewEvent(BackendEventKind::Wheel, WindowAt(pointer_));
  e.wheelDelta = delta;
  Queue(std::move(e));
}

void HeadlessBackend::InjectKey(int virtualKey, bool down) { QueueKey(virtualKey, down, nullptr); }

void HeadlessBackend::InjectKeyTyping(int virtualKey, const std::string& utf8) {
  QueueKey(virtualKey, true, &utf8);
  QueueKey(virtualKey, false, nullptr);
}

void HeadlessBackend::QueueKey(int virtualKey, bool down, const std::string* typed) {
  const int vk = GenericVirtualKey(virtualKey);
  BackendEvent e = NewEvent(down ? BackendEventKind::KeyDown : BackendEventKind::KeyUp, focus_);
  e.virtualKey = vk;
  e.repeat = down && keysDown_.contains(vk);
  Queue(std::move(e));

  const unsigned modifier = ModifierOfKey(vk);
  if (down) {
    keysDown_.insert(vk);
    modifiers_ |= modifier;
    const std::string text = typed ? *typed : UsLayoutText(vk, modifiers_);
    if (!text.empty()) InjectText(text);
  } else {
    keysDown_.erase(vk);
    modifiers_ &= ~modifier;
  }
}

void HeadlessBackend::AcceptFileDrops(BackendWindowId window, bool accept) {
  SurfaceOf(window).acceptsDrops = accept;
}

void HeadlessBackend::InjectFileDrop(const std::vector<std::string>& files) {
  const BackendWindowId target = WindowAt(pointer_);
  if (!target || !SurfaceOf(target).acceptsDrops) return;
  BackendEvent e = NewEvent(BackendEventKind::FileDrop, target);
  e.screen = pointer_;
  e.files = files;
  Queue(std::move(e));
}

void HeadlessBackend::SetTextInput(BackendWindowId window, const TextInput& input) {
  SurfaceOf(window).textInput = input;
}

const TextInput& HeadlessBackend::TextInputOf(BackendWindowId window) const {
  return SurfaceOf(window).textInput;
}

void HeadlessBackend::InjectComposition(const std::string& utf8, int caret) {
  if (!focus_ || !SurfaceOf(focus_).textInput.enabled) return;
  BackendEvent e = NewEvent(BackendEventKind::Composition, focus_);
  e.text = utf8;
  e.compositionCaret = caret;
  Queue(std::move(e));
}

void HeadlessBackend::InjectCommit(const std::string& utf8) {
  if (!focus_ || !SurfaceOf(focus_).textInput.enabled) return;
  BackendEvent e = NewEvent(BackendEventKind::Commit, focus_);
  e.text = utf8;
  Queue(std::move(e));
}

void HeadlessBackend::AnswerTextDrag(BackendWindowId window, bool accept) {
  SurfaceOf(window);  // raises for an unknown window
  textDragAnswer_ = std::make_pair(window, accept);
}

void HeadlessBackend::InjectTextDragOver() {
  const BackendWindowId target = WindowAt(pointer_);
  if (textDragWindow_ && textDragWindow_ != target) Queue(NewEvent(BackendEventKind::TextDragLeave, textDragWindow_));
  textDragWindow_ = target;
  if (!target) return;
  BackendEvent e = NewEvent(BackendEventKind::TextDragOver, target);
  e.screen = pointer_;
  Queue(std::move(e));
}

void HeadlessBackend::InjectTextDragLeave() {
  if (textDragWindow_) Queue(NewEvent(BackendEventKind::TextDragLeave, textDragWindow_));
  textDragWindow_ = 0;
}

void HeadlessBackend::InjectTextDrop(const std::string& utf8) {
  const BackendWindowId target = std::exchange(textDragWindow_, 0);
  if (!target) return;
  if (!textDragAnswer_ || *textDragAnswer_ != std::make_pair(target, true)) {
    Queue(NewEvent(BackendEventKind::TextDragLeave, target));
    return;
  }
  BackendEvent e = NewEvent(BackendEventKind::TextDrop, target);
  e.screen = pointer_;
  e.text = utf8;
  Queue(std::move(e));
}

void HeadlessBackend::InjectText(const std::string& utf8) {
  BackendEvent e = NewEvent(BackendEventKind::Text, focus_);
  e.text = utf8;
  Queue(std::move(e));
}
