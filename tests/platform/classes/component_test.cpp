// Ownership, names, notifications, two-phase construction, the class
// registry and the global lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classes/class_registry.h"
#include "platform/classes/component.h"
#include "platform/classes/component_lookup.h"
#include "platform/classes/data_module.h"
#include "platform/rtl/string_utils.h"
#include "tests/platform/classes/test_components.h"

namespace {

// Records every notification it hears and keeps a reference it clears.
class TRecorder : public TComponent {
  FOLIAN_CLASS(TRecorder, TComponent)

 public:
  // The log is borrowed, not owned. It has to outlive the recorder, since freeing a component can
  // send notifications that are written to it. The tests therefore declare the vector ahead of the
  // owners, and locals go in reverse order.
  explicit TRecorder(TComponent* owner, std::vector<std::string>* log) : TComponent(owner), log_(log) {}
  // Logs the recorder's own name, the operation and the subject's name as they stand at that
  // moment, so a later rename does not alter older entries. The reference is cleared on removal
  // alone, and by pointer identity, so the removal of some other component leaves it in place.
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    log_->push_back(Name() + (operation == opInsert ? " insert " : " remove ") + component->Name());
    if (operation == opRemove && component == watched) watched = nullptr;
  }
  TComponent* watched = nullptr;

 private:
  // Several recorders can share one vector, which is how a test sees the order of notifications
  // across components and not just within one.
  std::vector<std::string>* log_;
};

// Its virtual Setup runs from AfterConstruction, where the override is
// reached (a constructor would reach only the base).
class TBaseSetup : public TComponent {
  FOLIAN_CLASS(TBaseSetup, TComponent)

 public:
  using TComponent::TComponent;
  void AfterConstruction() override {
    TComponent::AfterConstruction();
    Setup();
  }
  // The entry is written before the base runs, so it shows whether an owner was still set when
  // destruction began. ClassName gives the class of the whole object, hence "TDerivedSetup"
  // although the code sits in TBaseSetup.
  void BeforeDestruction() override {
    TestLog().push_back("BeforeDestruction " + ClassName() + (Owner() != nullptr ? " owned" : " free"));
    TComponent::BeforeDestruction();
  }
  virtual void Setup() { setupBy = "base"; }
  std::string setupBy;
};

class TDerivedSetup : public TBaseSetup {
  FOLIAN_CLASS(TDerivedSetup, TBaseSetup)

 public:
  using TBaseSetup::TBaseSetup;
  void Setup() override { setupBy = "derived"; }
};

// The returned pointer is borrowed: the component belongs to `owner`, which frees it. The name is
// set after the component has its owner, so it is checked against the siblings already there and a
// taken one raises EComponentError.
TComponent* Named(TComponent* owner, const std::string& name) {
  TComponent* c = Create<TComponent>(owner);
  c->SetName(name);
  return c;
}

}  // namespace

TEST(Component, OwnerFreesWhatItOwnsAndOrderIsKept) {
  auto root = CreateUnique<TComponent>(nullptr);
  TComponent* a = Named(root.get(), "A");
  TComponent* b = Named(root.get(), "B");
  // C is owned by A and not by the root, so the root still counts two components. Each level lists
  // just what it owns directly.
  TComponent* c = Named(a, "C");
  ASSERT_EQ(root->ComponentCount(), 2);
  EXPECT_EQ(root->Components(0), a);
  EXPECT_EQ(root->Components(1), b);
  EXPECT_EQ(b->ComponentIndex(), 1);
  // B moves from index 1 to index 0. The order is a property of the owner's list, so the change is
  // made through the component but seen through Components.
  b->SetComponentIndex(0);
  EXPECT_EQ(root->Components(0), b);
  EXPECT_EQ(c->Owner(), a);
  // With two components the valid indexes are 0 and 1. Index 2 raises an error and gives no null.
  EXPECT_THROW(root->Components(2), EListError);
  // ASan reports a leak if anything owned survives the root.
}

TEST(Component, FindComponentIgnoresCase) {
  auto root = CreateUnique<TComponent>(nullptr);
  TComponent* label = Named(root.get(), "QRLabel1");
  EXPECT_EQ(root->FindComponent("qrlabel1"), label);
  EXPECT_EQ(root->FindComponent("QRLabel2"), nullptr);
  // An empty name finds nothing. Unnamed components are allowed, so a plain comparison of names
  // could otherwise return one of them.
  EXPECT_EQ(root->FindComponent(""), nullptr);
}

TEST(Component, NameRules) {
  auto root = CreateUnique<TComponent>(nullptr);
  TComponent* first = Named(root.get(), "Label1");
  // This component stays unnamed through the loop. Each refusal must leave it that way, which the
  // check after the loop confirms. The third case clashes with Label1, since names are compared
  // without regard to case, and the message repeats the name as it was asked for.
  TComponent* second = Create<TComponent>(root.get());
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"1Label", "'1Label' is not a valid component name"},
      {"Label 1", "'Label 1' is not a valid component name"},
      {"LABEL1", "A component named LABEL1 already exists"},
  };
  for (const auto& c : cases) {
    try {
      second->SetName(c.name);
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const EComponentError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_EQ(second->Name(), "");
  first->SetName("label1");  // a change of case only is the same name
  EXPECT_EQ(first->Name(), "label1");
  second->SetName("Label2");
  // An empty name breaks the rules for identifiers but is accepted, because it means "no name".
  // That is how a name is taken away again.
  second->SetName("");
  EXPECT_EQ(second->Name(), "");
}

TEST(Component, DeletingAReferencedComponentNullsTheReference) {
  std::vector<std::string> log;
  auto root = CreateUnique<TComponent>(nullptr);
  auto* watcher = Create<TRecorder>(root.get(), &log);
  TComponent* sibling = Named(root.get(), "Sibling");
  watcher->watched = sibling;
  // The watcher and the sibling have the same owner, so the removal reaches the watcher through
  // the owner's tree and no registration is needed.
  sibling->Free();
  EXPECT_EQ(watcher->watched, nullptr);

  // Outside the owner's tree the reference needs a free notification.
  auto other = CreateUnique<TComponent>(nullptr);
  TComponent* far = Named(other.get(), "Far");
  watcher->watched = far;
  far->FreeNotification(watcher);
  other.reset();
  EXPECT_EQ(watcher->watched, nullptr);
}

TEST(Component, WidgetReferenceClearedWhenPeerGoes) {
  auto root = CreateUnique<TTestWidget>(nullptr);
  auto other = CreateUnique<TTestWidget>(nullptr);
  auto* peer = Create<TTestWidget>(other.get());
  // The peer lives in another tree and the test registers no free notification itself. The
  // clearing below therefore rests on what SetPeer arranges when the reference is set.
  root->SetPeer(peer);
  other.reset();
  EXPECT_EQ(root->Peer(), nullptr);
}

TEST(Component, InsertAndRemoveNotifyTheOwnersTree) {
  std::vector<std::string> log;
  auto oldOwner = CreateUnique<TRecorder>(nullptr, &log);
  oldOwner->SetName("Old");
  auto* oldChild = Create<TRecorder>(oldOwner.get(), &log);
  oldChild->SetName("OldChild");
  auto newOwner = CreateUnique<TRecorder>(nullptr, &log);
  newOwner->SetName("New");
  auto* moving = Create<TRecorder>(oldOwner.get(), &log);
  moving->SetName("Moving");
  // Drops whatever the set-up logged, so that the expected list starts with the move itself.
  log.clear();

  // The component is still owned by the old owner here. InsertComponent takes it out of there
  // first, so the caller needs no RemoveComponent, and a component never has two owners at once.
  newOwner->InsertComponent(moving);
  // Removal goes through the old owner's tree (the component itself
  // included), then the insertion through the new one's.
  std::vector<std::string> expected = {
      "Moving remove Moving", "OldChild remove Moving", "Old remove Moving",
      "Moving insert Moving", "New insert Moving",
  };
  EXPECT_EQ(log, expected);
  EXPECT_EQ(moving->Owner(), newOwner.get());
  EXPECT_EQ(oldOwner->ComponentCount(), 1);

  log.clear();
  newOwner->RemoveComponent(moving);
  EXPECT_EQ(log, (std::vector<std::string>{"Moving remove Moving", "New remove Moving"}));
  EXPECT_EQ(moving->Owner(), nullptr);
  // RemoveComponent detaches without destroying. With no owner left to free it, the component is
  // now the caller's to release, and leaving this out would leak it.
  moving->Free();
}

TEST(Component, InsertRefusesATakenName) {
  auto a = CreateUnique<TComponent>(nullptr);
  auto b = CreateUnique<TComponent>(nullptr);
  Named(a.get(), "Table1");
  TComponent* moving = Named(b.get(), "TABLE1");
  // "TABLE1" and "Table1" are the same name. The refusal has to come before the component leaves
  // its old owner, or it would end up with none; the next check shows that it is still owned by
  // `b`.
  EXPECT_THROW(a->InsertComponent(moving), EComponentError);
  EXPECT_EQ(moving->Owner(), b.get());
}

// A set moves with notifications only for the components outside it, so
// the references its members keep to each other survive.
TEST(Component, InsertComponentsTellsOnlyThoseOutsideTheSet) {
  std::vector<std::string> log;
  auto oldOwner = CreateUnique<TComponent>(nullptr);
  auto newOwner = CreateUnique<TComponent>(nullptr);
  auto* stays = Create<TRecorder>(oldOwner.get(), &log);
  stays->SetName("Stays");
  auto* first = Create<TRecorder>(oldOwner.get(), &log);
  first->SetName("First");
  auto* second = Create<TRecorder>(oldOwner.get(), &log);
  second->SetName("Second");
  auto* resident = Create<TRecorder>(newOwner.get(), &log);
  resident->SetName("Resident");
  // Two references to the same component, one from inside the set that moves and one from outside.
  // After the move the first must survive and the second must be null, because Stays hears of the
  // removal and Second does not.
  second->watched = first;
  stays->watched = first;
  log.clear();

  // The order of this list, not the order of creation, decides the order of the moves. Second is
  // removed and inserted before First is touched, and the new owner ends up with Resident at 0,
  // Second at 1 and First at 2.
  const std::vector<TComponent*> set = {second, first};
  newOwner->InsertComponents(set);
  const std::vector<std::string> expected = {"Stays remove Second", "Resident insert Second", "Stays remove First",
                                             "Resident insert First"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(second->watched, first);
  EXPECT_EQ(stays->watched, nullptr);
  EXPECT_EQ(oldOwner->ComponentCount(), 1);
  EXPECT_EQ(newOwner->Components(1), second);
  EXPECT_EQ(newOwner->Components(2), first);
}

TEST(Component, InsertComponentsRefusesBeforeMovingAny) {
  auto a = CreateUnique<TComponent>(nullptr);
  auto b = CreateUnique<TComponent>(nullptr);
  auto c = CreateUnique<TComponent>(nullptr);
  Named(a.get(), "Table1");
  TComponent* free = Named(b.get(), "Ds1");
  TComponent* taken = Named(b.get(), "TABLE1");
  // The component that could move comes first on purpose. If names were checked one by one during
  // the move, it would already belong to `a` when the clash on the second was found.
  EXPECT_THROW(a->InsertComponents(std::vector<TComponent*>{free, taken}), EComponentError);
  EXPECT_EQ(free->Owner(), b.get());
  TComponent* twin = Named(c.get(), "Ds1");
  // Neither name is taken in `a` here, but both components are called Ds1, so they clash with each
  // other. The set has to be checked against itself as well as against the new owner.
  EXPECT_THROW(a->InsertComponents(std::vector<TComponent*>{free, twin}), EComponentError);
  EXPECT_EQ(free->Owner(), b.get());
  // `b` owns `free`, so putting `b` under it would make a loop of owners in which neither could be
  // freed from outside.
  EXPECT_THROW(free->InsertComponents(std::vector<TComponent*>{b.get()}), EComponentError);
}

TEST(Component, TwoPhaseConstructionReachesTheOverride) {
  // The log is shared by the tests, so entries left by an earlier one would break the exact
  // comparison at the end.
  TestLog().clear();
  auto root = CreateUnique<TComponent>(nullptr);
  auto* derived = Create<TDerivedSetup>(root.get());
  EXPECT_EQ(derived->setupBy, "derived");
  derived->Free();
  auto free = CreateUnique<TDerivedSetup>(nullptr);
  free.reset();
  // BeforeDestruction runs first, while the component is still owned.
  EXPECT_EQ(TestLog(), (std::vector<std::string>{"BeforeDestruction TDerivedSetup owned",
                                                 "BeforeDestruction TDerivedSetup free"}));
}

TEST(Component, OwnedComponentsAreDestroyingWhenTheOwnerGoes) {
  std::vector<std::string> log;
  auto root = CreateUnique<TComponent>(nullptr);
  auto* child = Create<TRecorder>(root.get(), &log);
  TComponent* grandChild = Named(child, "G");
  // With one argument the design state spreads to the whole tree, down to the grandchild. The
  // second argument, false further down, limits the change to the component itself, so the
  // grandchild keeps its state while the child loses it.
  root->SetDesigning(true);
  EXPECT_TRUE(child->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(grandChild->ComponentState().Contains(csDesigning));
  child->SetDesigning(false, false);
  EXPECT_FALSE(child->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(grandChild->ComponentState().Contains(csDesigning));
}

TEST(Persistent, AssignWithoutSupportRaises) {
  TTestFrame frame;
  TTestItem item(nullptr);
  try {
    frame.Assign(&item);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TTestItem to a TTestFrame");
  }
  try {
    // A null source is reported with the same error as an unsupported class, with "nil" standing
    // where the class name would be.
    frame.Assign(nullptr);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a nil to a TTestFrame");
  }
}

TEST(ClassInfo, NamesParentsAndProperties) {
  TTestRoot root(nullptr);
  EXPECT_EQ(root.ClassName(), "TTestRoot");
  EXPECT_TRUE(root.InheritsFrom(TComponent::StaticClass()));
  EXPECT_FALSE(TComponent::StaticClass()->InheritsFrom(TTestWidget::StaticClass()));
  EXPECT_EQ(TTestRoot::StaticClass()->Parent(), TTestWidget::StaticClass());
  // Inherited properties first; TTestRoot declares none of its own.
  const auto& items = TTestRoot::StaticClass()->Properties().Items();
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0].name, "Name");
  EXPECT_EQ(items[1].name, "Tag");
  EXPECT_EQ(items[2].name, "Count");
  EXPECT_EQ(TTestRoot::StaticClass()->Properties().Count(), TTestWidget::StaticClass()->Properties().Count());
  struct Case {
    const char* name;
    TPropertyKind kind;
  } cases[] = {
      {"count", TPropertyKind::Integer},      {"Big", TPropertyKind::Int64},
      {"Ratio", TPropertyKind::Extended},     {"Scale", TPropertyKind::Double},
      {"Caption", TPropertyKind::String},     {"Visible", TPropertyKind::Boolean},
      {"Shape", TPropertyKind::Enumeration},  {"Options", TPropertyKind::Set},
      {"Frame", TPropertyKind::Persistent},   {"Lines", TPropertyKind::Strings},
      {"Peer", TPropertyKind::Component},     {"Items", TPropertyKind::Collection},
      {"Data", TPropertyKind::Binary},        {"OnClick", TPropertyKind::Event},
  };
  for (const auto& c : cases) {
    // The first name is written in lower case to show that the lookup ignores case. The assertion
    // stops the test on a missing property, since the next line reads through the pointer.
    const TPropInfo* prop = TTestRoot::StaticClass()->FindProperty(c.name);
    ASSERT_NE(prop, nullptr) << c.name;
    EXPECT_EQ(prop->kind, c.kind) << c.name;
  }
  const TPropInfo* side = TTestFrame::StaticClass()->FindProperty("DrawBottom");
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->index, 1);
  TTestFrame frame;
  // The 1 passed here is the Boolean value true. Which side it lands on comes from the index
  // stored with the property, also 1 in this case, so sides[1] changes and sides[0] does not.
  side->setOrd(frame, 1);
  EXPECT_TRUE(frame.sides[1]);
  EXPECT_FALSE(frame.sides[0]);
}

TEST(ClassRegistry, RegisterFindAndCreate) {
  RegisterTestClasses();
  // Registrations last for the whole process and other tests make them too. The test therefore
  // compares with a count taken now and not with a fixed number.
  const int registrations = RegistrationCount(TTestWidget::StaticClass());
  RegisterTestClasses();  // the same classes again: accepted, and counted
  EXPECT_EQ(RegistrationCount(TTestWidget::StaticClass()), registrations + 1);
  EXPECT_EQ(GetClass("ttestwidget"), TTestWidget::StaticClass());
  EXPECT_EQ(GetClass("TNoSuchClass"), nullptr);
  try {
    // GetClass answers an unknown name with null, while FindClass raises. Callers choose between
    // them by whether a missing class is an error.
    FindClass("TNoSuchClass");
    FAIL();
  } catch (const EClassNotFound& e) {
    EXPECT_EQ(e.Message(), "Class TNoSuchClass not found");
  }
  auto owner = CreateUnique<TComponent>(nullptr);
  TComponent* made = CreateInstance("TTestRoot", owner.get());
  EXPECT_EQ(made->ClassType(), TTestRoot::StaticClass());
  EXPECT_EQ(made->Owner(), owner.get());
}

namespace other_library {
// Another class that happens to carry a registered name.
class TTestWidget : public TComponent {
  FOLIAN_CLASS(TTestWidget, TComponent)

 public:
  using TComponent::TComponent;
};
}  // namespace other_library

// A factory that differs from the one TTestWidget is registered with. It makes a TTestRoot, so if
// a refused registration still replaced the factory, the check on the created class at the end of
// the test would fail.
TComponent* MakeTestRoot(TComponent* owner) { return Create<TTestRoot>(owner); }

TEST(ClassRegistry, ATakenNameRefusesAnotherClassAndAnotherFactory) {
  RegisterTestClasses();
  const int registrations = RegistrationCount(TTestWidget::StaticClass());
  struct Case {
    const char* what;
    TClass cls;
    TComponentFactory factory;
    const char* message;
  };
  const Case cases[] = {
      {"another class", other_library::TTestWidget::StaticClass(), nullptr, "A class named TTestWidget already exists"},
      {"another factory", TTestWidget::StaticClass(), MakeTestRoot,
       "Class TTestWidget is already registered with another factory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      RegisterClass(c.cls, c.factory);
      FAIL();
    } catch (const EFilerError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_EQ(GetClass("TTestWidget"), ::TTestWidget::StaticClass());
  // A refused registration must not count, unlike a repeat of the same class with the same
  // factory, which raises the count by one.
  EXPECT_EQ(RegistrationCount(TTestWidget::StaticClass()), registrations);
  EXPECT_EQ(RegistrationCount(other_library::TTestWidget::StaticClass()), 0);
  // The first factory stays.
  auto owner = CreateUnique<TComponent>(nullptr);
  EXPECT_EQ(CreateInstance("TTestWidget", owner.get())->ClassType(), TTestWidget::StaticClass());
}

TEST(GlobalLookup, DataModulesAreFoundAndLookupsChain) {
  auto app = CreateUnique<TComponent>(nullptr);
  auto* module = Create<TDataModule>(app.get());
  module->SetName("Customers");
  EXPECT_EQ(FindGlobalComponent("CUSTOMERS"), module);

  auto extra = CreateUnique<TComponent>(nullptr);
  extra->SetName("Extra");
  TComponent* extraPtr = extra.get();
  // The hook below captures this variable by reference, as it has to be built before
  // SetFindGlobalComponent can return the old one. The assignment fills it before any lookup takes
  // place.
  TFindGlobalComponent previous;
  previous = SetFindGlobalComponent([&previous, extraPtr](const std::string& name) -> TComponent* {
    if (SameText(name, "Extra")) return extraPtr;
    return previous(name);
  });
  EXPECT_EQ(FindGlobalComponent("Extra"), extraPtr);
  EXPECT_EQ(FindGlobalComponent("Customers"), module);
  // The hook must be taken out before the test ends. It holds a reference to a local variable and
  // a pointer to a local component, and a later lookup would use both after they are gone.
  SetFindGlobalComponent(previous);
  EXPECT_EQ(FindGlobalComponent("Extra"), nullptr);

  module->Free();
  EXPECT_EQ(FindGlobalComponent("Customers"), nullptr);
}

namespace {
class TCountingModule : public TDataModule {
  FOLIAN_CLASS(TCountingModule, TDataModule)

 public:
  // OnCreate is set in the constructor because AfterConstruction runs before Create returns, and a
  // handler set by the caller would come too late. OnDestroy has no such limit and is set
  // afterwards in the test.
  TCountingModule(TComponent* owner, int* created) : TDataModule(owner) {
    OnCreate = [created](TObject*) { ++*created; };
  }
};
}  // namespace

TEST(DataModule, EventsAndChildren) {
  int created = 0, destroyed = 0;
  auto app = CreateUnique<TComponent>(nullptr);
  auto* module = Create<TCountingModule>(app.get(), &created);
  EXPECT_EQ(created, 1);  // OnCreate runs in AfterConstruction
  module->OnDestroy = [&destroyed](TObject*) { ++destroyed; };
  auto* table = Create<TTestWidget>(module);
  auto* onParent = Create<TTestWidget>(module);
  // The module owns both widgets, but this one now sits on `table`. GetChildren then reports
  // `table` alone, since a widget with a parent belongs to that parent's children.
  onParent->SetParentWidget(table);
  std::vector<TComponent*> children;
  module->GetChildren([&children](TComponent* c) { children.push_back(c); }, module);
  EXPECT_EQ(children, std::vector<TComponent*>{table});
  app.reset();
  EXPECT_EQ(destroyed, 1);
}

TEST(EventTest, ACopyKeepsTheHandlerAndItsName) {
  int calls = 0;
  TNotifyEvent event;
  event.Bind("Clicked", [&calls](TObject*) { ++calls; });
  TNotifyEvent copy = event;  // a non-const source must copy, not wrap
  copy(nullptr);
  EXPECT_EQ(calls, 1);
  // The call alone would not tell a copy from a wrapper, as a wrapper around `event` would also
  // reach the handler. The name does, since a wrapper would not carry it.
  EXPECT_EQ(copy.HandlerName(), "Clicked");
}
