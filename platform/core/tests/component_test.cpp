#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Component.h"

namespace {

// Records its destruction and every notification it gets, as "Name: event". It watches unless
// told otherwise, so it hears of everything its owners' lists see.
class TLoggingComponent : public TComponent {
public:
  TLoggingComponent(TComponent* owner, const std::string& name, std::vector<std::string>& log,
                    bool watching = true)
      : TComponent(owner), log_(log) {
    SetName(name);
    SetWatching(watching);
  }
  ~TLoggingComponent() override {
    DestroyComponents();
    log_.push_back(Name() + ": destroyed");
  }

  using TComponent::SetWatching;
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

TEST(Component, InsertionIsPassedOnToEveryWatchingComponent) {
  Log log;
  TLoggingComponent form(nullptr, "Form", log);
  TLoggingComponent panel(&form, "Panel", log);
  TLoggingComponent inner(&panel, "Inner", log);
  log.clear();
  auto* late = new TComponent(nullptr);
  late->SetName("Late");
  form.InsertComponent(late);
  EXPECT_EQ(log, (Log{"Form: insert Late", "Panel: insert Late", "Inner: insert Late"}));
  EXPECT_EQ(form.FindComponent("late"), late);
  form.RemoveComponent(late);
  delete late;
}

// Made outside any owner, so that it has its name when it joins one.
TLoggingComponent* Joining(TComponent& owner, const std::string& name, Log& log) {
  auto* c = new TLoggingComponent(nullptr, name, log, false);
  owner.InsertComponent(c);
  return c;
}

// A component that only holds references hears of the components it links with, however deep
// it sits below the owner they leave; a watcher hears of everything, and one that watches no
// longer hears of what it does not link with.
TEST(Component, RemovalReachesTheHoldersOfTheComponentThatLeaves) {
  Log log;
  TLoggingComponent form(nullptr, "Form", log, false);
  TLoggingComponent panel(&form, "Panel", log, false);
  TLoggingComponent holder(&panel, "Holder", log, false);
  TLoggingComponent bystander(&panel, "Bystander", log, false);
  TLoggingComponent watcher(&form, "Watcher", log);
  log.clear();
  TLoggingComponent* menu = Joining(form, "Menu", log);
  TLoggingComponent* timer = Joining(form, "Timer", log);
  holder.Refer(menu);
  EXPECT_EQ(log, (Log{"Form: insert Menu", "Watcher: insert Menu", "Form: insert Timer",
                      "Watcher: insert Timer"}));

  // Leaving its owner without being destroyed: the whole tree below the owner hears of it.
  log.clear();
  form.RemoveComponent(menu);
  EXPECT_EQ(holder.Reference, nullptr);
  EXPECT_EQ(log, (Log{"Form: remove Menu", "Timer: remove Menu", "Menu: remove Menu",
                      "Watcher: remove Menu", "Panel: remove Menu", "Bystander: remove Menu",
                      "Holder: remove Menu"}));
  // The holder let go of it, so destroying it later tells nobody.
  log.clear();
  delete menu;
  EXPECT_EQ(log, (Log{"Menu: destroyed"}));

  // Destroyed while linked: the holder hears of it through the link, the owner as owner.
  holder.Refer(timer);
  log.clear();
  delete timer;
  EXPECT_EQ(holder.Reference, nullptr);
  EXPECT_EQ(log, (Log{"Timer: destroyed", "Holder: remove Timer", "Form: remove Timer",
                      "Watcher: remove Timer"}));

  watcher.SetWatching(false);
  log.clear();
  delete Joining(form, "Brief", log);
  EXPECT_EQ(log, (Log{"Form: insert Brief", "Brief: destroyed", "Form: remove Brief"}));
}

// Watching spreads up the tree as long as something below watches, and follows a component that
// moves to another owner.
TEST(Component, AWatcherBelowAnotherOwnerHearsThroughIt) {
  Log log;
  TLoggingComponent form(nullptr, "Form", log, false);
  TLoggingComponent frame(&form, "Frame", log, false);
  TLoggingComponent deep(&frame, "Deep", log);
  TLoggingComponent other(nullptr, "Other", log, false);
  // A component joins owner and is destroyed: who hears of it, in order.
  const auto comeAndGo = [&](TComponent& owner) {
    log.clear();
    delete Joining(owner, "Late", log);
    return log;
  };
  const auto heardBy = [](std::initializer_list<std::string> names) {
    Log heard;
    for (const std::string& name : names) heard.push_back(name + ": insert Late");
    heard.push_back("Late: destroyed");
    for (const std::string& name : names) heard.push_back(name + ": remove Late");
    return heard;
  };
  EXPECT_EQ(comeAndGo(form), heardBy({"Form", "Frame", "Deep"}));

  other.InsertComponent(&frame);
  EXPECT_EQ(comeAndGo(form), heardBy({"Form"}));
  EXPECT_EQ(comeAndGo(other), heardBy({"Other", "Frame", "Deep"}));

  frame.RemoveComponent(&deep);
  EXPECT_EQ(comeAndGo(other), heardBy({"Other"}));
  frame.InsertComponent(&deep);
  other.RemoveComponent(&frame);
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

// Names are found through an index: it must follow every rename, arrival and departure.
TEST(Component, ANameIsFreedByRenamingOrLeavingAndTakenByJoining) {
  TComponent owner(nullptr), other(nullptr);
  TComponent a(&owner), b(&owner);
  a.SetName("Edit");
  a.SetName("Memo");
  EXPECT_EQ(owner.FindComponent("EDIT"), nullptr);
  b.SetName("edit");
  EXPECT_EQ(owner.FindComponent("Edit"), &b);
  EXPECT_THROW(b.SetName("MEMO"), EComponentError);

  other.InsertComponent(&a);
  EXPECT_EQ(owner.FindComponent("memo"), nullptr);
  EXPECT_EQ(other.FindComponent("memo"), &a);
  b.SetName("Memo");
  EXPECT_EQ(owner.FindComponent("memo"), &b);
  b.SetName("");
  EXPECT_EQ(owner.FindComponent("memo"), nullptr);
  owner.InsertComponent(&a);
  EXPECT_EQ(owner.FindComponent("Memo"), &a);
  EXPECT_EQ(other.FindComponent("Memo"), nullptr);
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
