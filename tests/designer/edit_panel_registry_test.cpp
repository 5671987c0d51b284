// The edit-panel registry, the edit panels laid out by their class name,
// and the design panel whose events connect a panel with the data manager.
#include "designer/base/edit_panel_registry.h"

#include <string>
#include <vector>

#include "designer/base/fol_dsgn_panel.h"
#include "designer/base/fol_edit_panel.h"
#include "platform/classes/class_registry.h"
#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "platform/controls/designer.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/rtl/string_list.h"
#include "tests/designer/designer_base_fixture.h"

namespace folian::test {
namespace {

// Adds nothing but a class name, which is what both the layout lookup and the registry work with.
class TProbeTablePanel : public TFolEditPanel {
  FOLIAN_CLASS(TProbeTablePanel, TFolEditPanel)

 public:
  explicit TProbeTablePanel(TComponent* owner) : TFolEditPanel(owner) {}
};

class TProbeQueryPanel : public TFolEditPanel {
  FOLIAN_CLASS(TProbeQueryPanel, TFolEditPanel)

 public:
  explicit TProbeQueryPanel(TComponent* owner) : TFolEditPanel(owner) {}
};

// A panel class without a layout of its own.
class TUnlaidPanel : public TProbeTablePanel {
  FOLIAN_CLASS(TUnlaidPanel, TProbeTablePanel)

 public:
  explicit TUnlaidPanel(TComponent* owner) : TProbeTablePanel(owner) {}
};

// Exists to show that a dataset class derived from a registered one does not inherit its panel.
class TDerivedTable : public TTable {
  FOLIAN_CLASS(TDerivedTable, TTable)

 public:
  explicit TDerivedTable(TComponent* owner) : TTable(owner) {}
};

// A row gives the control's class, its name, its parent's name, left, top, width, height, caption
// and hint. An empty parent name puts the control on the panel itself, and nullptr stands for no
// caption.
constexpr TLayoutRow kTablePanelLayout[] = {
    {LayoutClass<TLabel>, "NameLabel", "", 8, 8, 60, 17, "Table", "The table's name"},
    {LayoutClass<TEdit>, "NameEdit", "", 72, 6, 120, 21, nullptr, ""},
    {LayoutClass<TFolDsgnPanel>, "DsgnPanel1", "", 0, 0, 0, 0, nullptr, ""},
};
constexpr TLayoutRow kQueryPanelLayout[] = {
    {LayoutClass<TFolDsgnPanel>, "DsgnPanel1", "", 0, 0, 0, 0, nullptr, ""},
};
// The row names a parent that does not exist, so building a panel from it has to fail.
constexpr TLayoutRow kBadLayout[] = {
    {LayoutClass<TEdit>, "Orphan", "NoSuchPanel", 0, 0, 10, 10, nullptr, ""},
};

// Replaces the global EditManager for the length of a test, so that only the two panels registered
// here are found and counts and order can be checked exactly.
class EditPanelRegistryTest : public DesignerBaseTest {
 protected:
  void SetUp() override {
    DesignerBaseTest::SetUp();
    // Layouts are looked up by class name while a panel is being constructed, so they must be
    // registered before the first panel is made.
    RegisterEditPanelLayout("TProbeTablePanel", kTablePanelLayout);
    RegisterEditPanelLayout("TProbeQueryPanel", kQueryPanelLayout);
    saved_ = EditManager;
    // The fresh manager has to be in place before the registrations that follow, which go into the
    // current EditManager.
    EditManager = Create<TFolEditManager>(nullptr);
    RegisterFolEditor<TTable, TProbeTablePanel>();
    RegisterFolEditor<TQuery, TProbeQueryPanel>();
  }
  void TearDown() override {
    // The test's manager is freed while the global still points to it, and only then is the saved
    // one put back.
    EditManager->Free();
    EditManager = saved_;
    DesignerBaseTest::TearDown();
  }

  TFolEditManager* saved_ = nullptr;
  // Owns the panels made in the tests. As a member it outlives TearDown(), so the panels do too.
  TObjectPtr<TForm> window_ = CreateUnique<TForm>(nullptr);
};

TEST_F(EditPanelRegistryTest, PanelsAreFoundForExactlyTheirDatasetClass) {
  EXPECT_EQ(FindFolEditor(TTable::StaticClass()), TProbeTablePanel::StaticClass());
  EXPECT_EQ(FindFolEditor(TQuery::StaticClass()), TProbeQueryPanel::StaticClass());
  // The lookup compares the exact class: TDerivedTable is a TTable, yet it finds no panel.
  EXPECT_EQ(FindFolEditor(TDerivedTable::StaticClass()), nullptr);

  TStringList list;
  list.Add("stale");
  // The list is emptied before it is filled, so "stale" is gone and the count is 2, in order of
  // registration.
  GetFolEditorList(list);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0], "TTable");
  EXPECT_EQ(list[1], "TQuery");
  // Each entry carries its TFolEditInfo as the attached object, which leads from the dataset class
  // name to the panel class.
  EXPECT_EQ(static_cast<TFolEditInfo*>(list.Objects(1))->PanelClass, TProbeQueryPanel::StaticClass());
}

TEST_F(EditPanelRegistryTest, EveryPanelIsMadeOnceHiddenAndFillingItsParent) {
  window_->SetClientWidth(300);
  window_->SetClientHeight(200);
  std::vector<TFolEditPanel*> panels;
  // Makes one panel per registration, in the same order. The window serves as both owner and
  // parent here.
  CreateFolEditors(window_.get(), window_.get(), panels);
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_EQ(panels[0]->ClassType(), TProbeTablePanel::StaticClass());
  EXPECT_EQ(panels[1]->ClassType(), TProbeQueryPanel::StaticClass());
  for (TFolEditPanel* panel : panels) {
    EXPECT_EQ(panel->Owner(), window_.get());
    EXPECT_EQ(panel->Parent(), window_.get());
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(panel->Align(), alClient);
    EXPECT_EQ(panel->Caption(), "");
    EXPECT_EQ(panel->BevelOuter(), bvNone);
  }
  // The table panel has its own layout, the design panel among it.
  TFolEditPanel& table = *panels[0];
  const TLabel& label = *LayoutControl<TLabel>(table, "NameLabel");
  EXPECT_EQ(label.Caption(), "Table");
  EXPECT_EQ(label.Hint(), "The table's name");
  // Only the corner is compared, since a label may size itself to its caption. The edit below is
  // compared with its full bounds.
  EXPECT_EQ(label.BoundsRect().TopLeft(), Point(8, 8));
  EXPECT_EQ(LayoutControl<TEdit>(table, "NameEdit")->BoundsRect(), Bounds(72, 6, 120, 21));
  EXPECT_EQ(LayoutControl<TEdit>(table, "NameEdit")->Parent(), &table);
  EXPECT_EQ(FindDsgnPanel(&table), LayoutControl<TFolDsgnPanel>(table, "DsgnPanel1"));
  // The window holds panels that contain design panels, yet the result is null: the search does
  // not descend into nested panels.
  EXPECT_EQ(FindDsgnPanel(window_.get()), nullptr);
}

TEST_F(EditPanelRegistryTest, APanelWithoutALayoutOrWithABrokenOneIsRefused) {
  try {
    // The base class has a layout, but the lookup uses the name of the class being created, so the
    // derived panel is refused. The message gives that name in upper case.
    Create<TUnlaidPanel>(window_.get());
    FAIL() << "no exception";
  } catch (const EResNotFound& e) {
    EXPECT_STREQ(e.what(), "Resource TUNLAIDPANEL not found");
  }
  // Now a layout is found, and the failure moves on to the row with the missing parent.
  RegisterEditPanelLayout("TUnlaidPanel", kBadLayout);
  try {
    Create<TUnlaidPanel>(window_.get());
    FAIL() << "no exception";
  } catch (const EComponentError& e) {
    EXPECT_STREQ(e.what(), "Layout of TUnlaidPanel: no parent NoSuchPanel");
  }
  // Both constructors threw after an owner had been passed in. Neither may leave a half-built
  // panel in the window's component list.
  EXPECT_EQ(window_->ComponentCount(), 0);
}

TEST_F(EditPanelRegistryTest, TheFormPropertiesOfAPanelStreamAreReadAndDropped) {
  // The stream holds only the class name, so the reader needs the class in the registry. The
  // registration is taken back at the end of the test.
  RegisterClasses<TProbeQueryPanel>();
  TMemoryStream text;
  text.WriteString(
      "object ProbeQueryPanel1: TProbeQueryPanel\r\n"
      "  Left = 4\r\n"
      "  PixelsPerInch = 96\r\n"
      "  TextHeight = 13\r\n"
      "end\r\n");
  // Writing leaves the position at the end of the stream. Without going back to 0, the conversion
  // would find nothing to read; the same holds for the other streams below.
  text.SetPosition(0);
  TMemoryStream binary;
  ObjectTextToBinary(text, binary);
  binary.SetPosition(0);
  TObjectPtr<TComponent> panel(ReadComponentStream(binary, nullptr));
  // Left comes before the two form properties in the text, and reading must also get past those
  // without an error.
  EXPECT_EQ(static_cast<TProbeQueryPanel*>(panel.get())->Left(), 4);

  TMemoryStream written;
  WriteComponentStream(written, panel.get());
  written.SetPosition(0);
  TMemoryStream back;
  ObjectBinaryToText(written, back);
  // Left proves that properties were written at all, so the absence of the other two means
  // something.
  EXPECT_NE(back.ToString().find("Left = 4"), std::string::npos);
  EXPECT_EQ(back.ToString().find("PixelsPerInch"), std::string::npos);
  EXPECT_EQ(back.ToString().find("TextHeight"), std::string::npos);
  UnRegisterClass(TProbeQueryPanel::StaticClass());
}

class DsgnPanelTest : public DesignerBaseTest {
 protected:
  void SetUp() override {
    DesignerBaseTest::SetUp();
    // The component's name is read at the moment of the event, so the log shows whether saving
    // happens before the panel switches to the new component.
    panel_->OnPanelToComponent = [this](TObject*) { events_.push_back("save " + Current()); };
    panel_->OnComponentToPanel = [this](TObject*) { events_.push_back("show " + Current()); };
  }
  std::string Current() const { return panel_->Component() == nullptr ? "-" : panel_->Component()->Name(); }
  TTable* NewTable(const std::string& name) {
    auto* table = Create<TTable>(owner_.get());
    table->SetName(name);
    return table;
  }

  TObjectPtr<TComponent> owner_ = CreateUnique<TComponent>(nullptr);
  TObjectPtr<TFolDsgnPanel> panel_ = CreateUnique<TFolDsgnPanel>(nullptr);
  std::vector<std::string> events_;
};

TEST_F(DsgnPanelTest, ChangingTheComponentSavesIntoTheOldOneAndShowsTheNewOne) {
  TTable* customers = NewTable("Customers");
  TTable* orders = NewTable("Orders");
  panel_->SetComponent(customers);
  panel_->SetComponent(customers);  // the same: nothing
  panel_->SetComponent(orders);
  panel_->SetComponent(nullptr);
  // The first call has no old component and only shows; the repeated one does nothing. The change
  // to Orders saves Customers before showing Orders, and the change to null only saves.
  EXPECT_EQ(events_, (std::vector<std::string>{"show Customers", "save Customers", "show Orders", "save Orders"}));

  // A component that goes is forgotten without an event.
  panel_->SetComponent(customers);
  events_.clear();
  // The panel must drop its pointer when the component is destroyed. Saving at that point would
  // touch an object that is going away.
  customers->Free();
  EXPECT_EQ(panel_->Component(), nullptr);
  EXPECT_TRUE(events_.empty());
}

TEST_F(DsgnPanelTest, CreateAndDeleteGoThroughTheirHandlers) {
  // Starts as true, so that the false checked below must have been written by DoDeleteObj().
  bool deleted = true;
  panel_->DoDeleteObj(nullptr, deleted);
  EXPECT_FALSE(deleted);  // no handler: nothing deleted

  panel_->OnDeleteObj = [](TComponent* object, bool& done) {
    object->Free();
    done = true;
  };
  panel_->DoDeleteObj(NewTable("Gone"), deleted);
  EXPECT_TRUE(deleted);
  // The handler freed the table, which also took it out of its owner's list.
  EXPECT_EQ(owner_->ComponentCount(), 0);

  TComponent* made = nullptr;
  // Without a handler the result stays null, so callers have to test it.
  panel_->DoCreateObj(owner_.get(), nullptr, 0, 0, 0, 0, made);
  EXPECT_EQ(made, nullptr);
  panel_->OnCreateObj = [this](TComponent* owner, TWinControl*, Integer, Integer, Integer, Integer,
                               TComponent*& object) { object = Create<TTable>(owner); };
  panel_->DoCreateObj(owner_.get(), nullptr, 0, 0, 0, 0, made);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Owner(), owner_.get());

  int changes = 0, inits = 0, destroyed = 0;
  panel_->DoChange();  // no handler
  panel_->OnChange = [&](TObject*) { ++changes; };
  panel_->OnPanelInit = [&](TObject*) { ++inits; };
  panel_->OnDestroy = [&](TObject*) { ++destroyed; };
  panel_->DoChange();
  panel_->DoPanelInit();
  // Destroying the panel fires OnDestroy. The handlers hold references to local counters, so the
  // panel has to go before this function returns.
  panel_.reset();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(destroyed, 1);
}

// A designer that only keeps its IsControl flag.
class TFlagDesigner : public TDesigner {
 public:
  // The overrides are there because the class could not be instantiated without them. The flag
  // under test is kept by TDesigner.
  bool IsDesignMsg(TControl*, TMessage&) override { return false; }
  void Modified() override {}
  void Notification(TComponent*, TOperation) override {}
  void PaintGrid() override {}
  void ValidateRename(TComponent*, const std::string&, const std::string&) override {}
};

TEST_F(DsgnPanelTest, IsControlIsTheFlagOfTheOwningFormsDesigner) {
  panel_->SetIsControl(true);  // no owner: no effect
  EXPECT_FALSE(panel_->IsControl());

  TObjectPtr<TForm> form = CreateUnique<TForm>(nullptr);
  auto* onForm = Create<TFolDsgnPanel>(form.get());
  onForm->SetIsControl(true);  // no designer: no effect
  EXPECT_FALSE(onForm->IsControl());

  TFlagDesigner designer;
  form->SetDesigner(&designer);
  onForm->SetIsControl(true);
  EXPECT_TRUE(designer.IsControl());
  EXPECT_TRUE(onForm->IsControl());
  // The designer is a local declared after the form and is destroyed before it, so the form must
  // let go of it first.
  form->SetDesigner(nullptr);

  const TPropInfo* property = TFolDsgnPanel::StaticClass()->FindProperty("isControl");
  ASSERT_NE(property, nullptr);
  // The property can be found by name but is not written to streams, even though the flag is true
  // at this point.
  EXPECT_FALSE(property->IsStored(*onForm));
  EXPECT_EQ(TFolDsgnPanel::StaticClass()->FindProperty("OnChange"), nullptr);
}

}  // namespace
}  // namespace folian::test
