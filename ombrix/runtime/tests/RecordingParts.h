#pragma once
// Parts of a shaped form that record what the coordinator asks of them, for the kinds whose own
// components are not the subject of these tests: caption and glass regions, external regions
// and the decor controls. Every call goes into one shared log, so that the order of calls
// across parts can be compared with a table.

#include <optional>
#include <string>
#include <vector>

#include "ombrix/runtime/OXCoordinator.h"
#include "ombrix/runtime/CaptionRegion.h"
#include "ombrix/runtime/GlassRegion.h"
#include "ombrix/runtime/RegionParts.h"
#include "ombrix/runtime/tests/ShapedFormFixture.h"
#include "platform/core/ClassBuilder.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/forms/Forms.h"


class TRecordingCaption : public TCaptionRegion {
public:
  TRecordingCaption(TComponent* owner, PartLog& log) : TCaptionRegion(owner, StaticClass()), log_(log) {}
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TRecordingCaption>("TRecordingCaption", TCaptionRegion::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // What PointArea answers, wherever the point is.
  int area = 0;
  TPopupMenu* menu = nullptr;
  bool pictureVisible = true;

  void SizeChanged() override {
    log_.push_back(Name() + ".SizeChanged");
    TCaptionRegion::SizeChanged();
  }
  void DrawCaption(HDC) override { log_.push_back(Name() + ".DrawCaption"); }
  void InvalidateCaption() override { log_.push_back(Name() + ".InvalidateCaption"); }
  int PointArea(TPoint) override { return area; }
  void Popup(int x, int y) override { log_.push_back(Name() + ".Popup " + std::to_string(x) + "," + std::to_string(y)); }
  void DefaultItem() override { log_.push_back(Name() + ".DefaultItem"); }
  TPopupMenu* PopupMenu() const override { return menu; }
  bool SysMenuPictureVisible() const override { return pictureVisible; }

private:
  PartLog& log_;
};

class TRecordingGlass : public TGlassRegion {
public:
  TRecordingGlass(TComponent* owner, PartLog& log) : TGlassRegion(owner, StaticClass()), log_(log) {}
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TRecordingGlass>("TRecordingGlass", TGlassRegion::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The colour of the background's top-left pixel at the last composition: what lay on the
  // screen under the client area's corner.
  std::optional<TColor> backgroundCorner;

  void SizeChanged() override {
    log_.push_back(Name() + ".SizeChanged");
    TGlassRegion::SizeChanged();
  }
  void DrawStainedGlass(TBitmap& background, TBitmap&) override {
    log_.push_back(Name() + ".DrawStainedGlass");
    backgroundCorner = background.Canvas()->Pixels(0, 0);
  }
  void DraftGlass(TBitmap&) override { log_.push_back(Name() + ".DraftGlass"); }

private:
  PartLog& log_;
};

// An external region with a fixed rectangle that counts how often macros ask for it.
class TRecordingExtRgn : public TComponent, public TExternalRegionPart {
public:
  TRecordingExtRgn(TForm* owner, const std::string& name, PartLog& log, bool macroRegion = false)
      : TComponent(owner), log_(log), macroRegion_(macroRegion), coordinator_(GetCoordinator(owner)) {
    TComponent::SetName(name);
    coordinator_->AddExtRgn(this);
  }
  ~TRecordingExtRgn() override { coordinator_->DeleteExtRgn(this); }

  ::Region shape = ::Region::Rect(0, 0, 10, 10);
  int requests = 0;

  // Renames as an external region does: the old name is readable while the rename is announced.
  void Rename(const std::string& name) {
    oldName_ = Name();
    TComponent::SetName(name);
    coordinator_->ExtRgnMessage(this, emRgnRenamed);
    oldName_.clear();
  }

  std::string PartName() const override { return Name(); }
  std::string OldName() const override { return oldName_; }
  bool IsMacroRegion() const override { return macroRegion_; }
  void RgnChanged() override {
    log_.push_back(Name() + ".RgnChanged");
    coordinator_->ExtRgnMessage(this, emRgnChanged);
  }
  void ExtRgnMessage(TExternalRegionPart* sender, int msg) override {
    log_.push_back(Name() + ".ExtRgnMessage " + sender->PartName() + " " + std::to_string(msg));
  }
  std::optional<::Region> GetRgn() override {
    ++requests;
    return shape;
  }
  TSize RgnSize() override { return {-1, -1}; }

private:
  PartLog& log_;
  bool macroRegion_;
  TOXCoordinator* coordinator_;
  std::string oldName_;
};

// The decor controls as the coordinator sees them: menu hot spots, system buttons, caption texts.
class TRecordingText : public TDecorPart {
public:
  TRecordingText(std::string name, PartLog& log) : name_(std::move(name)), log_(log) {}
  void RefreshPart() override { log_.push_back(name_ + ".Refresh"); }

protected:
  std::string name_;
  PartLog& log_;
};

class TRecordingHotSpot : public TMenuHotSpotPart {
public:
  TRecordingHotSpot(std::string name, PartLog& log) : name_(std::move(name)), log_(log) {}
  TPopupMenu* menu = nullptr;
  void RefreshPart() override { log_.push_back(name_ + ".Refresh"); }
  TPopupMenu* HotSpotMenu() const override { return menu; }
  void CallMenu() override { log_.push_back(name_ + ".CallMenu"); }

private:
  std::string name_;
  PartLog& log_;
};

class TRecordingButton : public TSystemButtonPart {
public:
  TRecordingButton(std::string name, PartLog& log, TSysButtonKind kind) : name_(std::move(name)), log_(log), kind_(kind) {}
  void RefreshPart() override { log_.push_back(name_ + ".Refresh"); }
  TSysButtonKind ButtonKind() const override { return kind_; }

private:
  std::string name_;
  PartLog& log_;
  TSysButtonKind kind_;
};
