#pragma once
// The coordinator of a shaped form: one per form that holds shaped-form parts. It is the
// registry of the form's parts, replaces the form's window procedure with its own hook so that
// sizing, painting, hit testing and caption input reach the parts before the form, relays the
// notifications of external regions, gives the corrections between the run-time window and
// the larger one the designer shows, and translates region macros for the parts.
//
// A coordinator belongs to nobody: the first part of a form makes it (GetCoordinator), every
// part and manager counts as one registration, and it destroys itself when the last one goes.
// When that happens inside a message of its hook (a form's handler freeing its last part, or
// the form), it unhooks and leaves the list at once, and its memory goes when the outermost
// such message has ended.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ombrix/macro/MacroHost.h"
#include "ombrix/runtime/FormParts.h"
#include "platform/gdi/Region.h"
#include "platform/user/Window.h"
#include "platform/vcl/controls/ControlMessages.h"

class TCustomForm;
class TWinControl;
class TBitmap;
class TFormRegion;
class TCaptionRegion;
class TGlassRegion;

// Parts of one kind in registration order; removing one keeps the others in order.
template <class T>
class TPartChain {
public:
  void Add(T* part) { parts_.push_back(part); }
  void Delete(T* part) { std::erase(parts_, part); }
  bool Empty() const { return parts_.empty(); }
  T* First() const { return parts_.empty() ? nullptr : parts_.front(); }
  // A copy, so that a part may leave the chain while a walk is under way.
  std::vector<T*> Parts() const { return parts_; }

private:
  std::vector<T*> parts_;
};

class TOXCoordinator : public TMacroHost {
public:
  // Use GetCoordinator; a coordinator hooks its form as soon as it exists.
  explicit TOXCoordinator(TCustomForm* form);
  ~TOXCoordinator() override;
  TOXCoordinator(const TOXCoordinator&) = delete;
  TOXCoordinator& operator=(const TOXCoordinator&) = delete;

  TCustomForm* Form() const { return form_; }
  int RefCount() const { return refCount_; }
  TFormRegion* FormRegion() const { return formRegion_; }
  TCaptionRegion* CaptionRegion() const { return captionRegion_; }
  const TPartChain<TGlassRegion>& GlassRegions() const { return glassRegions_; }
  const TPartChain<TExternalRegionPart>& ExtRegions() const { return extRegions_; }
  const TPartChain<TMenuHotSpotPart>& MenuHotSpots() const { return menuHotSpots_; }
  const TPartChain<TSystemButtonPart>& SystemButtons() const { return systemButtons_; }
  const TPartChain<TDecorPart>& CaptionTexts() const { return captionTexts_; }

  // How long the form stays hidden before the screen under it is captured for glass.
  std::uint32_t DelayTime() const { return delayTime_; }
  void SetDelayTime(std::uint32_t ms) { delayTime_ = ms; }
  // Whether real glass is composed while the form is being designed (else a preview is drawn).
  bool GlassOnDesigning() const { return glassOnDesigning_; }
  void SetGlassOnDesigning(bool value) { glassOnDesigning_ = value; }
  bool InSizeMove() const { return inSizeMove_; }
  // Off by default. On a display that can show what lies behind a window without hiding it
  // (the headless screen; an X server with compositing), glass is composed without hiding the
  // form, waiting and showing it again: the form does not blink. Elsewhere it changes nothing.
  bool FlickerFree() const { return flickerFree_; }
  void SetFlickerFree(bool value) { flickerFree_ = value; }
  // The last capture of the screen; exists while a glass region is registered.
  TBitmap* ScreenImage() const { return screenImage_.get(); }
  // Whether the form's window procedure is this coordinator's hook.
  bool Hooked() const { return oldWndProc_ != nullptr; }
  // The procedure the hook passes messages on to.
  WNDPROC OldWndProc() const { return oldWndProc_; }

  // Each registration counts once; the Remove and Delete operations give it back, and the one
  // that brings the count to zero destroys the coordinator (do not touch it afterwards).
  void DecRefCount();
  void AssignFormRegion(TFormRegion* region);
  void RemoveFormRegion();
  void AssignCaptionRegion(TCaptionRegion* region);
  void RemoveCaptionRegion();
  void AddGlassRegion(TGlassRegion* region);
  void DeleteGlassRegion(TGlassRegion* region);
  void AddExtRgn(TExternalRegionPart* region);
  void DeleteExtRgn(TExternalRegionPart* region);
  void AddMenuHotSpot(TMenuHotSpotPart* hotSpot);
  void DeleteMenuHotSpot(TMenuHotSpotPart* hotSpot);
  void AddSystemButton(TSystemButtonPart* button);
  void DeleteSystemButton(TSystemButtonPart* button);
  void AddCaptionText(TDecorPart* text);
  void DeleteCaptionText(TDecorPart* text);
  void AssignManager();
  void RemoveManager();

  // Hooks the form again (on its current window) and rebuilds the form, caption and glass
  // regions; Deactivate unhooks it. Used around changes that recreate the form's window.
  void Activate();
  void Deactivate();
  void HookForm();
  void UnhookForm();

  // Every message of the hooked form comes here first.
  void HookWndProc(TMessage& message);
  // Passes the message on to the procedure that was installed before the hook; once unhooked,
  // nothing is passed on.
  void CallDefault(TMessage& message);

  // Tells the macro regions from the sender onward, then the glass, form and caption regions,
  // that the sender changed or was renamed (emRgnChanged, emRgnRenamed).
  void ExtRgnMessage(TExternalRegionPart* sender, int msg);

  // A macro translated against this form, in run-time window coordinates (see RegionMacro.h).
  std::optional<Region> CreateRegion(const std::string& macro, const std::string& name);

  // While the form is being designed, where the run-time window's top-left corner lies inside
  // the window the designer shows, and how much larger that window is; 0 at run time.
  int GetXOrigin() const;
  int GetYOrigin() const;
  int DesignWidth() const;
  int DesignHeight() const;

  // What the macro interpreter asks of the form.
  TMacroGeometry Geometry() const override;
  std::vector<TPlaceableRegion*> ExternalRegions() override;
  void ShowMessage(const std::string& text) override;
  std::vector<std::string>& NameStack() override { return nameStack_; }

private:
  void Dispatch(TMessage& message);
  bool Designing() const;
  bool GlassPaintingActive() const;
  void Paint(TMessage& message);
  // False when the glass went while the form was hidden for the capture.
  bool ComposeGlass(TBitmap& target);
  // Captures into ScreenImage what lies behind the form while it stays shown; false when the
  // display cannot.
  bool CaptureBehindShownForm();
  void RecreateMessage(TMessage& message);
  void NcHitTest(TMessage& message);
  void NcDoubleClick(TMessage& message);
  bool CaptionShortCut(TMessage& message);
  bool SystemMenuKey();
  void ActivateMessage(TMessage& message);
  void SizeMessage(TMessage& message);

  TCustomForm* form_;
  // The same form as a windowed control: while the form is destroyed, its window still sends
  // messages after the form's own part of the object is gone.
  TWinControl* formControl_;
  int refCount_ = 0;
  TFormRegion* formRegion_ = nullptr;
  TCaptionRegion* captionRegion_ = nullptr;
  TPartChain<TGlassRegion> glassRegions_;
  TPartChain<TExternalRegionPart> extRegions_;
  TPartChain<TMenuHotSpotPart> menuHotSpots_;
  TPartChain<TSystemButtonPart> systemButtons_;
  TPartChain<TDecorPart> captionTexts_;
  std::uint32_t delayTime_ = 300;
  bool glassOnDesigning_ = false;
  bool inSizeMove_ = false;
  bool flickerFree_ = false;
  WNDPROC oldWndProc_ = nullptr;
  std::unique_ptr<TBitmap> screenImage_;
  std::vector<std::string> nameStack_;
  WNDPROC wndProcInstance_ = nullptr;
  // How many messages of the hook are under way, and whether the last registration went
  // meanwhile.
  int messageDepth_ = 0;
  bool released_ = false;
};

// Where the message of a macro that names an external region the form lacks goes, instead of
// the modal message box: for programs without a screen to show it on. Returns the handler before.
using TMacroMessageHandler = std::function<void(const std::string&)>;
TMacroMessageHandler SetMacroMessageHandler(TMacroMessageHandler handler);

// The form's coordinator, made now if the form has none.
TOXCoordinator* GetCoordinator(TCustomForm* form);
// Every coordinator alive, oldest first.
const std::vector<TOXCoordinator*>& Coordinators();
