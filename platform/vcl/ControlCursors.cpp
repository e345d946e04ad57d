/*
 * Turns cursor numbers into handles through a replaceable provider, which is StandardCursor at
 * first, and keeps one override cursor for the program. The override is just stored here:
 * CursorHandle does not consult it, so callers have to ask for it themselves.
 */
#include "platform/vcl/Controls.h"

#include <utility>

HCURSOR StandardCursor(TCursor cursor) {
  switch (cursor) {
    case crArrow: return LoadCursor(IDC_ARROW);
    case crCross: return LoadCursor(IDC_CROSS);
    case crIBeam: return LoadCursor(IDC_IBEAM);
    case crSizeNESW: return LoadCursor(IDC_SIZENESW);
    case crSizeNS: return LoadCursor(IDC_SIZENS);
    case crSizeNWSE: return LoadCursor(IDC_SIZENWSE);
    case crSizeWE: return LoadCursor(IDC_SIZEWE);
    case crUpArrow: return LoadCursor(IDC_UPARROW);
    case crHourGlass: return LoadCursor(IDC_WAIT);
    case crNo: return LoadCursor(IDC_NO);
    case crAppStart: return LoadCursor(IDC_APPSTARTING);
    case crHelp: return LoadCursor(IDC_HELP);
    case crHandPoint: return LoadCursor(IDC_HAND);
    case crSizeAll: return LoadCursor(IDC_SIZEALL);
    default: return nullptr;  // crNone hides the pointer
  }
}

namespace {

TCursor overrideCursor = crDefault;

TCursorProvider& Provider() {
  static TCursorProvider provider = StandardCursor;
  return provider;
}

}  // namespace

// Returns the previous provider so that a caller can put it back later. An empty provider restores
// StandardCursor, which keeps CursorHandle from calling an empty function.
TCursorProvider SetCursorProvider(TCursorProvider provider) {
  return std::exchange(Provider(), provider ? std::move(provider) : StandardCursor);
}

HCURSOR CursorHandle(TCursor cursor) { return Provider()(cursor); }

void SetOverrideCursor(TCursor cursor) { overrideCursor = cursor; }

TCursor OverrideCursor() { return overrideCursor; }
