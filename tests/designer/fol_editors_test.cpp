// The control editor window on a small label panel: the apply loop with
// blocked controls, data-field changes and cancelled dialogs, panels that
// start no apply while they are filled, the change-code table, and the
// window's temporary file.
#include "designer/panels/fol_editors.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "designer/base/control_tags.h"
#include "designer/base/palette_registry.h"
#include "designer/panels/change_codes.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/fol_panel.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/report.h"
#include "engine/printables/label.h"
#include "engine/printables/shape.h"
#include "engine/printables/table_printables.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/rtl/exceptions.h"
#include "tests/designer/designer_base_fixture.h"

namespace folian::test {
namespace {

using Kind = TEditorControlKind;

// The test panel: a caption, a bold switch, a field list that writes the
// caption as a data field would, both colour buttons and a frame button.
constexpr TEditorControlRow kLabelPanel[] = {
    {"edQRLabel", "QrLabelCaption", Kind::Edit, 0, 32154, 7, nullptr},
    {"edQRLabel", "QrLabelBold", Kind::Switch, 0, 32154, 13, "FOL_FONTB"},
    {"edQRLabel", "QrLabelField", Kind::DropDown, 0, 32154, 2, nullptr},
    {"edQRLabel", "QrLabelFontColor", Kind::TextColor, 0, 32154, 24, "FOL_FONTCOLOR"},
    {"edQRLabel", "QrLabelColor", Kind::BackColor, 0, 32154, 26, "FOL_COLOR"},
    {"edQRLabel", "QrLabelFrame", Kind::Frame, 0, 32154, 9, "FOL_FRAME"},
    {"edOther", "OtherCaption", Kind::Edit, 0, 32154, 7, nullptr},
};

class FolEditorsTest : public DesignerBaseTest {
 protected:
  void SetUp() override {
    DesignerBaseTest::SetUp();
    MainForm();
    form_ = NewDesignForm("Report1");
    editors_ = CreateUnique<TfrmFolEditors>(nullptr);
    // The panel gets two callbacks: one fills its controls from a component, the other writes a
    // change to a component. Both cast without a check, so they rely on the panel passing them
    // labels only.
    panel_ = editors_->AddPanel({"edQRLabel", TQRLabel::StaticClass(), 32154, "QrLabelCaption",
                                 [this](TComponent& c) { Read(static_cast<TQRLabel&>(c)); },
                                 [this](TComponent& c) { Write(static_cast<TQRLabel&>(c)); }},
                                kLabelPanel);
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp: the selection, then the editor window, then the
    // base fixture.
    form_->Selection().Clear();
    editors_.reset();
    DesignerBaseTest::TearDown();
  }

  // Setting the edit's text fires its change event, so the panel must hold back applying while
  // this runs. The start colours are what the colour dialogs will offer, and the frame goes into
  // the window's work copy.
  void Read(TQRLabel& label) {
    Caption().SetText(label.Caption());
    Bold().SetDown(label.Font()->Style().Contains(fsBold));
    editors_->TextColorStart = label.Font()->Color();
    editors_->BackColorStart = label.Color();
    editors_->FrameToWork(*label.Frame());
  }
  // Writes the one property that ChangeCode names, with the codes from kLabelPanel. A click on
  // bold arrives as 13 and touches the font style only, so captions and colours that differ
  // between the selected labels survive.
  void Write(TQRLabel& label) {
    switch (editors_->ChangeCode) {
      case 2: label.SetCaption(Field().GetText()); break;
      case 7: label.SetCaption(Caption().GetText()); break;
      case 9: editors_->WorkToFrame(*label.Frame()); break;
      case 13: {
        // Starts from this label's own style, so its other style flags are kept when bold is
        // switched.
        TFontStyles style = label.Font()->Style();
        if (Bold().Down())
          style.Include(fsBold);
        else
          style.Exclude(fsBold);
        label.Font()->SetStyle(style);
        break;
      }
      case 24: label.Font()->SetColor(editors_->WorkColor); break;
      case 26: label.SetColor(editors_->WorkColor); break;
      default: break;
    }
  }

  // The order of calls matters: the first label added is the first selected, which is the one the
  // panel reads. The tag carries the blocking bits.
  TQRLabel* AddLabel(const std::string& caption, Integer tag = 0) {
    auto* label = Create<TQRLabel>(form_);
    label->SetParent(form_->Report());
    label->SetCaption(caption);
    label->SetTag(tag);
    form_->Selection().Add(label);
    return label;
  }
  template <typename T>
  T& On(const std::string& name) {
    return *LayoutControl<T>(*editors_, name);
  }
  TEdit& Caption() { return On<TEdit>("QrLabelCaption"); }
  TFolButton& Bold() { return On<TFolButton>("QrLabelBold"); }
  TDropDown& Field() { return On<TDropDown>("QrLabelField"); }

  TTestDesignForm* form_ = nullptr;
  TObjectPtr<TfrmFolEditors> editors_;
  TFolPanel* panel_ = nullptr;
};

TEST_F(FolEditorsTest, ThePanelEditsItsClassAndFillingItStartsNoApply) {
  EXPECT_EQ(PaletteRegistry().GetClassEditPanel("TQRLabel"), panel_);
  EXPECT_EQ(panel_->ActiveControl(), &Caption());
  EXPECT_THROW(editors_->AddPanel({"QRLabel", TQRLabel::StaticClass(), 0, "", nullptr, nullptr}, {}), EComponentError);
  TQRLabel* first = AddLabel("First");
  TQRLabel* second = AddLabel("Second");
  // Read from the first label, so the edit shows "First". Had filling the edit started an apply,
  // the second label would have taken that caption too.
  panel_->Init();  // the caption edit's change fires while it is filled
  EXPECT_EQ(Caption().GetText(), "First");
  EXPECT_EQ(second->Caption(), "Second");
  EXPECT_EQ(form_->setModifiedCalls, 0);
  EXPECT_EQ(first->Caption(), "First");
}

TEST_F(FolEditorsTest, ABlockedControlIsSkippedAndThePanelIsReadAgainFromTheFirst) {
  TQRLabel* blocked = AddLabel("Blocked", kTagCannotEdit | kTagCannotMove);
  TQRLabel* open = AddLabel("Open");
  panel_->Init();
  // Setting the text starts the apply at once. The blocked label is skipped and the open one
  // written; then the panel is read again from the first label, so the edit falls back from
  // "Typed" to "Blocked". The whole pass marks the design modified once.
  Caption().SetText("Typed");
  EXPECT_EQ(blocked->Caption(), "Blocked");
  EXPECT_EQ(open->Caption(), "Typed");
  EXPECT_EQ(Caption().GetText(), "Blocked");
  EXPECT_EQ(form_->setModifiedCalls, 1);
  EXPECT_EQ(editors_->ChangeCode, kChangeReread);
}

TEST_F(FolEditorsTest, AMixedSelectionIsEditedClassByClass) {
  TQRLabel* label = AddLabel("Label");
  auto* shape = Create<TQRShape>(form_);
  shape->SetParent(form_->Report());
  form_->Selection().Add(shape);
  panel_->Init();
  // Click does not toggle the button here, and the writer looks at Down(), so the state has to be
  // set beforehand.
  Bold().SetDown(true);  // the user's click puts it down first
  Bold().Click();
  EXPECT_TRUE(label->Font()->Style().Contains(fsBold));
  // The shape is in the same selection but has another class, so the label panel's writer must not
  // reach it.
  EXPECT_FALSE(shape->Font()->Style().Contains(fsBold));
}

TEST_F(FolEditorsTest, ADataFieldChangeReachesTheFirstSelectedControlOnly) {
  TQRLabel* first = AddLabel("First");
  TQRLabel* second = AddLabel("Second");
  // The field list produces code 2, which stops after the first selected control, where the
  // caption's code 7 would go on to the second.
  Field().SetText("Name");
  EXPECT_EQ(first->Caption(), "Name");
  EXPECT_EQ(second->Caption(), "Second");

  // Blocking the first label does not pass the change on to the second. The design is marked
  // modified all the same, hence two calls in the end.
  first->SetTag(kTagCannotEdit);  // not even the first when it is blocked
  Field().SetText("Id");
  EXPECT_EQ(first->Caption(), "Name");
  EXPECT_EQ(second->Caption(), "Second");
  EXPECT_EQ(form_->setModifiedCalls, 2);
}

struct DialogCase {
  const char* button;
};

// Adds the parameter to the fixture, so the ordinary tests above do not run once per button.
class FolEditorsDialogTest : public FolEditorsTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(FolEditorsDialogTest, ACancelledDialogChangesNothingButMarksTheDesignModified) {
  TQRLabel* label = AddLabel("Label");
  label->SetColor(clYellow);
  label->Font()->SetColor(clNavy);
  label->Frame()->SetDraw(TQRFrame::kLeft, true);
  panel_->Init();
  int dialogs = 0;
  // The hook lasts as long as this object, so it needs a name; an unnamed temporary would be gone
  // before the click.
  const TDialogHookScope cancel([&](TObject&) {
    ++dialogs;
    return mrCancel;
  });
  On<TFolButton>(GetParam().button).Click();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(label->Color(), clYellow);
  EXPECT_EQ(label->Font()->Color(), clNavy);
  EXPECT_TRUE(label->Frame()->DrawLeft());
  EXPECT_FALSE(label->Frame()->DrawTop());
  // The mark is set although nothing was written, so it cannot be taken as proof of a changed
  // value.
  EXPECT_EQ(form_->setModifiedCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, FolEditorsDialogTest,
                         ::testing::Values(DialogCase{"QrLabelFontColor"}, DialogCase{"QrLabelColor"},
                                           DialogCase{"QrLabelFrame"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(FolEditorsTest, TheColourButtonsStartFromWhatInitReadAndWriteTheirOwnColour) {
  TQRLabel* first = AddLabel("First");
  TQRLabel* second = AddLabel("Second");
  first->SetColor(clYellow);
  first->Font()->SetColor(clNavy);
  panel_->Init();
  // A value neither label was given, so a dialog that never opened would fail the comparison
  // below.
  TColor offered = clNone;
  const TDialogHookScope choose([&](TObject& dialog) {
    // The cast to a reference throws if a dialog of another kind comes up.
    auto& colors = dynamic_cast<TColorDialog&>(dialog);
    offered = colors.Color();
    colors.SetColor(clRed);
    return mrOk;
  });
  On<TFolButton>("QrLabelFontColor").Click();
  EXPECT_EQ(offered, clNavy);
  EXPECT_EQ(first->Font()->Color(), clRed);
  EXPECT_EQ(second->Font()->Color(), clRed);
  EXPECT_EQ(first->Color(), clYellow);

  On<TFolButton>("QrLabelColor").Click();
  // The background button offers the yellow that Init read from the first label, not the red just
  // chosen for the text: the two start colours are kept apart. Both selected labels receive each
  // choice.
  EXPECT_EQ(offered, clYellow);
  EXPECT_EQ(second->Color(), clRed);
  EXPECT_EQ(second->Font()->Color(), clRed);
}

TEST_F(FolEditorsTest, AHeaderGoesThroughTheWorkCopiesWithItsLinesButNotItsFrameStyle) {
  auto* from = Create<TQrHeader>(form_);
  auto* to = Create<TQrHeader>(form_);
  from->Frame()->SetDraw(TQRFrame::kRight, true);
  from->Frame()->SetWidth(3);
  from->Frame()->SetColor(clRed);
  from->Frame()->SetStyle(psDash);
  from->SetLineHorz(true);
  from->SetLineVert(false);
  // Set to the opposite of the source, so the false expected below can only come from the copy.
  to->SetLineVert(true);
  editors_->HeaderToWork(*from);
  editors_->WorkToHeader(*to);
  EXPECT_TRUE(to->Frame()->DrawRight());
  EXPECT_FALSE(to->Frame()->DrawTop());
  EXPECT_EQ(to->Frame()->Width(), 3);
  EXPECT_EQ(to->Frame()->Color(), clRed);
  // The source is dashed, but the work copies carry only its lines, width and colour, so the
  // target keeps its solid style.
  EXPECT_EQ(to->Frame()->Style(), psSolid);
  EXPECT_TRUE(to->LineHorz());
  EXPECT_FALSE(to->LineVert());
}

TEST_F(FolEditorsTest, TheChangeCodeTableNamesEveryCodeAndTheFiveUnusedOnesAsProducedByNoControl) {
  const std::set<int> unused = {3, 25, 41, 51, 52};
  int expected = 0;
  for (const TChangeCodeRow& row : ChangeCodeTable()) {
    // The rows must run from 0 without gaps or repeats, so a code is also its index in the table.
    // The lookup by row.code further down depends on that.
    EXPECT_EQ(row.code, expected++);
    EXPECT_EQ(row.producedBy == nullptr, unused.contains(row.code)) << int(row.code);
  }
  EXPECT_EQ(expected, kLastChangeCode + 1);
  for (const TEditorControlRow& row : kLabelPanel) {
    // Stops before a code beyond the table is used as an index.
    ASSERT_LE(row.code, kLastChangeCode) << row.control;
    EXPECT_NE(ChangeCodeTable()[row.code].producedBy, nullptr) << row.control;
  }
}

TEST_F(FolEditorsTest, TheTemporaryFileIsPrivateAndGoesWithTheWindow) {
  // Copied into a string of its own, because the name is still needed after the window is gone.
  const std::string name = editors_->TempFileName();
  EXPECT_EQ(std::filesystem::path(name).filename().string().substr(0, 3), "FOL");
  // The word struct is required, since a function of the same name hides the type.
  struct stat status {};
  ASSERT_EQ(stat(name.c_str(), &status), 0);
  // The mask drops the file type bits; what remains must be read and write for the owner and
  // nothing for anyone else.
  EXPECT_EQ(status.st_mode & 0777, 0600);
  EXPECT_EQ(status.st_size, 0);
  editors_.reset();
  EXPECT_FALSE(std::filesystem::exists(name));
}

}  // namespace
}  // namespace folian::test
