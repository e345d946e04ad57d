#pragma once
// The drag that is running, private to the control classes. The window that holds the mouse for
// it takes every mouse message while it runs, and Esc reaching any control cancels it; Ctrl held
// during a dock drag keeps the control from docking.

#include <memory>

#include "platform/user/TextDrag.h"
#include "platform/vcl/controls/Controls.h"

class TDragSession {
public:
  static void Start(TControl& source, bool immediate, int threshold);
  static void Done(bool drop);
  static TControl* Source();
  // True when the message belonged to the drag and was handled.
  static bool TakesMessage(TControl& control, TMessage& message);
  // A control being destroyed is no longer a source, target or drop point.
  static void ControlGone(TControl* control);
  // Text from another program over one of the program's windows (WM_TEXTDRAG): the controls
  // under it are asked as for a drag within the program, with a TTextDragObject.
  static void TextFromOutside(TEXTDRAG& drag);

private:
  struct State;
  static void DragTo(TPoint screen);
  static bool Ask(State& state, TDragState dragState);
  // Asks the object's target whether it accepts source there; false without a target.
  static bool AskTarget(TDragObject& object, TObject* source, TDragState dragState);
  // Docking, in Docking.cpp: the dock object a control's drag starts with, the site under the
  // pointer, the frame showing DockRect, and the end (the site docked into or floated in).
  static TDragDockObject* StartDock(TControl& source, std::unique_ptr<TDragObject>& own, TPoint start);
  static TWinControl* FindDockSite(TDragDockObject& dock, TPoint screen);
  // The control would float: DockRect is its floating size where the pointer has it.
  static void FloatAtPointer(TDragDockObject& dock);
  static void ShowDockRect(TDragDockObject& dock, bool accepted);
  static void HideDockRect();
  static TWinControl* DropDock(TDragDockObject& dock, TWinControl* site, bool started);
  static std::unique_ptr<State> running_;
  static std::unique_ptr<TTextDragObject> outside_;
  static State* finishing_;
};
