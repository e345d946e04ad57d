#pragma once
// The screen object: the display's size, monitors and dpi, the cursor table by number, a screen-wide
// cursor, the installed font families, and the program's forms. There is one, Screen; it installs
// its cursor table as the one controls show their Cursor from.

#include <map>
#include <memory>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/core/Strings.h"
#include "platform/vcl/controls/Controls.h"

class TCustomForm;

// One monitor of the screen, as the screen object lists them.
class TMonitor : public TObject {
public:
  TMonitor(int number, const MonitorArea& area, bool primary)
      : number_(number), area_(area), primary_(primary) {}
  int MonitorNum() const { return number_; }
  bool Primary() const { return primary_; }
  int Left() const { return area_.bounds.Left; }
  int Top() const { return area_.bounds.Top; }
  int Width() const { return area_.bounds.Width(); }
  int Height() const { return area_.bounds.Height(); }
  TRect BoundsRect() const { return area_.bounds; }
  // What panels and task bars leave of it to windows.
  TRect WorkareaRect() const { return area_.workArea; }

private:
  int number_;
  MonitorArea area_;
  bool primary_;
};

class TScreen : public TComponent {
public:
  explicit TScreen(TComponent* owner);
  ~TScreen() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The primary monitor's size.
  int Width() const;
  int Height() const;
  // All monitors together.
  int DesktopWidth() const;
  int DesktopHeight() const;
  TRect DesktopRect() const;
  // The primary monitor's work area.
  TRect WorkAreaRect() const;
  // The monitors, the primary one first, as the display has them now: a display change makes
  // them anew.
  int MonitorCount() const;
  TMonitor* Monitors(int index) const;
  TMonitor* PrimaryMonitor() const;
  // The monitor that shows most of the rectangle (the nearest when none does).
  TMonitor* MonitorFromRect(const TRect& screenRect) const;
  int PixelsPerInch() const;

  // The pointer shape of a cursor number: the standard numbers have theirs from the start and
  // programs add their own under positive numbers. A number without one gives the crDefault
  // shape (the arrow).
  HCURSOR Cursors(TCursor index) const;
  // A null handle takes the number out of the table; for crDefault it brings the arrow back.
  void SetCursors(TCursor index, HCURSOR handle);

  // Shown everywhere over the program's controls, whatever their own Cursor, until it is set
  // back to crDefault. Takes effect at once, not only when the pointer moves next.
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  // The installed font families, sorted, each once; read from the system when first asked for.
  TStrings* Fonts();

  // The forms alive now, the most recently active first.
  int FormCount() const;
  TCustomForm* Forms(int index) const;
  // The form whose window is active, and its control that has the focus; null when none.
  TCustomForm* ActiveForm() const;
  TWinControl* ActiveControl() const;
  // Fired when another form (or none) becomes active.
  const TNotifyEvent& OnActiveFormChange() const { return onActiveFormChange_; }
  void SetOnActiveFormChange(const TNotifyEvent& e) { onActiveFormChange_ = e; }

private:
  // Brings the monitor objects in line with the display's monitors.
  void ReadMonitors() const;

  mutable std::vector<std::unique_ptr<TMonitor>> monitors_;
  std::map<TCursor, HCURSOR> cursors_;
  HCURSOR defaultCursor_;
  TCursor cursor_ = crDefault;
  std::unique_ptr<TStringList> fonts_;
  TNotifyEvent onActiveFormChange_;
};

extern TScreen* const Screen;
