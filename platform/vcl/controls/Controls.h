#pragma once
// Controls: the visual components. A TControl has bounds within its parent, a caption, a font
// and a colour that may follow the parent's, and receives its messages through one chain:
// WindowProc (WndProc unless replaced) -> Dispatch -> the handler of the class -> DefaultHandler.
// A TGraphicControl has no window: its parent paints it and routes mouse messages to it. A
// TWinControl owns a window, made when first needed, and parents other controls.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Geometry.h"
#include "platform/core/Sets.h"
#include "platform/user/Cursor.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"
#include "platform/vcl/controls/ControlMessages.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/GraphicsObjects.h"

class TWinControl;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
const TEnumInfo& EnumInfo(TAlign);

// How a control places its text across its width.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
const TEnumInfo& EnumInfo(TAlignment);

enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
const TEnumInfo& EnumInfo(TAnchorKind);

// Which way a control reads: bdRightToLeft mirrors its alignment, reads its text right to left
// and puts its vertical scroll bar on the left; bdRightToLeftNoAlign keeps the alignment;
// bdRightToLeftReadingOnly changes the reading order alone.
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
const TEnumInfo& EnumInfo(TBiDiMode);
// What a control asks of the input method when it takes the focus.
enum TImeMode {
  imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata, imChinese,
  imSHanguel, imHanguel
};
const TEnumInfo& EnumInfo(TImeMode);

enum THelpType { htKeyword, htContext };
const TEnumInfo& EnumInfo(THelpType);

// The border of a window. A control takes the first two: none, or a single line that is a
// sunken edge with Ctl3D; a form takes all of them, from no frame to a sizeable tool window.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
const TEnumInfo& EnumInfo(TFormBorderStyle);

enum TControlStyleFlag {
  csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed, csSetCaption,
  csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible, csReplicatable,
  csNoStdEvents, csDisplayDragImage, csReflector, csActionClient, csMenuEvents
};
using TControlStyle = TSet<TControlStyleFlag>;

enum TControlStateFlag {
  csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded, csFocusing,
  csCreating, csPaintCopy, csCustomPaint, csDestroyingHandle, csDocking
};
using TControlState = TSet<TControlStateFlag>;

// What a modal form or a dialog button answers; a form's modal loop ends when it is not mrNone.
using TModalResult = int;
enum : TModalResult {
  mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
  mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};

using TMouseButton = MouseButton;  // mbLeft, mbRight, mbMiddle

enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

// A cursor by number: the standard ones are negative; programs add positive ones to the screen.
using TCursor = int;
enum : TCursor {
  crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6,
  crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11,
  crDrag = -12, crNoDrop = -13, crNo = -18, crAppStart = -19, crHelp = -20, crHandPoint = -21,
  crSizeAll = -22
};
// The pointer shape shown for a cursor number. The screen object installs its cursor table here;
// until then the standard numbers give the standard shapes and others give none. Returns the
// provider installed before; an empty one brings the standard shapes back.
using TCursorProvider = std::function<HCURSOR(TCursor)>;
TCursorProvider SetCursorProvider(TCursorProvider provider);
HCURSOR CursorHandle(TCursor cursor);
// The standard shape of a standard number; null for crNone and every other number.
HCURSOR StandardCursor(TCursor cursor);
// A cursor shown over every control instead of its own while it is not crDefault: the screen's
// Cursor, such as the hourglass of a busy program.
void SetOverrideCursor(TCursor cursor);
TCursor OverrideCursor();
// The window under the pointer chooses its cursor again, as it would if the pointer moved.
void ShowCursorUnderPointer();

// What opens a control's PopupMenu on a context-menu request: the menu classes install it.
// Answers whether a menu was shown.
class TControl;
using TPopupMenuHandler = std::function<bool(TComponent* menu, TControl& control, TPoint screen)>;
void SetPopupMenuHandler(TPopupMenuHandler handler);

// An exception escaping a control's message handling is given here (the application shows
// it); without a handler it goes on to the caller of the message.
using TControlExceptionHandler = std::function<void(const Exception&)>;
void SetControlExceptionHandler(TControlExceptionHandler handler);
// Gives an exception raised while handling a message to that handler; false when there is none,
// so the caller lets it go on.
bool HandleControlException(const Exception& e);

using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = TEvent<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = TEvent<void(TObject* Sender, char32_t& Key)>;
using TContextPopupEvent = TEvent<void(TObject* Sender, TPoint MousePos, bool& Handled)>;
using TWndMethod = std::function<void(TMessage&)>;

// Dragging: a manual control starts a drag with BeginDrag, an automatic one when the left
// button is pressed on it. Each control under the pointer is asked whether it accepts what is
// dragged (entered, moved over, left); the one that accepts it where the button is released
// takes the drop, and the source hears how the drag ended.
enum TDragMode { dmManual, dmAutomatic };
const TEnumInfo& EnumInfo(TDragMode);
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
const TEnumInfo& EnumInfo(TDragState);
// What dragging the control does: drag and drop, or docking it into a dock site (or floating
// it in a tool window of its own where no site takes it).
enum TDragKind { dkDrag, dkDock };
const TEnumInfo& EnumInfo(TDragKind);

// What is being dragged. The targets are told its source: the control for a control's drag
// object, otherwise the object itself.
class TDragObject : public TObject {
public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The cursor shown over a target that accepts the drag, or over one that refuses it (or
  // over no target); x and y are the target's client coordinates.
  virtual TCursor GetDragCursor(bool accepted, int x, int y);
  // The drag is over: dropped on target at x, y when accepted, otherwise cancelled or refused
  // (target null, x and y 0).
  virtual void Finished(TObject* target, int x, int y, bool accepted);

  // Where the pointer is, in screen coordinates, and the control under it with the point in its
  // client coordinates.
  TPoint DragPos() const { return dragPos_; }
  TControl* DragTarget() const { return dragTarget_; }
  TPoint DragTargetPos() const { return dragTargetPos_; }
  bool Dropped() const { return dropped_; }

private:
  friend class TDragSession;
  TPoint dragPos_;
  TControl* dragTarget_ = nullptr;
  TPoint dragTargetPos_;
  bool dropped_ = false;
};

// Text dragged from another program over the program's controls: the Source their OnDragOver
// and OnDragDrop get. The other program hands the text over with the drop: until then it is
// empty.
class TTextDragObject : public TDragObject {
public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
  const std::string& Text() const { return text_; }

private:
  friend class TDragSession;
  std::string text_;
};

// A drag object that moves a control.
class TBaseDragControlObject : public TDragObject {
public:
  explicit TBaseDragControlObject(TControl* control) : control_(control) {}
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TControl* Control() const { return control_; }

private:
  friend class TDragSession;
  TControl* control_;
};

// The drag object of a control dragging itself; when finished it tells the control (OnEndDrag).
class TDragControlObject : public TBaseDragControlObject {
public:
  using TBaseDragControlObject::TBaseDragControlObject;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The control's DragCursor where accepted, crNoDrop elsewhere.
  TCursor GetDragCursor(bool accepted, int x, int y) override;
  void Finished(TObject* target, int x, int y, bool accepted) override;
};

// The drag object of a control being docked. The dock sites on the way are told this object
// as the source. DockRect is where the control would go, in screen coordinates: its place in
// the site under the pointer that accepts it, or the client area of the tool window it would
// float in; a frame shows it on the screen meanwhile, thin over a site and FrameWidth thick
// where the control would float.
class TDragDockObject : public TBaseDragControlObject {
public:
  using TBaseDragControlObject::TBaseDragControlObject;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TCursor GetDragCursor(bool accepted, int x, int y) override;
  // Tells the control (OnEndDock): target is the site it went into, null when it stayed.
  void Finished(TObject* target, int x, int y, bool accepted) override;

  const TRect& DockRect() const { return dockRect_; }
  void SetDockRect(const TRect& rect) { dockRect_ = rect; }
  // Where the control goes in a site with a dock manager: before (alLeft, alTop) or after
  // (alRight, alBottom) DropOnControl, or at the end when that is null.
  TAlign DropAlign() const { return dropAlign_; }
  TControl* DropOnControl() const { return dropOnControl_; }
  void SetDropPlace(TAlign align, TControl* onControl);
  bool Floating() const { return floating_; }
  int FrameWidth() const { return frameWidth_; }
  void SetFrameWidth(int value) { frameWidth_ = value; }

private:
  friend class TDragSession;
  friend class TControl;
  friend class TWinControl;
  TRect dockRect_;
  TAlign dropAlign_ = alNone;
  TControl* dropOnControl_ = nullptr;
  TPoint grab_;  // the pointer's offset from the control's top-left corner when the drag began
  bool floating_ = true;
  int frameWidth_ = 4;
};

// The control whose drag is running (started or waiting for the pointer to move far enough).
TControl* DragSource();
// Ends a running drag without a drop, as Esc does.
void CancelDrag();

using TDragOverEvent =
    TEvent<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = TEvent<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TEndDragEvent = TEvent<void(TObject* Sender, TObject* Target, int X, int Y)>;
// A handler that sets DragObject drags that object instead of the control's own; it keeps the
// object alive until the drag has finished.
using TStartDragEvent = TEvent<void(TObject* Sender, TDragObject*& DragObject)>;
// Docking: a handler of OnStartDock may give a dock object of its own, kept alive as above.
using TStartDockEvent = TEvent<void(TObject* Sender, TDragDockObject*& DragObject)>;
using TDockOverEvent =
    TEvent<void(TObject* Sender, TDragDockObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDockDropEvent = TEvent<void(TObject* Sender, TDragDockObject* Source, int X, int Y)>;
// A site asked whether Client may leave it for NewTarget (null: to float).
using TUnDockEvent = TEvent<void(TObject* Sender, TControl* Client, TWinControl* NewTarget, bool& Allow)>;
// A site says where (InfluenceRect, screen coordinates) and whether it takes DockClient.
using TGetSiteInfoEvent = TEvent<void(TObject* Sender, TControl* DockClient, TRect& InfluenceRect,
                                      TPoint MousePos, bool& CanDock)>;

// What lays out the controls docked in a site and draws and handles what it puts around them.
class TDockManager {
public:
  virtual ~TDockManager() = default;
  // Takes client in, before or after dropOnControl as insertAt says (at the end without one).
  virtual void InsertControl(TControl* client, TAlign insertAt, TControl* dropOnControl) = 0;
  virtual void RemoveControl(TControl* client) = 0;
  // Lays the clients out again in the site's client area.
  virtual void ResetBounds() = 0;
  // Draws over the site's own painting, around the clients.
  virtual void PaintSite(HDC dc) = 0;
  // Where client would go for the pointer at screen: its rectangle on the screen and its place.
  virtual void PositionDockRect(TControl* client, TPoint screen, TRect& dockRect, TAlign& dropAlign,
                                TControl*& dropOnControl) = 0;
  // A mouse message to the site; true when the manager took it.
  virtual bool MouseMessage(TMessage& message) = 0;
};

// The state of a control that takes part in docking, made when it first does, and its rare events.
struct TControlDockState;
struct TDockSiteState;
struct TRareEvents;

// Limits on a control's size, 0 for none. A maximum set below its side's minimum brings the
// minimum down with it, and a minimum set above the maximum takes the maximum up.
class TSizeConstraints : public TPersistent {
public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  int MinWidth() const { return minWidth_; }
  int MinHeight() const { return minHeight_; }
  int MaxWidth() const { return maxWidth_; }
  int MaxHeight() const { return maxHeight_; }
  // A negative size raises EInvalidOperation.
  void SetMinWidth(int value);
  void SetMinHeight(int value);
  void SetMaxWidth(int value);
  void SetMaxHeight(int value);
  void Assign(const TPersistent* source) override;

  // Fired after any limit changed.
  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(const TNotifyEvent& e) { onChange_ = e; }

private:
  void Change(int& field, int value, int& other, bool isMax);
  int minWidth_ = 0, minHeight_ = 0, maxWidth_ = 0, maxHeight_ = 0;
  TNotifyEvent onChange_;
};

using TCanResizeEvent = TEvent<void(TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize)>;
using TConstrainedResizeEvent =
    TEvent<void(TObject* Sender, int& MinWidth, int& MinHeight, int& MaxWidth, int& MaxHeight)>;

// The shift state of a mouse message's key flags, and of the keyboard now.
TShiftState MouseShiftState(WPARAM keys);
TShiftState KeyboardShiftState();
// The WM_GETDLGCODE bit a control answers to take the key itself; 0 for keys that are not
// dialog keys.
LRESULT DialogKeyMask(WORD key);

// a * b / c rounded to the nearest, halves away from zero.
int MulDiv(int a, int b, int c);

class TControl : public TComponent {
public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Bounds in the parent's client coordinates.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
  void SetTop(int value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  virtual TRect ClientRect() const;
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  void SetClientWidth(int value);
  void SetClientHeight(int value);
  TPoint ClientToScreen(TPoint client) const;
  TPoint ScreenToClient(TPoint screen) const;
  // Where the client area's top-left corner is on the screen.
  virtual TPoint ClientOrigin() const;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors) { anchors_ = anchors; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible and every parent up to a top-level one visible.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& text) { SetText(text); }
  std::string Text() const { return GetText(); }
  void SetText(const std::string& text);

  TFont* Font() const { return font_.get(); }
  void SetFont(const TFont* font) { font_->Assign(font); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  // Right-to-left reading (ControlBiDi.cpp). ParentBiDiMode follows the parent's mode, and a
  // change of mode reaches the children that follow it.
  TBiDiMode BiDiMode() const { return biDiMode_; }
  void SetBiDiMode(TBiDiMode value);
  bool ParentBiDiMode() const { return parentBiDiMode_; }
  void SetParentBiDiMode(bool value);
  bool UseRightToLeftAlignment() const { return biDiMode_ == bdRightToLeft; }
  bool UseRightToLeftReading() const { return biDiMode_ != bdLeftToRight; }
  bool UseRightToLeftScrollBar() const { return biDiMode_ == bdRightToLeft || biDiMode_ == bdRightToLeftNoAlign; }
  // DrawText flags with left and right exchanged under right-to-left alignment, and
  // DT_RTLREADING added under right-to-left reading.
  unsigned DrawTextBiDiModeFlags(unsigned flags) const;
  unsigned DrawTextBiDiModeFlagsReadingOnly() const;
  // An alignment as shown: left and right exchanged under right-to-left alignment.
  TAlignment BiDiAlignment(TAlignment alignment) const;

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool value);

  TComponent* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TComponent* menu);

  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int value) { helpContext_ = value; }
  THelpType HelpType() const { return helpType_; }
  void SetHelpType(THelpType value) { helpType_ = value; }
  const std::string& HelpKeyword() const { return helpKeyword_; }
  void SetHelpKeyword(const std::string& value) { helpKeyword_ = value; }

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  TControlStyle ControlStyle() const { return controlStyle_; }
  void SetControlStyle(TControlStyle style) { controlStyle_ = style; }
  TControlState ControlState() const { return controlState_; }
  void SetControlState(TControlState state) { controlState_ = state; }

  // Sends a message through the control's message chain and returns its result.
  LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  // The first link of the chain; WndProc until replaced.
  const TWndMethod& WindowProc() const { return windowProc_; }
  void SetWindowProc(TWndMethod proc) { windowProc_ = std::move(proc); }
  virtual void WndProc(TMessage& message);
  // Calls the handler the class has for the message, DefaultHandler when it has none.
  virtual void Dispatch(TMessage& message);
  virtual void DefaultHandler(TMessage& message);

  virtual void Invalidate();
  // Paints what is invalid now.
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }
  void BringToFront();

  virtual void Click();
  virtual void DblClick();

  // Resizes the control (its position stays) and scales its font, and for windowed controls
  // everything inside, by m / d.
  virtual void ScaleBy(int m, int d);

  const TNotifyEvent& OnClick() const { return onClick_; }
  void SetOnClick(const TNotifyEvent& e) { onClick_ = e; }
  const TNotifyEvent& OnDblClick() const { return onDblClick_; }
  void SetOnDblClick(const TNotifyEvent& e) { onDblClick_ = e; }
  const TMouseEvent& OnMouseDown() const { return onMouseDown_; }
  void SetOnMouseDown(const TMouseEvent& e) { onMouseDown_ = e; }
  const TMouseMoveEvent& OnMouseMove() const { return onMouseMove_; }
  void SetOnMouseMove(const TMouseMoveEvent& e) { onMouseMove_ = e; }
  const TMouseEvent& OnMouseUp() const { return onMouseUp_; }
  void SetOnMouseUp(const TMouseEvent& e) { onMouseUp_ = e; }
  const TNotifyEvent& OnResize() const { return onResize_; }
  void SetOnResize(const TNotifyEvent& e) { onResize_ = e; }
  // Every new size is first offered to OnCanResize, which may change or refuse it, then kept
  // within the constraints (as OnConstrainedResize may adjust them for that size).
  TSizeConstraints* Constraints() const;
  void SetConstraints(const TSizeConstraints* value) { Constraints()->Assign(value); }
  const TCanResizeEvent& OnCanResize() const;
  void SetOnCanResize(const TCanResizeEvent& e);
  const TConstrainedResizeEvent& OnConstrainedResize() const;
  void SetOnConstrainedResize(const TConstrainedResizeEvent& e);
  const TContextPopupEvent& OnContextPopup() const { return onContextPopup_; }
  void SetOnContextPopup(const TContextPopupEvent& e) { onContextPopup_ = e; }

  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode value) { dragMode_ = value; }
  // The cursor over a target that accepts this control's drag.
  TCursor DragCursor() const { return dragCursor_; }
  void SetDragCursor(TCursor value) { dragCursor_ = value; }
  // Starts dragging the control: at once, or once the pointer has moved threshold pixels from
  // where it is now (a negative threshold: the system's drag distance). Nothing happens while
  // any drag runs; a control without a parent (a form) cannot be dragged.
  void BeginDrag(bool immediate, int threshold = -1);
  // Ends this control's drag: dropped where the pointer is, or cancelled.
  void EndDrag(bool drop);
  bool Dragging() const { return DragSource() == this; }
  // Whether the control takes source dropped at x, y (client coordinates): OnDragOver decides,
  // and without it the control refuses.
  virtual void DragOver(TObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DragDrop(TObject* source, int x, int y);

  const TStartDragEvent& OnStartDrag() const;
  void SetOnStartDrag(const TStartDragEvent& e);
  const TDragOverEvent& OnDragOver() const;
  void SetOnDragOver(const TDragOverEvent& e);
  const TDragDropEvent& OnDragDrop() const;
  void SetOnDragDrop(const TDragDropEvent& e);
  const TEndDragEvent& OnEndDrag() const;
  void SetOnEndDrag(const TEndDragEvent& e);

  // With dkDock, BeginDrag and the automatic drag mode dock the control instead.
  TDragKind DragKind() const { return dragKind_; }
  void SetDragKind(TDragKind value) { dragKind_ = value; }
  // The site the control is docked in (a floating control's tool window too), or null.
  TWinControl* HostDockSite() const;
  // Docked alone in a tool window made for floating it.
  bool Floating() const;
  // The dock site the control was last docked in before it floated or went to another site,
  // while that is still a dock site; null otherwise.
  TWinControl* LastDockSite() const;
  // The client size of the tool window the control floats in; 0: its width (height) when it
  // leaves a place that is not a dock site.
  int UndockWidth() const;
  int UndockHeight() const;
  void SetUndockWidth(int value);
  void SetUndockHeight(int value);
  // The class of the tool window made for floating the control: a TWinControl class; null for
  // the standard one (TCustomDockForm).
  const TClassInfo* FloatingDockSiteClass() const;
  void SetFloatingDockSiteClass(const TClassInfo* value);
  // Docks the control into site (before or after dropControl as controlSide says, in a site
  // with a dock manager), or floats it when site is null. False when the site it leaves
  // refuses (OnUnDock).
  bool ManualDock(TWinControl* site, TControl* dropControl = nullptr, TAlign controlSide = alNone);
  // Floats the control in a tool window whose client area is screenRect; false when the site it
  // leaves refuses.
  bool ManualFloat(const TRect& screenRect);

  const TStartDockEvent& OnStartDock() const;
  void SetOnStartDock(const TStartDockEvent& e);
  const TEndDragEvent& OnEndDock() const;
  void SetOnEndDock(const TEndDragEvent& e);

  void SetName(const std::string& name) override;
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  bool HasParent() const { return parent_ != nullptr; }

  // Stored predicates of the published properties.
  bool IsFontStored() const { return !parentFont_; }
  bool IsColorStored() const { return !parentColor_; }
  bool IsShowHintStored() const { return !parentShowHint_; }
  bool IsBiDiModeStored() const { return !parentBiDiMode_; }

protected:
  virtual std::string GetText() const { return text_; }
  // Stores the text without telling anyone; SetText calls it, then CM_TEXTCHANGED follows.
  virtual void SetTextBuffer(const std::string& text) { text_ = text; }

  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void DoContextPopup(TPoint mousePos, bool& handled);
  virtual void Resize();
  virtual bool CanResize(int& newWidth, int& newHeight);
  virtual void ConstrainedResize(int& minWidth, int& minHeight, int& maxWidth, int& maxHeight);
  // The size to take instead of the one asked for; false when the control refuses to resize.
  bool CheckNewSize(int& width, int& height);
  // A press of the left button on an automatic control: starts the drag instead of MouseDown.
  virtual void BeginAutoDrag(TShiftState shift, int x, int y);
  virtual void DoStartDrag(TDragObject*& dragObject);
  virtual void DoEndDrag(TObject* target, int x, int y);
  virtual void DoStartDock(TDragDockObject*& dragObject);
  virtual void DoEndDock(TObject* target, int x, int y);
  // Scales position, size and font by m / d.
  virtual void ChangeScale(int m, int d);
  void ScaleFont(int m, int d);
  // The parent (or a layout) changed the bounds; no alignment is asked for again.
  void UpdateBoundsRect(const TRect& rect);
  // The parent lays its children out again because this one changed.
  void RequestAlign();
  // The part of the parent to paint again for this control (graphic controls).
  void InvalidateControl(bool isVisible, bool isOpaque);

  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;

  // Messages handled by every control.
  void WMMouse(TMessage& message);
  void WMContextMenu(TMessage& message);
  void CMParentFontChanged(TMessage& message);
  void CMParentColorChanged(TMessage& message);
  void CMParentShowHintChanged(TMessage& message);
  void CMParentBiDiModeChanged(TMessage& message);

private:
  friend class TWinControl;
  friend class TDragControlObject;
  friend class TDragDockObject;
  friend class TDragSession;
  TControlDockState& DockState();
  TRareEvents& RareEvents();
  // Whether the site the control is docked in lets it go to newTarget (null: to float).
  bool MayLeaveFor(TWinControl* newTarget);
  // Docks into site at the place dock gives; the site it leaves has allowed it.
  void DockInto(TWinControl& site, TDragDockObject& dock);
  void FontChanged(TObject* sender);
  void ChangeBiDiMode(TBiDiMode value);
  void ConstraintsChanged(TObject* sender);
  void HandleMouseButton(TMessage& message, TMouseButton button, bool down, bool doubleClick);

  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  TAnchors anchors_{akLeft, akTop};
  bool visible_ = true;
  bool enabled_ = true;
  std::string text_;
  std::unique_ptr<TFont> font_;
  bool parentFont_ = true;
  bool followingParent_ = false;  // set while the font or colour is copied from the parent
  TColor color_ = clWindow;
  bool parentColor_ = true;
  TCursor cursor_ = crDefault;
  TBiDiMode biDiMode_ = bdLeftToRight;
  bool parentBiDiMode_ = true;
  std::string hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  TDragKind dragKind_ = dkDrag;  // here it fills the room before the pointer
  TComponent* popupMenu_ = nullptr;
  int helpContext_ = 0;
  THelpType helpType_ = htContext;
  std::string helpKeyword_;
  TControlStyle controlStyle_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  TControlState controlState_;
  TWndMethod windowProc_;
  TNotifyEvent onClick_, onDblClick_, onResize_;
  TMouseEvent onMouseDown_, onMouseUp_;
  TMouseMoveEvent onMouseMove_;
  TContextPopupEvent onContextPopup_;
  TDragMode dragMode_ = dmManual;
  TCursor dragCursor_ = crDrag;
  std::unique_ptr<TRareEvents> rareEvents_;
  std::unique_ptr<TControlDockState> dock_;
  mutable std::unique_ptr<TSizeConstraints> constraints_;  // made when first asked for
};

// A canvas over a control: during painting the paint message's context, offset and clipped to
// a graphic control; otherwise a context of the control's own, made when drawing asks for one.
class TControlCanvas : public TCanvas {
public:
  ~TControlCanvas() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TControl* Control() const { return control_; }
  void SetControl(TControl* control);
  // Gives back a context the canvas made for itself.
  void FreeHandle();
  // Draws with paint on a paint message's context, detached again afterwards.
  void PaintOn(HDC dc, const std::function<void()>& paint);

protected:
  void CreateHandle() override;

private:
  TControl* control_ = nullptr;
  HWND ownWindow_;
  HDC ownDC_ = nullptr;
};

// The windowed control whose window this is, or null.
TWinControl* FindControl(HWND hwnd);

// Gives back the contexts control canvases made for drawing outside painting.
void FreeDeviceContexts();

// The parameters a windowed control makes its window with.
struct TCreateParams {
  std::string Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent;
  WNDCLASS WindowClass;
  std::string WinClassName;
};

// The frame of a border style: a sunken edge on a 3-D control, a line otherwise.
void AddBorderStyle(TCreateParams& params, TBorderStyle style, bool ctl3D);

class TWinControl : public TControl {
public:
  explicit TWinControl(TComponent* owner);
  // Destroys the controls on it too, whoever owns them.
  ~TWinControl() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  bool HandleAllocated() const { return static_cast<bool>(handle_); }
  // The window, made now if there is none yet.
  HWND Handle();
  void HandleNeeded();
  // Destroys the window and makes a new one with the same children, bounds, caption and state.
  void RecreateWnd();
  // Makes the control a child of a window the class library does not own.
  HWND ParentWindow() const { return parentWindow_; }
  void SetParentWindow(HWND window);

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  bool ContainsControl(const TControl* control) const;
  // The visible, enabled graphic child at a point in client coordinates, the front one first;
  // with allowWindowed, windowed children too.
  TControl* ControlAtPos(TPoint pos, bool allowDisabled = false, bool allowWindowed = false) const;

  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value);
  // The windowed controls inside this one in tab order, depth first.
  void GetTabOrderList(std::vector<TWinControl*>& list) const;
  // The next (or previous) control in tab order from current that can take the focus, within
  // this one; current need not be in it. Null when none.
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                               bool checkParent) const;
  void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

  virtual bool CanFocus() const;
  bool Focused() const;
  virtual void SetFocus();

  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool value);
  bool ParentCtl3D() const { return parentCtl3D_; }
  void SetParentCtl3D(bool value);

  TBrush* Brush() const { return brush_.get(); }

  // The input method while the control has the focus (ControlIme.cpp). imDisable and imClose
  // keep it off, so keys type through the keyboard alone; the other modes leave it on, in the
  // state its user chose. ImeName names the input method to use; empty for the desktop's own.
  TImeMode ImeMode() const { return imeMode_; }
  void SetImeMode(TImeMode value);
  const std::string& ImeName() const { return imeName_; }
  void SetImeName(const std::string& value);
  // The control whose ImeMode and ImeName hold while this one has the focus: a part of a
  // compound control answers the whole.
  virtual const TWinControl& ImeOwner() const { return *this; }
  // Tells the window layer what the control wants of the input method; done as it takes the
  // focus, and again when what it follows changes meanwhile.
  void ApplyIme();

  // Lays out the children with an Align, and moves the anchored ones with the client area.
  void Realign();
  void DisableAlign() { ++alignDisabled_; }
  void EnableAlign();

  // Sends the message to every child, stopping at the first that answers non-zero.
  void Broadcast(TMessage& message);
  // Sends the message to every child.
  void NotifyControls(UINT msg);

  void SetBounds(int left, int top, int width, int height) override;
  TRect ClientRect() const override;
  TPoint ClientOrigin() const override;
  void SetParent(TWinControl* parent) override;
  void SetEnabled(bool enabled) override;
  void Invalidate() override;
  void Update() override;
  void Repaint() override;
  void ScaleBy(int m, int d) override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  void GetChildren(const TGetChildProc& proc, const TComponent* root) const override;

  const TKeyEvent& OnKeyDown() const { return onKeyDown_; }
  void SetOnKeyDown(const TKeyEvent& e) { onKeyDown_ = e; }
  const TKeyPressEvent& OnKeyPress() const { return onKeyPress_; }
  void SetOnKeyPress(const TKeyPressEvent& e) { onKeyPress_ = e; }
  const TKeyEvent& OnKeyUp() const { return onKeyUp_; }
  void SetOnKeyUp(const TKeyEvent& e) { onKeyUp_ = e; }
  const TNotifyEvent& OnEnter() const { return onEnter_; }
  void SetOnEnter(const TNotifyEvent& e) { onEnter_ = e; }
  const TNotifyEvent& OnExit() const { return onExit_; }
  void SetOnExit(const TNotifyEvent& e) { onExit_ = e; }

  // A dock site takes controls docked into it; with UseDockManager its dock manager tiles them,
  // each under (or, in a site aligned to the top or bottom, beside) a grabber that drags it
  // away and a button that hides it.
  bool DockSite() const;
  void SetDockSite(bool value);
  bool UseDockManager() const { return useDockManager_; }
  void SetUseDockManager(bool value);
  TDockManager* DockManager() const;
  int DockClientCount() const;
  TControl* DockClients(int index) const;
  // A dock drag over the site: accepted unless OnDockOver refuses; sets the drag's DockRect.
  virtual void DockOver(TDragDockObject* source, int x, int y, TDragState state, bool& accept);
  // Takes the control of a dock drag that ends here.
  virtual void DockDrop(TDragDockObject* source, int x, int y);
  // Where the site takes client for the pointer at mousePos (screen): its window rectangle
  // unless OnGetSiteInfo says otherwise; it takes any visible control not containing it.
  virtual void GetSiteInfo(TControl* client, TRect& influenceRect, TPoint mousePos, bool& canDock);

  const TDockOverEvent& OnDockOver() const;
  void SetOnDockOver(const TDockOverEvent& e);
  const TDockDropEvent& OnDockDrop() const;
  void SetOnDockDrop(const TDockDropEvent& e);
  const TUnDockEvent& OnUnDock() const;
  void SetOnUnDock(const TUnDockEvent& e);
  const TGetSiteInfoEvent& OnGetSiteInfo() const;
  void SetOnGetSiteInfo(const TGetSiteInfoEvent& e);

protected:
  virtual std::unique_ptr<TDockManager> CreateDockManager();
  // Whether client may leave for newTarget (null: to float): OnUnDock decides.
  virtual bool DoUnDock(TWinControl* newTarget, TControl* client);
  // A docked control left the site.
  virtual void DoRemoveDockClient(TControl* client);

  virtual void CreateParams(TCreateParams& params);
  // WS_EX_RIGHT, WS_EX_RTLREADING and WS_EX_LEFTSCROLLBAR as the BiDiMode asks.
  DWORD BiDiExStyle() const;
  virtual void CreateWnd();
  virtual void CreateWindowHandle(const TCreateParams& params);
  virtual void DestroyWnd();
  void CreateHandle();
  void DestroyHandle();
  // Paints the control's own pixels; the graphic children are painted over them afterwards.
  virtual void PaintWindow(HDC dc);
  void PaintControls(HDC dc);
  virtual void AlignControls(TControl* control, TRect& rect);
  void ChangeScale(int m, int d) override;
  void SetTextBuffer(const std::string& text) override;

  virtual void KeyDown(WORD& key, TShiftState shift);
  virtual void KeyPress(char32_t& key);
  virtual void KeyUp(WORD& key, TShiftState shift);
  // The dialog keys (Tab, arrows, Enter, Esc) and characters the control takes itself instead
  // of leaving them to its parents; the WM_GETDLGCODE answer.
  virtual LRESULT DialogCode() const { return 0; }
  // Whether an input method may compose into the control at all.
  virtual bool AcceptsComposition() const { return true; }

  void Loaded() override;

private:
  friend class TControl;
  friend class TDragSession;
  TDockSiteState& SiteState();
  void UpdateDockManager();
  // A control leaving this parent is no longer docked in it.
  void DockClientGone(TControl* control);
  // Forgets a control being destroyed as the one under the pointer or holding the mouse.
  static void ControlGone(TControl* control);
  LRESULT MainWndProc(UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT InitWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  TWinControl* RootControl();
  // Moves a child to a place in the tab order, clamped to the list.
  void PlaceInTabList(TWinControl* child, int order);
  // The tab orders read for the children, applied in the order of their values.
  void ApplyPendingTabOrders();
  void UpdateShowing();
  void AlignChildren();
  void MoveAnchored(TSize oldClient, TSize newClient);

  void WMPaint(TMessage& message);
  void WMEraseBkgnd(TMessage& message);
  void WMWindowPosChanging(TMessage& message);
  void WMWindowPosChanged(TMessage& message);
  void WMGetMinMaxInfo(TMessage& message);
  void WMMouseRouted(TMessage& message);
  void WMMouseLeave(TMessage& message);
  void WMSetCursor(TMessage& message);
  void WMKeyDown(TMessage& message);
  void WMChar(TMessage& message);
  void WMSysChar(TMessage& message);
  void WMKeyUp(TMessage& message);
  void WMSetText(TMessage& message);
  void WMFocus(TMessage& message, bool gained);
  void WMNCDestroy(TMessage& message);
  void CMChildChanged(TMessage& message);
  void CMBiDiModeChanged(TMessage& message);

  HWND handle_;
  HWND parentWindow_;
  WNDPROC objectInstance_ = nullptr;
  WNDPROC defWndProc_ = nullptr;
  std::vector<TControl*> controls_;     // z-order, back to front
  std::vector<TWinControl*> tabList_;   // tab order
  bool tabStop_ = false;
  bool ctl3D_ = true;
  bool parentCtl3D_ = true;
  bool useDockManager_ = false;  // kept here: panels take it on without being dock sites
  std::unique_ptr<TBrush> brush_;
  int alignDisabled_ = 0;
  bool aligning_ = false;
  std::optional<int> pendingTabOrder_;
  TSize alignedClient_;  // the client size the children were last laid out in
  TImeMode imeMode_ = imDontCare;
  std::string imeName_;
  TKeyEvent onKeyDown_, onKeyUp_;
  TKeyPressEvent onKeyPress_;
  TNotifyEvent onEnter_, onExit_;
  std::unique_ptr<TDockSiteState> dockSite_;
};

// A control without a window, painted on its parent.
class TGraphicControl : public TControl {
public:
  explicit TGraphicControl(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TCanvas* Canvas() { return &canvas_; }
  void Dispatch(TMessage& message) override;

protected:
  virtual void Paint() {}

private:
  TControlCanvas canvas_;
};

// A windowed control that paints itself on a canvas of its own.
class TCustomControl : public TWinControl {
public:
  explicit TCustomControl(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TCanvas* Canvas() { return &canvas_; }

protected:
  virtual void Paint() {}
  void PaintWindow(HDC dc) override;

private:
  TControlCanvas canvas_;
};

// Makes these classes known to form files.
void RegisterControlClasses();
