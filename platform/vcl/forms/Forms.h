#pragma once
// Forms: top-level windows of the class library. A form carries the frame its border style
// asks for, a caption, an optional main menu, and the controls on it; it can be shown modeless
// or modal, is closed through OnCloseQuery and OnClose, remembers which of its controls had the
// focus, and handles the dialog keys (Tab, arrows, Enter, Esc, Alt+letter) for its controls.
//
// Making a form:
//   - TForm(owner) makes an empty form.
//   - A form class with a stored design (a form file resource named after the class, e.g.
//     RCDATA TCALCFORM) reads it at the end of its own constructor, where the object is whole
//     and its published fields and methods are there to bind:
//         TCalcForm::TCalcForm(TComponent* owner) : TForm(owner) { ReadDesign(); }
//     A class derived from it in turn reads its own design after its base's. The resource is
//     looked up in the module the constructor is compiled into.
//   - TCustomForm::CreateNew<F>(owner) makes a form of class F without reading any design.
// Published fields: a form publishes a field for a component of its design as a component
// property of the same name that is not stored; reading the design sets it, and it is cleared
// when that component is destroyed:
//     .Property("OkButton", &TCalcForm::OkButton, FieldSetter(&TCalcForm::OkButton)).Stored(false)
//
// Only key messages need the form's attention before they are translated: a message loop calls
// IsDialogMessage for every message and translates and dispatches only those it leaves.

#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/graphics/IconGraphic.h"
#include "platform/vcl/menus/Menus.h"

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
const TEnumInfo& EnumInfo(TBorderIcon);

enum TFormStyle { fsNormal, fsStayOnTop };
const TEnumInfo& EnumInfo(TFormStyle);

// Where a form goes when it is shown: as designed, where the window system puts new windows
// (poDefault also gives the default size), centred on the screen, or centred on the main form
// or on the form that owns it.
enum TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
  poMainFormCenter, poOwnerFormCenter
};
const TEnumInfo& EnumInfo(TPosition);

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
const TEnumInfo& EnumInfo(TWindowState);

// What closing does with the form: nothing, hide it, destroy it (soon, from the message loop),
// or minimise it.
enum TCloseAction { caNone, caHide, caFree, caMinimize };
const TEnumInfo& EnumInfo(TCloseAction);

using TCloseEvent = TEvent<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TEvent<void(TObject* Sender, bool& CanClose)>;
// Asked first for every shortcut key of the form; Handled true ends the key there.
using TShortCutEvent = TEvent<void(const MSG& Msg, bool& Handled)>;

// Posted to a form to destroy it once the messages in hand are done.
enum : UINT { CM_RELEASE = CM_BASE + 33 };

class TForm;

class TCustomForm : public TWinControl {
public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // A form of class F made without its stored design.
  template <class F = TForm>
  static F* CreateNew(TComponent* owner);

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons value);
  // A change of style makes the window again, keeping its controls, caption and bounds.
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle value);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value) { position_ = value; }
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState value);

  // The client size is kept while a form file is read and applied once the frame is known.
  void SetClientWidth(int value);
  void SetClientHeight(int value);
  TRect ClientRect() const override;
  TPoint ClientOrigin() const override;

  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);
  // The window's icon, in its caption and wherever the desktop shows the window; while it is
  // empty the program's "MAINICON" stands in.
  TIcon* Icon() const { return icon_.get(); }
  void SetIcon(const TIcon* icon) { icon_->Assign(icon); }
  // True while the form's window is the active window.
  bool Active() const { return active_; }
  // The control that has, or will get when the form is activated again, the focus.
  TWinControl* ActiveControl() const;
  void SetActiveControl(TWinControl* control);
  // The form sees its controls' keys first: OnKeyDown and OnKeyPress of the form run before the
  // control's, and a key the form's handler sets to 0 goes no further.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool value) { keyPreview_ = value; }

  // A stored design made at another dpi is scaled to the screen's when it is read.
  bool Scaled() const { return scaled_; }
  void SetScaled(bool value) { scaled_ = value; }
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int value);

  // Shows the window, placed as Position says and in its WindowState (OnShow runs just before),
  // and activates it.
  void Show();
  // Hides the window; OnHide runs after.
  void Hide();
  // Asks OnCloseQuery, then OnClose for the action, and does it; a modal form only sets its
  // modal result to mrCancel, which ends its loop the same way.
  void Close();
  // Whether the form may close now: OnCloseQuery's answer, true without one.
  virtual bool CloseQuery();
  // Destroys the form once the messages already queued are handled.
  void Release();

  // Shows the form with the other top-level windows disabled and runs messages until the modal
  // result is set; then hides it, enables the others again, activates the window that was
  // active before and returns the result.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }
  bool IsModal() const { return modal_; }

  // OnShortCut first; then runs the item of the form's main menu whose shortcut the key
  // message gives.
  virtual bool IsShortCut(const MSG& keyMessage);

  void ScaleBy(int m, int d) override;
  void SetFocus() override;

  const TNotifyEvent& OnActivate() const { return onActivate_; }
  void SetOnActivate(const TNotifyEvent& e) { onActivate_ = e; }
  const TNotifyEvent& OnDeactivate() const { return onDeactivate_; }
  void SetOnDeactivate(const TNotifyEvent& e) { onDeactivate_ = e; }
  const TCloseEvent& OnClose() const { return onClose_; }
  void SetOnClose(const TCloseEvent& e) { onClose_ = e; }
  const TCloseQueryEvent& OnCloseQuery() const { return onCloseQuery_; }
  void SetOnCloseQuery(const TCloseQueryEvent& e) { onCloseQuery_ = e; }
  const TNotifyEvent& OnCreate() const { return onCreate_; }
  void SetOnCreate(const TNotifyEvent& e) { onCreate_ = e; }
  const TNotifyEvent& OnDestroy() const { return onDestroy_; }
  void SetOnDestroy(const TNotifyEvent& e) { onDestroy_ = e; }
  const TNotifyEvent& OnShow() const { return onShow_; }
  void SetOnShow(const TNotifyEvent& e) { onShow_ = e; }
  const TNotifyEvent& OnHide() const { return onHide_; }
  void SetOnHide(const TNotifyEvent& e) { onHide_ = e; }
  const TShortCutEvent& OnShortCut() const { return onShortCut_; }
  void SetOnShortCut(const TShortCutEvent& e) { onShortCut_ = e; }

protected:
  // Reads the design stored for the class whose constructor calls it (see the top of this
  // file), with the form as the root: EResNotFound when the module has none, EReadError for a
  // design that cannot be read (the form is then left without the components it made). Runs
  // OnCreate afterwards.
  void ReadDesign(HINSTANCE module = HInstance());
  // Runs OnDestroy once. The base destructor calls it; a form class whose OnDestroy is one of
  // its own methods calls it first thing in its destructor, while the object is whole.
  void BeforeDestruction();

  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void Dispatch(TMessage& message) override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  virtual void Activate();
  virtual void Deactivate();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& action);

private:
  friend bool IsDialogMessage(MSG& msg);
  // Set while CreateNew makes a form, so that ReadDesign reads nothing.
  static bool& CreatingNewForm();

  void ShowWindowNow(bool visible);
  void RecreateShown();
  TWinControl* FocusedControl() const;
  void PlaceOnScreen();
  void SetActive(bool active, HWND next = {});
  void FocusOnActivation();
  void CloseModal();
  void ApplyClientSize();
  // Gives the window the form's icon, or the program's.
  void SendIcons();
  // The window styles the border style, icons and form style give.
  void FrameStyles(DWORD& style, DWORD& exStyle) const;
  TRect FrameInsets() const;
  void BindPublishedFields();
  void ClearFieldsFor(TComponent* component);
  void WMActivate(TMessage& message);
  void WMSize(TMessage& message);
  void WMHelp(TMessage& message);
  void CMDialogKey(TMessage& message);

  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  TMainMenu* menu_ = nullptr;
  std::unique_ptr<TIcon> icon_ = std::make_unique<TIcon>();
  TWinControl* activeControl_ = nullptr;
  bool active_ = false;
  bool keyPreview_ = false;
  bool scaled_ = true;
  int pixelsPerInch_;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool createdNew_ = false;
  bool destroyFired_ = false;
  bool releasing_ = false;
  bool readingDesign_ = false;
  bool placed_ = false;  // the window was made once: default positions are taken only then
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // seen by a modal loop
  int pendingClientWidth_ = -1;
  int pendingClientHeight_ = -1;
  TNotifyEvent onActivate_, onDeactivate_, onCreate_, onDestroy_, onShow_, onHide_;
  TShortCutEvent onShortCut_;
  TCloseEvent onClose_;
  TCloseQueryEvent onCloseQuery_;
};

class TForm : public TCustomForm {
public:
  using TCustomForm::TCustomForm;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

template <class F>
F* TCustomForm::CreateNew(TComponent* owner) {
  static_assert(std::is_base_of_v<TCustomForm, F>);
  struct Scope {
    Scope() { CreatingNewForm() = true; }
    ~Scope() { CreatingNewForm() = false; }
  } scope;
  return new F(owner);
}

// A setter for a published field (see the top of this file).
template <class F, class C>
auto FieldSetter(C* F::*field) {
  return [field](F& form, C* value) { form.*field = value; };
}

// The form a control is on: its top-most parent when that is a form, else null.
TCustomForm* GetParentForm(const TControl* control);

// The forms alive now, the most recently activated first; forms never active yet follow in
// the order they were made. The screen object lists them from here.
const std::vector<TCustomForm*>& LiveForms();
// The form whose window is active, or null.
TCustomForm* ActiveCustomForm();
// Each of the hooks below returns the one it replaces.
// Called after the active form changed (the screen's OnActiveFormChange).
std::function<void()> SetActiveFormChangeHandler(std::function<void()> handler);

// Asked when a form closes with an action other than caNone. The application installs one that
// answers true for its main form after ending its run; the form then stays as it is.
using TMainFormCloseHandler = std::function<bool(TCustomForm* form)>;
TMainFormCloseHandler SetMainFormCloseHandler(TMainFormCloseHandler handler);

// Shows help for a context: F1, or a click in context-help mode, asks for the help context of
// the control meant, else of its nearest parent that has one, else of the form. The application
// installs its handler; without one the help call of the window layer is made.
using TFormHelpHandler = std::function<void(int context)>;
TFormHelpHandler SetFormHelpHandler(TFormHelpHandler handler);

// One turn of the program's message loop for ShowModal: handles the next message if one is
// queued. ShowModal looks at the modal result after every turn and waits for input itself
// after an empty one. The application installs its own turn, so that modal forms get its
// idle and exception handling; without one ShowModal takes messages itself.
enum class TLoopTurn { Handled, Empty, Ending };
using TModalLoopStep = std::function<TLoopTurn()>;
TModalLoopStep SetModalLoopStep(TModalLoopStep step);

// The step of a message loop before translation: for a key message to a window on a form it
// runs menu shortcuts, the dialog keys (Tab, Shift+Tab, arrows, Enter, Esc) the focused control
// does not take itself, and the form's key preview. True when the message was used up and must
// be neither translated nor dispatched; a key preview may change the key in msg.
bool IsDialogMessage(MSG& msg);

// Makes the form classes known to form files (the menu classes with them).
void RegisterFormClasses();
