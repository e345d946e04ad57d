/*
 * Checks ownership, notification and naming of components. A logging component writes insertions,
 * removals and its own destruction to a log shared by the components of a test, so the exact order
 * of events across a tree can be compared. Where a tree is built first, the log is cleared
 * afterwards to drop what the building wrote.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Component.h"

namespace {

// Records its destruction and every notification it gets, as "Name: event".
class TLoggingComponent : public TComponent {
public:
  TLoggingComponent(TComponent* owner, const std::string& name, std::vector<std::string>& log)
      : TComponent(owner), log_(log) {
    SetName(name);
  }
  // Owned components must go while this object is still a TLoggingComponent. In the base
  // destructor virtual calls no longer reach this class, so their removal would not be logged
  // here.
  ~TLoggingComponent() override {
    DestroyComponents();
    log_.push_back(Name() + ": destroyed");
  }

  TComponent* Reference = nullptr;
  // Reference is a plain pointer. Asking for free notification is what lets Notification clear it
  // before it dangles.
  void Refer(TComponent* other) {
    Reference = other;
    other->FreeNotification(this);
  }

protected:
  void Notification(TComponent* component, TOperation operation) override {
    if (operation == opRemove) {
      log_.push_back(Name() + ": remove " + component->Name());
      if (component == Reference) Reference = nullptr;
    } else {
      log_.push_back(Name() + ": insert " + component->Name());
    }
    // Logging comes before the base call, which passes the event on to owned components, so an
    // owner's line precedes those of the components below it.
    TComponent::Notification(component, operation);
  }

private:
  // The destructor still writes here, so the log has to outlive the component; the tests declare
  // it first for that reason.
  std::vector<std::string>& log_;
};

using Log = std::vector<std::string>;

TEST(Component, OwnerDestroysItsTreeNewestFirstAndTellsTheSurvivors) {
  Log log;
  auto* form = new TLoggingComponent(nullptr, "Form", log);
  auto* panel = new TLoggingComponent(form, "Panel", log);
  new TLoggingComponent(panel, "Inner", log);
  auto* menu = new TLoggingComponent(form, "Menu", log);
  // An outside component keeps a reference into the tree.
  TLoggingComponent outside(nullptr, "Outside", log);
  outside.Refer(panel);
  ASSERT_EQ(form->ComponentCount(), 2);
  EXPECT_EQ(form->Components(0), panel);
  EXPECT_EQ(form->Components(1), menu);
  log.clear();

  delete form;
  EXPECT_EQ(log, (Log{
                     // Menu, the newest, goes first; its siblings hear of it through the owner.
                     "Menu: destroyed", "Form: remove Menu", "Panel: remove Menu",
                     "Inner: remove Menu",
                     "Inner: destroyed", "Panel: remove Inner", "Panel: destroyed",
                     // Panel's free-notification client is told, then Panel leaves its owner.
                     "Outside: remove Panel", "Form: remove Panel", "Form: destroyed"}));
  EXPECT_EQ(outside.Reference, nullptr);
}

TEST(Component, InsertionIsPassedOnToEveryOwnedComponent) {
  Log log;
  TLoggingComponent form(nullptr, "Form", log);
  TLoggingComponent panel(&form, "Panel", log);
  TLoggingComponent inner(&panel, "Inner", log);
  log.clear();
  auto* late = new TComponent(nullptr);
  // The name is set before insertion because the log lines quote it.
  late->SetName("Late");
  form.InsertComponent(late);
  EXPECT_EQ(log, (Log{"Form: insert Late", "Panel: insert Late", "Inner: insert Late"}));
  EXPECT_EQ(form.FindComponent("late"), late);
  form.RemoveComponent(late);
  delete late;
}

TEST(Component, FreeNotificationIsMutualAndCanBeWithdrawn) {
  Log log;
  TLoggingComponent a(nullptr, "A", log);
  {
    TLoggingComponent b(nullptr, "B", log);
    a.Refer(&b);
    b.Refer(&a);
  }
  // B went first: A was told, and A's destruction later must not touch B again.
  EXPECT_EQ(log, (Log{"B: destroyed", "A: remove B"}));
  EXPECT_EQ(a.Reference, nullptr);

  log.clear();
  {
    TLoggingComponent c(nullptr, "C", log);
    a.Refer(&c);
    // c drops the link from its own side although a asked for it, so a hears nothing when c goes.
    c.RemoveFreeNotification(&a);
  }
  EXPECT_EQ(log, (Log{"C: destroyed"}));
}

TEST(Component, NamesAreIdentifiersUniqueAmongSiblingsIgnoringCase) {
  // The owner is declared before the components it owns, so they are destroyed first and leave it.
  // An owner going first would delete objects that live on the stack.
  TComponent owner(nullptr);
  TComponent first(&owner), second(&owner);
  first.SetName("Button1");

  try {
    second.SetName("BUTTON1");
    FAIL() << "a clashing name was accepted";
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message(), "A component named BUTTON1 already exists");
  }
  // A refused name leaves the component as it was, here still unnamed.
  EXPECT_EQ(second.Name(), "");

  for (const char* bad : {"1st", "has space", "dash-ed", "Ünicode"}) {
    try {
      second.SetName(bad);
      FAIL() << bad;
    } catch (const EComponentError& e) {
      EXPECT_EQ(e.Message(), "'" + std::string(bad) + "' is not a valid component name");
    }
  }

  first.SetName("button1");  // a component may change the case of its own name
  second.SetName("_Button2");
  EXPECT_EQ(owner.FindComponent("BUTTON2"), nullptr);
  EXPECT_EQ(owner.FindComponent("_button2"), &second);
  EXPECT_EQ(owner.FindComponent(""), nullptr);

  // The same name under another owner is fine; moving it next to its namesake is not.
  TComponent other(nullptr);
  TComponent namesake(&other);
  namesake.SetName("Button1");
  EXPECT_THROW(owner.InsertComponent(&namesake), EComponentError);
  // A refused move leaves the component with its old owner.
  EXPECT_EQ(namesake.Owner(), &other);
}

TEST(Component, MovingBetweenOwnersAndBadIndexes) {
  auto owner = std::make_unique<TComponent>(nullptr);
  TComponent other(nullptr);
  auto* c = new TComponent(owner.get());
  // Inserting takes c away from its previous owner, so it never has two owners that would both
  // delete it.
  other.InsertComponent(c);
  EXPECT_EQ(owner->ComponentCount(), 0);
  EXPECT_EQ(c->Owner(), &other);
  EXPECT_EQ(c->ComponentIndex(), 0);
  other.RemoveComponent(c);
  EXPECT_EQ(c->Owner(), nullptr);
  delete c;

  try {
    owner->Components(0);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (0)");
  }
}

TEST(Component, DesigningSpreadsToWhatJoinsAndDestroyingToWhatIsOwned) {
  TComponent owner(nullptr);
  // The flag is set before the child exists, so the child can only get it by joining.
  owner.SetDesigning(true);
  TComponent child(&owner);
  EXPECT_TRUE(child.ComponentState().Contains(csDesigning));

  struct TWatcher : TComponent {
    TWatcher(TComponent* owner, bool& seen) : TComponent(owner), seen_(seen) {}
    ~TWatcher() override {
      // Both states are sampled inside the destructor, since neither component can be asked after
      // the delete. The result goes to a variable of the test that outlives the watcher.
      seen_ = ComponentState().Contains(csDestroying) && Owner()->ComponentState().Contains(csDestroying);
    }
    bool& seen_;
  };
  bool bothDestroying = false;
  auto* parent = new TComponent(nullptr);
  new TWatcher(parent, bothDestroying);
  delete parent;
  EXPECT_TRUE(bothDestroying);
}

}  // namespace
