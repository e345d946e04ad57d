#pragma once
// The components that take their shape from a region macro: TFormRegion shapes the whole
// window, TCaptionRegion (CaptionRegion.h) marks the area that acts as the caption, TGlassRegion
// a translucent area. Each keeps its macro text and the region built from it, in run-time window
// coordinates, and builds again whenever the form's size changes or an external region its
// macro names changes or is renamed.

#include <cstdint>
#include <optional>
#include <string>

#include "ombrix/runtime/FormParts.h"
#include "ombrix/runtime/OXCoordinator.h"
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/gdi/Region.h"
#include "platform/user/Paint.h"

class TBitmap;

// Called before a rebuild on a size change; the handler may rewrite the macro, typically to
// coordinates worked out from the form's new size.
using TSizeChangedEvent = TEvent<void(TObject* Sender, std::string& Region)>;

class TRegionComp : public TComponent {
public:
  ~TRegionComp() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const std::string& Region() const { return region_; }
  // Stores the macro and, unless the component is being loaded, builds it. A fault in the macro
  // propagates, and the component is then without a built region.
  void SetRegion(const std::string& value);
  // The region built last, or none.
  const std::optional<::Region>& BuiltRegion() const { return built_; }
  TOXCoordinator* Coordinator() const { return coordinator_; }
  const TSizeChangedEvent& OnSizeChanged() const { return onSizeChanged_; }
  void SetOnSizeChanged(const TSizeChangedEvent& e) { onSizeChanged_ = e; }

  // Builds again from the present macro.
  void Refresh();
  // The form's size changed: OnSizeChanged may rewrite the macro, which is then built.
  virtual void SizeChanged();
  // An external region on the form changed or was renamed.
  void ExtRgnMessage(TExternalRegionPart* sender, int msg);

protected:
  // The class is the one being made, named in the error when the owner is not a form.
  TRegionComp(TComponent* owner, const TClassInfo& cls);
  void Loaded() override;
  // After every build.
  virtual void RegionCreated() = 0;
  void DropBuiltRegion() { built_.reset(); }
  TCustomForm* Form() const;

private:
  std::string region_;
  std::optional<::Region> built_;
  TOXCoordinator* coordinator_;
  TSizeChangedEvent onSizeChanged_;
};

class TFormRegion : public TRegionComp {
public:
  explicit TFormRegion(TComponent* owner) : TFormRegion(owner, StaticClass()) {}
  ~TFormRegion() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // While designing, cross-hatch what the region cuts away from the window.
  bool DrawOnDesigning() const { return drawOnDesigning_; }
  void SetDrawOnDesigning(bool value);
  // At run time the whole client area drags the window like a caption.
  bool ClientDrag() const { return clientDrag_; }
  void SetClientDrag(bool value) { clientDrag_ = value; }

  // Hatches the cut-away area on the whole window, after the frame is painted.
  void HatchRegion();

protected:
  TFormRegion(TComponent* owner, const TClassInfo& cls);
  void RegionCreated() override;

private:
  // Repaints the frame at once, without waiting for the client's paint.
  void RepaintFrame();

  bool drawOnDesigning_ = true;
  bool clientDrag_ = false;
};
