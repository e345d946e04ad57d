#pragma once
// Components: persistent objects with an owner, a name unique among the owner's components, and
// the life cycle form files rely on. An owner destroys what it owns; a component being destroyed
// tells its owner and every component that asked for free notification, so that they drop their
// references to it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/core/Sets.h"

enum TComponentStateFlag { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateFlag>;

enum TOperation { opInsert, opRemove };

class TComponent;
using TGetChildProc = std::function<void(TComponent* child)>;

class TComponent : public TPersistent {
public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TComponent* Owner() const { return owner_; }
  // Owned components in the order they joined.
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  TComponent* FindComponent(std::string_view name) const;
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Destroys the owned components, the newest first. A class whose components depend on its
  // own state calls this at the start of its destructor, before that state is gone.
  void DestroyComponents();

  const std::string& Name() const { return name_; }
  // EComponentError for an invalid identifier or a name an owned sibling already has.
  virtual void SetName(const std::string& name);
  std::intptr_t Tag() const { return tag_; }
  void SetTag(std::intptr_t tag) { tag_ = tag; }

  TComponentState ComponentState() const { return state_; }
  void SetDesigning(bool designing, bool withOwned = true);

  // Asks for a Notification(this, opRemove) on component when this one is destroyed; the
  // link is mutual, so either may go first. A component that keeps a pointer to another links
  // with it, whoever owns either.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // Called once on every component read from a form file, after all of them are read and their
  // references resolved. The base clears csLoading.
  virtual void Loaded();

  // Where a component sits in its form's tree (a control's parent), for form files. Reading
  // calls SetParentComponent with the enclosing object; writing asks GetChildren which objects
  // to nest inside this one. By default the root's children are the components it owns that
  // have no parent, and any component's children are the root's components whose parent it is.
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* parent);
  virtual void GetChildren(const TGetChildProc& proc, const TComponent* root) const;

  // Where a designer shows a component that has no bounds of its own (a menu, a timer, a
  // dialog), kept in form files as its Left and Top; a control's own Left and Top come first.
  TPoint DesignPosition() const { return designPosition_; }
  void SetDesignPosition(TPoint position) { designPosition_ = position; }
  void DefineProperties(TFiler& filer) override;

protected:
  // Told when component joins (opInsert) or leaves (opRemove) this component's owned list or
  // is destroyed while linked by FreeNotification. The base passes it on to the owned
  // components that watch (SetWatching) or own one that does, and, when a component leaves
  // without being destroyed while others still link with it, to every owned component, so
  // that those holding it let go. Overrides clear their references and call the base.
  virtual void Notification(TComponent* component, TOperation operation);
  // A watching component hears of every component joining or leaving its owner's list (and
  // the owner's owner's, up the tree), not only of those it links with.
  void SetWatching(bool watching);
  // Marks this component and what it owns as being destroyed.
  void Destroying();

private:
  friend class TFormReader;
  friend class TFormWriter;
  void SetStateFlag(TComponentStateFlag flag, bool on);
  void ValidateRename(const TComponent* component, const std::string& newName) const;
  bool LinkedWith(const TComponent* component) const;
  void Unlink(TComponent* component);
  void UpdateWatchers();

  // Names compared as SameText does, so that a lookup needs no folded copy.
  struct TNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
  };
  struct TSameName {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  // While a form file is written: the root's components by the parent they name (the root
  // for none), asked once of each.
  using TChildIndex = std::unordered_map<const TComponent*, std::vector<TComponent*>>;

  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  std::unordered_map<std::string, TComponent*, TNameHash, TSameName> names_;  // the named ones
  std::vector<TComponent*> watchers_;  // owned components that watch or own one that does
  bool watching_ = false;
  bool listedAsWatcher_ = false;  // in the owner's watchers_
  std::vector<TComponent*> freeNotifies_;
  const TChildIndex* childIndex_ = nullptr;
  std::string name_;
  std::intptr_t tag_ = 0;
  TComponentState state_;
  TPoint designPosition_;
};
