#include "platform/vcl/controls/DockImage.h"

#include <algorithm>
#include <memory>

#include "platform/core/ClassBuilder.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/controls/Controls.h"

namespace {

class TDockImage : public TCustomControl {
public:
  explicit TDockImage(TComponent* owner) : TCustomControl(owner) { SetVisible(false); }
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TDockImage>("TDockImage", TCustomControl::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  void ShowAt(const TRect& rect, int frameWidth) {
    if (HandleAllocated() && IsWindowVisible(Handle()) && rect == BoundsRect() && frameWidth == frameWidth_) return;
    frameWidth_ = frameWidth;
    SetBoundsRect(rect);
    const TRect local{0, 0, rect.Width(), rect.Height()};
    SetWindowRgn(Handle(), Region::Combine(Region::Rect(local), Region::Rect(local.Inflate(-frameWidth, -frameWidth)), RGN_DIFF),
                 false);
    SetWindowPos(Handle(), HWND_TOPMOST, rect.Left, rect.Top, rect.Width(), rect.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    Invalidate();
  }

protected:
  void CreateParams(TCreateParams& params) override {
    TCustomControl::CreateParams(params);
    params.Style = (params.Style & ~DWORD{WS_CHILD}) | WS_POPUP;
    params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  }
  void Dispatch(TMessage& message) override {
    // The pointer goes through to the windows below.
    if (message.Msg == WM_NCHITTEST) message.Result = HTTRANSPARENT;
    else TCustomControl::Dispatch(message);
  }
  void Paint() override {
    TCanvas& canvas = *Canvas();
    const int w = Width(), h = Height();
    for (int y = 0; y < h; ++y) {
      // Whole rows at the top and bottom, the sides' columns between them.
      const bool across = y < frameWidth_ || y >= h - frameWidth_;
      for (int x = 0; x < w; ++x) {
        if (!across && x == frameWidth_) x = std::max(x, w - frameWidth_);
        if (x < w) canvas.SetPixels(x, y, (x + y) % 2 ? clBlack : clWhite);
      }
    }
  }

private:
  int frameWidth_ = 1;
};

std::unique_ptr<TDockImage>& Image() {
  static std::unique_ptr<TDockImage> image;
  return image;
}

}  // namespace

void ShowDockImage(const TRect& rect, int frameWidth) {
  if (!Image()) Image() = std::make_unique<TDockImage>(nullptr);
  Image()->ShowAt(rect, frameWidth);
}

void HideDockImage() { Image().reset(); }
