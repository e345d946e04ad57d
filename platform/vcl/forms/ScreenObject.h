#pragma once
// The screen object: the display's size and dpi, the cursor table by number, a screen-wide
// cursor, the installed font families, and the program's forms. There is one, Screen; it installs
// its cursor table as the one controls show their Cursor from.

#include <map>
#include <memory>

#include "platform/core/Strings.h"
#include "platform/vcl/controls/Controls.h"

class TCustomForm;

class TScreen : public TComponent {
public:
  explicit TScreen(TComponent* owner);
  ~TScreen() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  int Width() const;
  int Height() const;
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
  std::map<TCursor, HCURSOR> cursors_;
  HCURSOR defaultCursor_;
  TCursor cursor_ = crDefault;
  std::unique_ptr<TStringList> fonts_;
  TNotifyEvent onActiveFormChange_;
};

extern TScreen* const Screen;
