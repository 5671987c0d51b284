#pragma once
// TComponent: ownership, names, notifications and the streaming hooks of the
// component model.
//
// - An owner frees what it owns (last first). Make components with
//   Create<T>(owner, ...); free one with Free() (or delete: the component
//   part of the clean-up then runs from the destructor, when the derived
//   parts are already gone).
// - Every component of an owner's tree hears Notification(c, opInsert /
//   opRemove) when a component joins or leaves that owner; FreeNotification
//   adds a component outside the tree. A non-owning reference is cleared in
//   Notification(opRemove), so no pointer dangles.
#include <any>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/persistent.h"
#include "platform/classes/set.h"

class TReader;
class TWriter;

enum TOperation { opInsert, opRemove };

enum TComponentStateFlag {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
  csAncestor,
  csUpdating,
  csFixups,
  csFreeNotification,
  csInline,
  csDesignInstance
};
using TComponentState = TSet<TComponentStateFlag>;

using TGetChildProc = std::function<void(TComponent* child)>;

class TComponent : public TPersistent {
  FOLIAN_CLASS(TComponent, TPersistent)

 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  static void DefineClass(TPropertyBuilder<TComponent>& p);

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // Raises EListError "List index out of bounds (<index>)" for a bad index.
  TComponent* Components(int index) const;
  // Position in the owner's list; -1 without owner.
  int ComponentIndex() const;
  void SetComponentIndex(int index);

  const std::string& Name() const { return name_; }
  // Raises EComponentError "'<name>' is not a valid component name" or
  // "A component named <name> already exists" (taken in the owner, any case).
  virtual void SetName(const std::string& name);
  Integer Tag() const { return tag_; }
  void SetTag(Integer tag) { tag_ = tag; }

  TComponentState ComponentState() const { return state_; }
  // Puts this component (and, with setChildren, everything it owns) into or
  // out of the design state.
  void SetDesigning(bool designing, bool setChildren = true);

  // Case-insensitive search among the owned components; null when absent
  // or for an empty name.
  TComponent* FindComponent(std::string_view name) const;
  // Takes `component` from its current owner (with that owner's removal
  // notifications) and makes this its owner; raises first when its name is
  // taken here.
  void InsertComponent(TComponent* component);
  // Sends opRemove through this owner's components (the component itself
  // included), then releases it: the caller owns it afterwards.
  void RemoveComponent(TComponent* component);
  // Makes this the owner of every component of `set`, one after the other
  // in the set's order. Only components outside the set hear of it: the
  // old owner's other components opRemove, this owner's other components
  // opInsert; so references between members of the set survive the move.
  // Raises before anything moves when a name is taken here or twice in the
  // set, or when a member would own itself.
  void InsertComponents(std::span<TComponent* const> set);
  // Frees every owned component, last first.
  void DestroyComponents();

  // `component` will hear Notification(this, opRemove) when this one goes,
  // and this one when it goes.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // Handlers that the streams of this root bind by name to event
  // properties (see TEvent); a reader raises for an unknown name.
  template <typename Signature>
  void RegisterEventHandler(const std::string& name, std::function<Signature> handler) {
    eventHandlers_[name] = std::move(handler);
  }
  // The handler registered under `name` (case-insensitive), or null.
  const std::any* FindEventHandler(std::string_view name) const;

  // Clears csLoading; overrides finish their set-up after a stream was read.
  virtual void Loaded();
  // The base clears a free notification of a removed component and passes
  // the notification to every owned component.
  virtual void Notification(TComponent* component, TOperation operation);
  // The components a writer stores as children of this one, in order. The
  // base gives none; containers (forms, datamodules) override.
  virtual void GetChildren(const TGetChildProc& proc, TComponent* root) {}

  // Streaming hooks.
  // The reader sets the component's parent (SetParentComponent with the
  // reader's Parent) and reads its data.
  virtual void ReadState(TReader& reader);
  virtual void WriteState(TWriter& writer);
  // Owner for the components read as children of this one; null: the root.
  virtual TComponent* GetChildOwner() { return nullptr; }
  // Parent for the components read as children of this one.
  virtual TComponent* GetChildParent() { return this; }
  // Components that sit on a parent (controls) are written as children of
  // their parent, not of their owner.
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* parent) {}
  virtual void SetChildOrder(TComponent* child, int order) {}

  TPersistent* GetOwner() override { return owner_; }
  void BeforeDestruction() override;

 protected:
  // Raises as SetName describes when `newName` is taken by another
  // component of this owner.
  virtual void ValidateRename(TComponent* component, const std::string& currentName, const std::string& newName);
  // Sets the name without validation.
  void ChangeName(const std::string& name) { name_ = name; }
  // Marks this component and everything it owns as being destroyed.
  void Destroying();
  void Updating() { state_.Include(csUpdating); }
  void Updated() { state_.Exclude(csUpdating); }

 private:
  friend class TReader;
  friend class TWriter;
  struct TextLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  void Insert(TComponent* component);
  void Remove(TComponent* component);
  void SetStateFlag(TComponentStateFlag flag, bool on);
  // The component part of the clean-up: free notifications, global root
  // list, owner. Runs once, from BeforeDestruction or the destructor.
  void ReleaseLinks();

  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
  std::string name_;
  Integer tag_ = 0;
  TComponentState state_;
  bool linksReleased_ = false;
  std::map<std::string, std::any, TextLess> eventHandlers_;
};
