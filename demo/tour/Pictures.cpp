#include "demo/tour/Pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/gdi/DC.h"
#include "platform/gdi/ImageFile.h"
#include "platform/user/Automation.h"
#include "platform/user/Desktop.h"
#include "platform/user/Screen.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/forms/ScreenObject.h"

namespace {

constexpr std::uint32_t kShowTimeoutMs = 5000;
constexpr int kGap = 8;
constexpr COLORREF kDesktop = RGB(0, 128, 128);

}  // namespace

void WaitUntilShown(HWND window) { WaitUntilOnScreen(window, kShowTimeoutMs); }

Bitmap AreaPicture(const TRect& area) {
  Application->ProcessMessages();
  return Desktop::Current().Display().CaptureScreen(area);
}

Bitmap WindowPicture(HWND window) {
  WaitUntilShown(window);
  return AreaPicture(WindowRect(window));
}

Bitmap ModalWindowPicture(const std::function<void()>& execute) {
  Bitmap picture;
  HWND shown{};
  OnNextModalWindow([&shown](HWND hwnd) { shown = hwnd; });
  Application->SetOnIdle(TIdleEvent([&](TObject*, bool&) {
    if (!shown) return;
    picture = WindowPicture(shown);
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (TCustomForm* form = Screen->Forms(i); form->HandleAllocated() && form->Handle() == shown)
        form->SetModalResult(mrCancel);
    shown = {};
  }));
  execute();
  Application->SetOnIdle({});
  return picture;
}

Bitmap Sheet(const std::vector<Bitmap>& pictures, int columns) {
  int cellWidth = 0, cellHeight = 0;
  for (const Bitmap& p : pictures) {
    cellWidth = std::max(cellWidth, p.Width());
    cellHeight = std::max(cellHeight, p.Height());
  }
  const int count = static_cast<int>(pictures.size());
  const int rows = (count + columns - 1) / columns;
  Bitmap sheet(kGap + columns * (cellWidth + kGap), kGap + rows * (cellHeight + kGap));
  sheet.Fill(kDesktop);
  DC dc(sheet);
  for (int i = 0; i < count; ++i) {
    const Bitmap& p = pictures[i];
    dc.BitBlt(kGap + (i % columns) * (cellWidth + kGap), kGap + (i / columns) * (cellHeight + kGap), p.Width(),
              p.Height(), p, 0, 0, SRCCOPY);
  }
  return sheet;
}

void SavePicture(Bitmap picture, const std::filesystem::path& path) {
  picture.SetPixelFormat(pf24bit);
  SavePngFile(picture, path);
  std::printf("%s\n", path.string().c_str());
}
