// The memo, rich-text and database rich-text panels, row by row over their
// control table: Init shows the first selected control, every control's
// change reaches each selected control of the class that is not blocked
// (a field choice the first one only), and the text editors of the edit
// buttons: the first control's text in, every control's text out, nothing
// on Cancel.
#include "designer/panels/memo_panels.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "designer/base/control_tags.h"
#include "designer/base/design_form.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/panels/change_codes.h"
#include "designer/panels/fol_editors.h"
#include "designer/panels/frame_picker.h"
#include "designer/panels/memo_editor.h"
#include "designer/panels/rich_editor.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/fol_panel.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/report.h"
#include "engine/printables/memo.h"
#include "engine/printables/rich_text.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/db/alias_store.h"
#include "platform/db/table.h"
#include "platform/rtl/string_utils.h"
#include "tests/designer/designer_base_fixture.h"
#include "tests/platform/db/db_test_support.h"

namespace folian::test {
namespace {

constexpr const char* kAlias = "MemoPanelsShop";

class MemoPanelsTest : public DesignerBaseTest {
 public:
  using Step = std::function<TModalResult(TObject& dialog)>;

  void SetUp() override {
    DesignerBaseTest::SetUp();
    MainForm();
    MakeSqliteAlias(kAlias, PathOf("shop.db"),
                    "CREATE TABLE cust (id INTEGER PRIMARY KEY, name VARCHAR(20));"
                    "CREATE TABLE ord (no INTEGER PRIMARY KEY, amount INTEGER);");
    form_ = NewDesignForm("Report1");
    NewTable(form_, "Table1", "cust");
    sales_ = Create<TFolDataModule>(Application);
    sales_->SetName("Sales");
    NewTable(sales_, "Orders", "ord");
    Create<TFolDataModuleLink>(form_)->SetDataModule(sales_);
    editors_ = CreateUnique<TfrmFolEditors>(nullptr);
    AddMemoPanels(*editors_);
    hook_.emplace([this](TObject& dialog) {
      if (steps_.empty()) {
        ADD_FAILURE() << "an unscripted " << dialog.ClassName();
        return mrCancel;
      }
      const Step step = std::move(steps_.front());
      steps_.pop_front();
      return step(dialog);
    });
  }
  void TearDown() override {
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " scripted dialogs never came up";
    hook_.reset();
    form_->Selection().Clear();
    editors_.reset();
    sales_->Free();
    folian::db::RemoveAlias(kAlias);
    DesignerBaseTest::TearDown();
  }

  // The dialogs that come up next, each answered by its step.
  void Script(std::vector<Step> steps) { steps_.assign(steps.begin(), steps.end()); }

  // A control of the panel's class on the report; selected unless told.
  TQRPrintable* Add(const std::string& panel, Integer tag = 0, bool select = true) {
    TQRPrintable* control = nullptr;
    if (panel == "edQrMemo")
      control = Create<TQRMemo>(form_);
    else if (panel == "edQrRichText")
      control = Create<TQRRichText>(form_);
    else
      control = Create<TQRDBRichText>(form_);
    control->SetParent(form_->Report());
    control->SetTag(tag);
    if (select) form_->Selection().Add(control);
    return control;
  }
  void Select(std::initializer_list<TQRPrintable*> controls) {
    form_->Selection().Clear();
    for (TQRPrintable* control : controls) form_->Selection().Add(control);
  }
  void Init(const std::string& panel) { LayoutControl<TFolPanel>(*editors_, panel)->Init(); }
  template <typename T>
  T& On(const std::string& name) {
    return *LayoutControl<T>(*editors_, name);
  }

  TTestDesignForm* form_ = nullptr;
  TFolDataModule* sales_ = nullptr;
  TObjectPtr<TfrmFolEditors> editors_;

 private:
  static void NewTable(TComponent* owner, const std::string& name, const std::string& table) {
    auto* dataSet = Create<TTable>(owner);
    dataSet->SetName(name);
    dataSet->SetDatabaseName(kAlias);
    dataSet->SetTableName(table);
  }

  std::deque<Step> steps_;
  std::optional<TDialogHookScope> hook_;
};

// ---------------------------------------------------------------------------
// What each control of the panels edits

TFont& FontOf(TComponent& control) {
  if (auto* rich = ObjectAs<TQRCustomRichText>(&control)) return *rich->RichEdit()->Font();
  return *static_cast<TQRMemo&>(control).Font();
}
TColor ColorOf(TComponent& control) {
  if (auto* rich = ObjectAs<TQRCustomRichText>(&control)) return rich->RichEdit()->Color();
  return static_cast<TQRMemo&>(control).Color();
}
std::string TextOf(TComponent& control) {
  if (auto* rich = ObjectAs<TQRCustomRichText>(&control)) return rich->RichEdit()->GetText();
  return static_cast<TQRMemo&>(control).Lines()->Text();
}
std::string Flag(bool value) { return value ? "on" : "off"; }
std::string FrameSides(const TQRFrame& frame) {
  return Flag(frame.DrawTop()) + Flag(frame.DrawBottom()) + Flag(frame.DrawLeft()) + Flag(frame.DrawRight());
}
std::string FontStyleOf(TComponent& control, TFontStyle style) { return Flag(FontOf(control).Style().Contains(style)); }
TQRMemo& MemoOf(TComponent& control) { return static_cast<TQRMemo&>(control); }
std::string AlignmentOf(TComponent& control) {
  return std::to_string(static_cast<int>(static_cast<TQRPrintable&>(control).Alignment()));
}

// The user presses a switch or a choice: it goes down (or up), then its
// click runs.
void Press(MemoPanelsTest&, TControl& control) {
  auto& button = static_cast<TFolButton&>(control);
  button.SetDown(!button.Down() || button.GroupIndex() == 6);
  button.Click();
}
std::string ShownDown(MemoPanelsTest&, TControl& control) { return Flag(static_cast<TFolButton&>(control).Down()); }
std::string ShownText(MemoPanelsTest&, TControl& control) { return static_cast<TDropDown&>(control).GetText(); }

// The button's dialog answered by `step`, then the click.
void ClickThrough(MemoPanelsTest& test, TControl& control, MemoPanelsTest::Step step) {
  test.Script({std::move(step)});
  control.Click();
}

std::string AlignmentShown(MemoPanelsTest& test, TControl& control) {
  const std::string prefix = control.Name().substr(0, control.Name().size() - 1);
  const std::pair<char, TAlignment> buttons[] = {{'L', taLeftJustify}, {'C', taCenter}, {'R', taRightJustify}};
  for (const auto& [letter, alignment] : buttons)
    if (test.On<TFolButton>(prefix + letter).Down()) return std::to_string(static_cast<int>(alignment));
  return "none";
}

void EditText(MemoPanelsTest& test, TControl& control) {
  ClickThrough(test, control, [](TObject& dialog) {
    if (auto* memo = dynamic_cast<TfrmFolMemo*>(&dialog))
      memo->Memo()->Lines()->SetText("edited\r\nlines");
    else
      dynamic_cast<TfrmRTFEdit&>(dialog).Editor()->SetText("edited rich text");
    return mrOk;
  });
}
// The text the panel holds for its editor: a memo's work lines, a rich
// text's temporary file.
std::string EditedTextShown(MemoPanelsTest& test, const std::string& panel) {
  if (panel == "edQrMemo") return test.editors_->WorkLines.Text();
  TRichEdit reader(nullptr);
  reader.Lines()->LoadFromFile(test.editors_->TempFileName());
  return reader.GetText();
}

struct RoleCase {
  const char* role;  // the control's name after the panel's prefix
  void (*touch)(MemoPanelsTest& test, TControl& control);
  std::string (*value)(TComponent& control);
  std::string (*shown)(MemoPanelsTest& test, TControl& control);
  void (*prepare)(TComponent& control);  // null: the new control's own state
};

const RoleCase kRoleCases[] = {
    {"Lines", EditText, TextOf,
     [](MemoPanelsTest& t, TControl& c) { return EditedTextShown(t, c.Parent()->Name()); },
     nullptr},
    {"Field", [](MemoPanelsTest&, TControl& c) { static_cast<TDropDown&>(c).SetText("Sales.Orders.amount"); },
     [](TComponent& c) {
       auto& rich = static_cast<TQRDBRichText&>(c);
       return rich.DataSet() == nullptr ? "" : GetDataSetPath(c.Owner(), rich.DataSet()) + "." + rich.DataField();
     },
     [](MemoPanelsTest&, TControl& c) {
       auto& list = static_cast<TDropDown&>(c);
       return list.ItemIndex() < 0 ? std::string() : list.Items()->Strings(list.ItemIndex());
     },
     nullptr},
    {"WordWrap", Press, [](TComponent& c) { return Flag(MemoOf(c).WordWrap()); }, ShownDown, nullptr},
    {"ParentFont", Press, [](TComponent& c) { return Flag(MemoOf(c).ParentFont()); }, ShownDown, nullptr},
    {"FontName", [](MemoPanelsTest&, TControl& c) { static_cast<TDropDown&>(c).SetText("Courier New"); },
     [](TComponent& c) { return FontOf(c).Name(); }, ShownText, nullptr},
    {"FontSize", [](MemoPanelsTest&, TControl& c) { static_cast<TDropDown&>(c).SetText("36"); },
     [](TComponent& c) { return std::to_string(FontOf(c).Size()); }, ShownText, nullptr},
    {"TxtColor",
     [](MemoPanelsTest& t, TControl& c) {
       ClickThrough(t, c, [](TObject& d) {
         dynamic_cast<TColorDialog&>(d).SetColor(clRed);
         return mrOk;
       });
     },
     [](TComponent& c) { return std::to_string(FontOf(c).Color()); },
     [](MemoPanelsTest& t, TControl&) { return std::to_string(t.editors_->TextColorStart); }, nullptr},
    {"BckColor",
     [](MemoPanelsTest& t, TControl& c) {
       ClickThrough(t, c, [](TObject& d) {
         dynamic_cast<TColorDialog&>(d).SetColor(clLime);
         return mrOk;
       });
     },
     [](TComponent& c) { return std::to_string(ColorOf(c)); },
     [](MemoPanelsTest& t, TControl&) { return std::to_string(t.editors_->BackColorStart); }, nullptr},
    {"FontBold", Press, [](TComponent& c) { return FontStyleOf(c, fsBold); }, ShownDown, nullptr},
    {"FontItalic", Press, [](TComponent& c) { return FontStyleOf(c, fsItalic); }, ShownDown, nullptr},
    {"FontUnderLine", Press, [](TComponent& c) { return FontStyleOf(c, fsUnderline); }, ShownDown, nullptr},
    {"Align2Band", Press, [](TComponent& c) { return Flag(MemoOf(c).AlignToBand()); }, ShownDown, nullptr},
    {"AlignmentL", Press, AlignmentOf, AlignmentShown,
     [](TComponent& c) { static_cast<TQRPrintable&>(c).SetAlignment(taRightJustify); }},
    {"AlignmentC", Press, AlignmentOf, AlignmentShown, nullptr},
    {"AlignmentR", Press, AlignmentOf, AlignmentShown, nullptr},
    {"Transparent", Press, [](TComponent& c) { return Flag(MemoOf(c).Transparent()); }, ShownDown, nullptr},
    {"AutoSize", Press, [](TComponent& c) { return Flag(MemoOf(c).AutoSize()); }, ShownDown, nullptr},
    {"AutoStretch", Press,
     [](TComponent& c) {
       if (auto* rich = ObjectAs<TQRCustomRichText>(&c)) return Flag(rich->AutoStretch());
       return Flag(MemoOf(c).AutoStretch());
     },
     ShownDown, nullptr},
    {"Frame",
     [](MemoPanelsTest& t, TControl& c) {
       ClickThrough(t, c, [](TObject& d) {
         dynamic_cast<TfrmFrame&>(d).SetMask(1 | 8);
         return mrOk;
       });
     },
     [](TComponent& c) { return FrameSides(*static_cast<TQRPrintable&>(c).Frame()); },
     [](MemoPanelsTest& t, TControl&) { return FrameSides(t.editors_->WorkFrame()); }, nullptr},
};

struct RowCase {
  TEditorControlRow row;
  const RoleCase* role;  // null: no case for the row
};

std::vector<RowCase> RowCases() {
  std::vector<RowCase> cases;
  for (const TEditorControlRow& row : MemoPanelControls()) {
    const std::string prefix = std::string(row.panel).substr(2);
    const RoleCase* found = nullptr;
    for (const RoleCase& role : kRoleCases)
      if (SameText(row.control, prefix + role.role)) found = &role;
    cases.push_back({row, found});
  }
  return cases;
}

class MemoPanelRowTest : public MemoPanelsTest, public ::testing::WithParamInterface<RowCase> {
 protected:
  TControl& Control() { return On<TControl>(GetParam().row.control); }
  const RoleCase& Role() {
    if (GetParam().role == nullptr) throw std::logic_error(std::string("no case for ") + GetParam().row.control);
    return *GetParam().role;
  }
  TQRPrintable* Prepared(Integer tag = 0, bool select = true) {
    TQRPrintable* control = Add(GetParam().row.panel, tag, select);
    if (Role().prepare != nullptr) Role().prepare(*control);
    return control;
  }
  std::string Shown() { return Role().shown(*this, Control()); }
};

TEST_P(MemoPanelRowTest, TheChangeReachesEverySelectedControlThatIsNotBlocked) {
  const RowCase& param = GetParam();
  ASSERT_NE(param.role, nullptr) << "every control of the panels has a case";
  EXPECT_NE(ChangeCodeTable()[param.row.code].producedBy, nullptr);
  TQRPrintable* first = Prepared();
  TQRPrintable* blocked = Prepared(kTagCannotEdit);
  TQRPrintable* third = Prepared();
  Init(param.row.panel);
  const std::string before = Role().value(*first);
  ASSERT_EQ(Role().value(*blocked), before);
  Role().touch(*this, Control());
  EXPECT_NE(Role().value(*first), before);
  EXPECT_EQ(Role().value(*blocked), before);
  if (param.row.code == kChangeDataField)
    EXPECT_EQ(Role().value(*third), before) << "a field choice reaches the first selected control only";
  else
    EXPECT_EQ(Role().value(*third), Role().value(*first));
  EXPECT_EQ(form_->setModifiedCalls, 1);
  EXPECT_EQ(Shown(), Role().value(*first)) << "the panel is read again from the first control";
}

TEST_P(MemoPanelRowTest, InitShowsTheFirstSelectedControl) {
  TQRPrintable* changed = Prepared();
  TQRPrintable* other = Prepared(0, false);
  Init(GetParam().row.panel);
  Role().touch(*this, Control());
  ASSERT_NE(Role().value(*changed), Role().value(*other));
  Select({other, changed});
  Init(GetParam().row.panel);
  EXPECT_EQ(Shown(), Role().value(*other));
  Select({changed, other});
  Init(GetParam().row.panel);
  EXPECT_EQ(Shown(), Role().value(*changed));
}

INSTANTIATE_TEST_SUITE_P(Rows, MemoPanelRowTest, ::testing::ValuesIn(RowCases()),
                         [](const auto& info) { return std::string(info.param.row.control); });

// ---------------------------------------------------------------------------
// The edit buttons and the field list

TEST_F(MemoPanelsTest, TheRichTextEditorOpensOnTheFirstTextAndOkGivesItToEverySelectedOne) {
  auto* first = static_cast<TQRRichText*>(Add("edQrRichText"));
  auto* second = static_cast<TQRRichText*>(Add("edQrRichText"));
  first->Lines()->SetText("first text");
  second->Lines()->SetText("second text");
  Init("edQrRichText");
  std::string opened;
  Script({[&opened](TObject& dialog) {
    TRichEdit& editor = *dynamic_cast<TfrmRTFEdit&>(dialog).Editor();
    opened = editor.GetText();
    editor.SelectAll();
    editor.SelAttributes()->SetStyle({fsBold});
    return mrOk;
  }});
  On<TFolButton>("QrRichTextLines").Click();
  EXPECT_EQ(opened, "first text");
  for (TQRRichText* rich : {first, second}) {
    EXPECT_EQ(rich->RichEdit()->GetText(), "first text");
    rich->RichEdit()->SetSelStart(1);
    EXPECT_TRUE(rich->RichEdit()->SelAttributes()->Style().Contains(fsBold)) << "the format comes along";
  }
}

void SetText(TQRPrintable& control, const std::string& text) {
  if (auto* memo = ObjectAs<TQRMemo>(&control))
    memo->Lines()->SetText(text);
  else
    static_cast<TQRRichText&>(control).Lines()->SetText(text);
}

struct EditorCase {
  const char* panel;
  const char* button;
};

class MemoPanelEditorTest : public MemoPanelsTest, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(MemoPanelEditorTest, ACancelledEditorChangesNothingAndLeavesTheDesignUnmodified) {
  TQRPrintable* control = Add(GetParam().panel);
  SetText(*control, "kept");
  Init(GetParam().panel);
  Script({[](TObject& dialog) {
    if (auto* memo = dynamic_cast<TfrmFolMemo*>(&dialog))
      memo->Memo()->Lines()->SetText("dropped");
    else
      dynamic_cast<TfrmRTFEdit&>(dialog).Editor()->SetText("dropped");
    return mrCancel;
  }});
  On<TFolButton>(GetParam().button).Click();
  EXPECT_EQ(TextOf(*control).substr(0, 4), "kept");
  EXPECT_EQ(form_->setModifiedCalls, 0);
}

TEST_P(MemoPanelEditorTest, TheEditorOpensOnTheFirstSelectedTextAndOkGivesItToEveryOne) {
  TQRPrintable* first = Add(GetParam().panel);
  TQRPrintable* second = Add(GetParam().panel);
  SetText(*first, "first text");
  SetText(*second, "second text");
  Init(GetParam().panel);
  Select({second, first});  // shown again, now for the other one
  Init(GetParam().panel);
  std::string opened;
  Script({[&opened](TObject& dialog) {
    if (auto* memo = dynamic_cast<TfrmFolMemo*>(&dialog)) {
      opened = memo->Memo()->Lines()->Text();
      memo->Memo()->Lines()->Add("more");
    } else {
      TRichEdit& editor = *dynamic_cast<TfrmRTFEdit&>(dialog).Editor();
      opened = editor.GetText();
      editor.SetSelStart(static_cast<Integer>(opened.size()));
      editor.SetSelText(" more");
    }
    return mrOk;
  }});
  On<TFolButton>(GetParam().button).Click();
  EXPECT_EQ(opened.substr(0, 11), "second text");
  EXPECT_EQ(TextOf(*first), TextOf(*second));
  EXPECT_NE(TextOf(*first).find("more"), std::string::npos);
  EXPECT_EQ(form_->setModifiedCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Editors, MemoPanelEditorTest,
                         ::testing::Values(EditorCase{"edQrMemo", "QrMemoLines"},
                                           EditorCase{"edQrRichText", "QrRichTextLines"}),
                         [](const auto& info) { return std::string(info.param.panel); });

TEST_F(MemoPanelsTest, TheFieldListOffersEveryFieldWithTheDatamodulesUnderTheirName) {
  Add("edQrDbRichText");
  Init("edQrDbRichText");
  TStrings& items = *On<TDropDown>("QrDbRichTextField").Items();
  ASSERT_EQ(items.Count(), 4);
  EXPECT_EQ(items.Strings(0), "Table1.id");
  EXPECT_EQ(items.Strings(3), "Sales.Orders.amount");
  EXPECT_EQ(On<TDropDown>("QrDbRichTextField").GetText(), "");
}

TEST_F(MemoPanelsTest, AFieldTextThatNamesNoEntryChangesNothing) {
  auto* rich = static_cast<TQRDBRichText*>(Add("edQrDbRichText"));
  Init("edQrDbRichText");
  On<TDropDown>("QrDbRichTextField").SetText("Table1.missing");
  EXPECT_EQ(rich->DataSet(), nullptr);
  EXPECT_EQ(rich->DataField(), "");
}

TEST_F(MemoPanelsTest, TheRowsMakeThePanelsForTheirClassesWithTheirHintsAndGlyphs) {
  for (const TEditorControlRow& row : MemoPanelControls()) {
    TControl& control = On<TControl>(row.control);
    EXPECT_EQ(control.Parent()->Name(), row.panel) << row.control;
    EXPECT_FALSE(control.Hint().empty()) << row.control;
    if (auto* button = ObjectAs<TFolButton>(&control)) {
      EXPECT_FALSE(button->Glyph()->Empty()) << row.control;
    }
  }
  EXPECT_EQ(On<TFolButton>("QrMemoAlignmentL").Hint(), "Align left");
  EXPECT_EQ(On<TFolButton>("QrmemoFrame").Hint(), "Frame around this control");
  EXPECT_EQ(On<TFolPanel>("edQrDbRichText").Hint(), "RichText from a database");
  EXPECT_EQ(beeps_, 0) << "every glyph was found";
}

}  // namespace
}  // namespace folian::test
