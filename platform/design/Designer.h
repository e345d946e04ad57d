#pragma once
// The designer of one form: the mouse and keyboard input of the form and of every control on it
// go to the designer instead of the controls. It places the class chosen on the palette where
// the form is clicked or dragged, selects (click, Shift-click, a rubber band on the form), moves
// and resizes with the mouse and the arrow keys on a grid, deletes, copies, cuts and pastes
// components as form-file text through the clipboard, and undoes the last changes.
//
// Keys: arrows move the selection by the grid, Shift+arrows size it by the grid, Ctrl+arrows
// (with Shift: size) by one pixel; Delete; Ctrl+C, Ctrl+X, Ctrl+V; Ctrl+Z; Esc selects the
// parent of the selected control.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/design/DesignedForm.h"

class TDesigner {
public:
  explicit TDesigner(TDesignedForm& form);
  ~TDesigner();
  TDesigner(const TDesigner&) = delete;
  TDesigner& operator=(const TDesigner&) = delete;

  TDesignedForm& Form() const { return form_; }

  // The class the next click on the form places; null for selecting.
  const TClassInfo* PlacingClass() const { return placing_; }
  void SetPlacingClass(const TClassInfo* cls) { placing_ = cls; }

  // The selected components, the form itself when nothing else is.
  const std::vector<TComponent*>& Selection() const { return selection_; }
  void Select(TComponent* component, bool addOrToggle = false);

  // The grid the mouse and the arrow keys snap to, in pixels (1: none).
  int Grid() const { return grid_; }
  void SetGrid(int pixels);

  void DeleteSelection();
  void CopySelection();
  void CutSelection();
  // Adds the components on the clipboard to the selected container (or the form), under names
  // unique on the form.
  void Paste();
  // Takes back the last change that changed the form's text; false when there is none.
  bool Undo();

  // A new unique component name for the class: Button1, Button2 ...
  std::string UniqueName(const TClassInfo& cls) const;

  // Told after the selection changed, after a component was placed (with it) and after every
  // change to the form.
  std::function<void()> OnSelectionChanged;
  std::function<void(TComponent*)> OnPlaced;
  std::function<void()> OnModified;
  // Told by the properties window (or anyone) before it changes the selection's properties, so
  // that the change can be undone, and after it.
  void BeforeChange();
  void Changed();
  // Takes back the BeforeChange of a change that did not happen.
  void CancelChange();

private:
  class TGrabHandles;
  class TNonVisualIcons;
  enum class TDrag { None, Placing, Moving, Sizing, Band };

  void HookAll();
  void Hook(TControl& control);
  void WindowMessage(TControl& control, const TWndMethod& original, TMessage& message);
  void MouseDown(TPoint formPoint, bool shift);
  void MouseMove(TPoint formPoint);
  void MouseUp(TPoint formPoint);
  bool KeyDown(int key);
  TComponent* ComponentAt(TPoint formPoint) const;
  TWinControl* ContainerAt(TPoint formPoint) const;
  void Place(TPoint from, TPoint to);
  void FinishBand(TPoint to);
  void MoveSelection(int dx, int dy, int dw, int dh);
  void ShowSelection();
  int Snap(int value) const;
  TRect FormRectOf(const TControl& control) const;
  void Reload(const std::string& design, const std::vector<std::string>& selectNames);

  TDesignedForm& form_;
  const TClassInfo* placing_ = nullptr;
  std::vector<TComponent*> selection_;
  int grid_ = 8;
  std::vector<std::string> undo_;
  std::unique_ptr<TGrabHandles> handles_;
  std::unique_ptr<TNonVisualIcons> icons_;

  TDrag drag_ = TDrag::None;
  TPoint dragStart_;
  TPoint dragLast_;
  int sizingHandle_ = -1;
  std::vector<TRect> dragOrigins_;
};
