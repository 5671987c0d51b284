// The text panels' controls: each control's change code reaches every
// selected control of the panel's class that is not blocked; Init shows the
// first selected control; font sizes typed in any form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/base/control_tags.h"
#include "designer/panels/frame_picker.h"
#include "designer/panels/text_panel_rows.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/fol_panel.h"
#include "engine/printables/db_text.h"
#include "engine/printables/expr_text.h"
#include "engine/printables/label.h"
#include "engine/printables/repeat_db_text.h"
#include "engine/printables/sys_data.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/speed_button.h"
#include "platform/rtl/convert.h"
#include "tests/designer/text_panels_fixture.h"
#include "tests/support/param_names.h"

namespace folian::test {
namespace {

// The control of `panel` whose row has that change code, from the panels' table.
std::string ControlFor(const std::string& panel, Byte code) {
  for (const TEditorControlRow& row : TextPanelRows()) {
    if (row.panel == panel && row.code == code) return row.control;
  }
  // Empty stands for a panel without such a control; HasSwitch and the change test both check for
  // it before looking the control up.
  return "";
}

struct PanelCase {
  const char* label;
  const char* panel;
  // A selected control of the panel's class, and one of another class.
  TQRCustomLabel* (*add)(TextPanelsTest& test, Integer tag);
  TQRCustomLabel* (*addOther)(TextPanelsTest& test, Integer tag);
};

// A user's change on one control, the property it writes (as text) and
// the text that property must read after, and the state every selected
// control starts from.
struct ChangeCase {
  const char* label;
  Byte code;
  void (*act)(TControl& control);
  std::string (*value)(const TQRCustomLabel& control);
  const char* after;
  // Null where a new control already reads something other than after. The step runs on every
  // control before Init, the blocked one included.
  void (*prepare)(TQRCustomLabel& control) = nullptr;
  const char* panel = nullptr;  // null: every panel
};

void Toggle(TControl& control) {
  auto& button = dynamic_cast<TFolButton&>(control);
  button.SetDown(!button.Down());  // the user's click moves it first
  button.Click();
}
// Sets the button down instead of flipping it, since a choice button that is already down cannot
// be raised.
void Press(TControl& control) {
  dynamic_cast<TFolButton&>(control).SetDown(true);
  control.Click();
}
// Typing goes into the edit field, of a drop-down too.
template <const char* Text>
void Type(TControl& control) {
  auto* dropDown = ObjectAs<TDropDown>(&control);
  (dropDown != nullptr ? *dropDown->Edit() : control).SetText(Text);
}
void ChooseRed(TControl& control) {
  // The scope has to be alive while Click opens the colour dialog; the hook then sets the colour
  // and returns mrOk in the user's place.
  const TDialogHookScope choose([](TObject& dialog) {
    dynamic_cast<TColorDialog&>(dialog).SetColor(clRed);
    return mrOk;
  });
  control.Click();
}
void AddRightSide(TControl& control) {
  const TDialogHookScope pick([](TObject& dialog) {
    auto& picker = dynamic_cast<TfrmFrame&>(dialog);
    LayoutControl<TSpeedButton>(picker, "Frame5")->Click();
    // Passes on the result the picker holds after the click instead of a fixed mrOk, so the change
    // goes through only if that button accepts the dialog.
    return picker.ModalResult();
  });
  control.Click();
}

std::string Flag(bool value) { return value ? "on" : "off"; }
// Gives each style a fixed place, with a dash where it is off: bold, italic and strikeout read
// BI-S.
std::string Styles(const TQRCustomLabel& c) {
  std::string styles;
  // The style's enum value picks its letter from BIUS, so the letters must stay in the order of
  // TFontStyle.
  for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
    styles += c.Font()->Style().Contains(style) ? "BIUS"[static_cast<int>(style)] : '-';
  return styles;
}
// Four digits for the sides, then width and colour, so a change to one part shows if it disturbs
// another.
std::string Frame(const TQRCustomLabel& c) {
  std::string sides;
  // Relies on the sides being numbered without gaps from kTop to kRight.
  for (int side = TQRFrame::kTop; side <= TQRFrame::kRight; ++side) sides += c.Frame()->GetDraw(side) ? "1" : "0";
  return sides + " " + IntToStr(c.Frame()->Width()) + " " + IntToStr(c.Frame()->Color());
}

// Named arrays, because Type takes its text as a template argument and a string literal cannot be
// one.
constexpr char kFontName[] = "Folian Serif";
constexpr char kFontSize[] = "  14pt";
constexpr char kCaption[] = "Typed";
constexpr char kMask[] = "#,##0.00";
constexpr char kTrailer[] = "Page ";
constexpr char kPageNumber[] = "qrsPageNumber";
constexpr char kExpression[] = "Table1.id + 1";
constexpr char kSubDetail[] = "SubDetail2";

std::string AlignmentOf(const TQRCustomLabel& c) { return TEnumTraits<TAlignment>::Info().NameOf(c.Alignment()); }
template <typename T>
const T& As(const TQRCustomLabel& c) {
  // Throws std::bad_cast for another class, so a row that uses As has to name the panel of that
  // class.
  return dynamic_cast<const T&>(c);
}

// Each after must differ from the state the control starts in, or the test stops at its ASSERT_NE.
// The style rows start with other styles set, to show that they survive: Italic goes from ---S to
// -I-S. Underline goes from B-U- to B---, which covers switching off.
const ChangeCase kChangeCases[] = {
    {"ParentFont", 11, Toggle, [](const TQRCustomLabel& c) { return Flag(c.ParentFont()); }, "off"},
    {"Italic", 12, Toggle, Styles, "-I-S", [](TQRCustomLabel& c) { c.Font()->SetStyle({fsStrikeOut}); }},
    {"Bold", 13, Toggle, Styles, "BI-S", [](TQRCustomLabel& c) { c.Font()->SetStyle({fsStrikeOut, fsItalic}); }},
    {"Underline", 14, Toggle, Styles, "B---", [](TQRCustomLabel& c) { c.Font()->SetStyle({fsBold, fsUnderline}); }},
    {"AlignLeft", 15, Press, AlignmentOf, "taLeftJustify", [](TQRCustomLabel& c) { c.SetAlignment(taCenter); }},
    {"AlignCentre", 16, Press, AlignmentOf, "taCenter", [](TQRCustomLabel& c) { c.SetAlignment(taRightJustify); }},
    {"AlignRight", 17, Press, AlignmentOf, "taRightJustify"},
    {"Transparent", 18, Toggle, [](const TQRCustomLabel& c) { return Flag(c.Transparent()); }, "on"},
    {"AutoSize", 19, Toggle, [](const TQRCustomLabel& c) { return Flag(c.AutoSize()); }, "off"},
    {"AutoStretch", 20, Toggle, [](const TQRCustomLabel& c) { return Flag(c.AutoStretch()); }, "on"},
    {"FontName", 21, Type<kFontName>, [](const TQRCustomLabel& c) { return c.Font()->Name(); }, kFontName},
    // From a size the list does not hold: the typed text stays in the field.
    {"FontSize", 22, Type<kFontSize>, [](const TQRCustomLabel& c) { return IntToStr(c.Font()->Size()); }, "14",
     [](TQRCustomLabel& c) { c.Font()->SetSize(13); }},
    {"TextColour", 24, ChooseRed, [](const TQRCustomLabel& c) { return IntToStr(c.Font()->Color()); }, "255"},
    {"BackgroundColour", 26, ChooseRed, [](const TQRCustomLabel& c) { return IntToStr(c.Color()); }, "255"},
    {"Frame", 9, AddRightSide, Frame, "0011 2 16711680",
     [](TQRCustomLabel& c) {
       // Starts at 0010 with width 2 and blue, 16711680; the picker adds the right side, giving
       // 0011 with the rest unchanged.
       c.Frame()->SetDraw(TQRFrame::kLeft, true);
       c.Frame()->SetWidth(2);
       c.Frame()->SetColor(clBlue);
     }},
    {"AlignToBand", 34, Toggle, [](const TQRCustomLabel& c) { return Flag(c.AlignToBand()); }, "on"},
    {"Caption", 7, Type<kCaption>, [](const TQRCustomLabel& c) { return As<TQRLabel>(c).Caption(); }, kCaption,
     nullptr, "edQrLabel"},
    {"Mask", 59, Type<kMask>, [](const TQRCustomLabel& c) { return As<TQRDBText>(c).Mask(); }, kMask, nullptr,
     "edQrDbText"},
    {"Trailer", 8, Type<kTrailer>, [](const TQRCustomLabel& c) { return As<TQRSysData>(c).Prefix(); }, kTrailer,
     nullptr, "edQrSysData"},
    {"Data", 35, Type<kPageNumber>,
     [](const TQRCustomLabel& c) { return TEnumTraits<TQRSysDataType>::Info().NameOf(As<TQRSysData>(c).Data()); },
     kPageNumber, nullptr, "edQrSysData"},
    {"Expression", 58, Type<kExpression>, [](const TQRCustomLabel& c) { return As<TQRExpr>(c).Expression(); },
     kExpression, nullptr, "edQrExpr"},
    {"Mask", 59, Type<kMask>, [](const TQRCustomLabel& c) { return As<TQRExpr>(c).Mask(); }, kMask, nullptr,
     "edQrExpr"},
    {"WordWrap", 60, Toggle, [](const TQRCustomLabel& c) { return Flag(c.WordWrap()); }, "off", nullptr, "edQrExpr"},
    {"ResetAfterPrint", 61, Toggle, [](const TQRCustomLabel& c) { return Flag(As<TQRExpr>(c).ResetAfterPrint()); },
     "on", nullptr, "edQrExpr"},
    {"Master", 57, Type<kSubDetail>,
     [](const TQRCustomLabel& c) {
       // An expression may have no master, so a null one is read as none and not followed.
       const TComponent* master = As<TQRExpr>(c).Master();
       return master != nullptr ? master->Name() : std::string("none");
     },
     kSubDetail, nullptr, "edQrExpr"},
};

// Wraps the fixture's Add in a plain function, so the table can hold one pointer type for
// different classes; Add has to be public for this.
template <typename T>
TQRCustomLabel* AddOf(TextPanelsTest& test, Integer tag) {
  return test.Add<T>(tag);
}

// addOther must name a class the panel does not serve, which is why the label's row uses
// TQRSysData where the others use TQRLabel.
const PanelCase kPanels[] = {
    {"Label", "edQrLabel", AddOf<TQRLabel>, AddOf<TQRSysData>},
    {"DbText", "edQrDbText", AddOf<TQRDBText>, AddOf<TQRLabel>},
    {"FolDbText", "edQrDbText", AddOf<TFolQrDbText>, AddOf<TQRLabel>},
    {"SysData", "edQrSysData", AddOf<TQRSysData>, AddOf<TQRLabel>},
    {"Expr", "edQrExpr", AddOf<TQRExpr>, AddOf<TQRLabel>},
};

struct ChangeRow {
  PanelCase panel;
  ChangeCase change;
  // Serves as the test's name, so it must be unique: Mask occurs twice in the table, but the panel
  // filter yields DbText_Mask, FolDbText_Mask and Expr_Mask once each.
  std::string name;
};

// Pairs panels with changes and drops those a panel has no control for. Label gets the 16 changes
// without a panel plus Caption, 17 in all; SysData loses AutoStretch and adds Trailer and Data,
// also 17.
std::vector<ChangeRow> ChangeRows() {
  std::vector<ChangeRow> rows;
  for (const PanelCase& panel : kPanels) {
    for (const ChangeCase& change : kChangeCases) {
      if (change.panel != nullptr && std::string(change.panel) != panel.panel) continue;
      if (change.code == 20 && std::string(panel.panel) == "edQrSysData") continue;  // no auto stretch there
      rows.push_back({panel, change, std::string(panel.label) + "_" + change.label});
    }
  }
  return rows;
}

class TextPanelChangeTest : public TextPanelsTest, public ::testing::WithParamInterface<ChangeRow> {};

// The blocked control and, where there is one, the control of another class stand between first
// and third, so a loop that stopped at either instead of passing over it would miss third.
TEST_P(TextPanelChangeTest, TheChangeReachesEverySelectedControlOfTheClassThatIsNotBlocked) {
  const ChangeRow& row = GetParam();
  TQRCustomLabel* first = row.panel.add(*this, 0);
  TQRCustomLabel* blocked = row.panel.add(*this, kTagCannotEdit);
  // The block's properties are on every text control; the panel's own only on its class.
  TQRCustomLabel* other = row.change.panel == nullptr ? row.panel.addOther(*this, 0) : nullptr;
  TQRCustomLabel* third = row.panel.add(*this, 0);
  // Runs before Init, so the panel shows the prepared state and a toggle flips from it.
  for (TQRCustomLabel* control : {first, blocked, other, third}) {
    if (row.change.prepare != nullptr && control != nullptr) row.change.prepare(*control);
  }
  Panel(row.panel.panel).Init();
  const std::string before = row.change.value(*blocked);
  const std::string otherBefore = other != nullptr ? row.change.value(*other) : "";
  const std::string control = ControlFor(row.panel.panel, row.change.code);
  ASSERT_FALSE(control.empty()) << "the panel has a control of code " << int(row.change.code);
  // Without this, a change that does nothing would pass when the controls already read after.
  ASSERT_NE(before, row.change.after) << "the change must show";
  row.change.act(On<TControl>(control));
  EXPECT_EQ(row.change.value(*first), row.change.after);
  EXPECT_EQ(row.change.value(*third), row.change.after);
  EXPECT_EQ(row.change.value(*blocked), before) << "a blocked control is skipped";
  if (other != nullptr) {
    EXPECT_EQ(row.change.value(*other), otherBefore) << "a control of another class is left";
  }
  // One mark for the whole selection, not one per control.
  EXPECT_EQ(form_->setModifiedCalls, 1);
  EXPECT_EQ(editors_->ChangeCode, 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, TextPanelChangeTest, ::testing::ValuesIn(ChangeRows()),
                         [](const ::testing::TestParamInfo<ChangeRow>& info) { return info.param.name; });

class TextPanelInitTest : public TextPanelsTest, public ::testing::WithParamInterface<PanelCase> {
 protected:
  TFolButton& Switch(Byte code) const { return On<TFolButton>(ControlFor(GetParam().panel, code)); }
  // Switch and TextOf expect the panel to have the control. AutoStretch, code 20, is missing on
  // the system-data panel, so a test asks here first.
  bool HasSwitch(Byte code) const { return !ControlFor(GetParam().panel, code).empty(); }
  std::string TextOf(Byte code) const { return On<TControl>(ControlFor(GetParam().panel, code)).GetText(); }
};

TEST_P(TextPanelInitTest, InitShowsTheFirstSelectedControlOfTheClass) {
  const PanelCase& p = GetParam();
  p.addOther(*this, 0)->Font()->SetSize(30);  // not of the class: passed over
  TQRCustomLabel* first = p.add(*this, 0);
  TQRCustomLabel* second = p.add(*this, 0);
  first->Font()->SetName("Folian Mono");
  first->Font()->SetSize(13);
  first->Font()->SetStyle({fsBold, fsUnderline});
  first->Font()->SetColor(clBlue);
  first->SetColor(clWhite);
  first->SetAlignment(taRightJustify);
  first->SetTransparent(true);
  first->SetAutoSize(false);
  first->SetAutoStretch(true);
  first->SetAlignToBand(true);
  first->Frame()->SetDraw(TQRFrame::kLeft, true);
  first->Frame()->SetWidth(3);
  // second differs in size and keeps its other defaults, so the later refill has to raise buttons
  // and not only press them.
  second->Font()->SetSize(20);
  Panel(p.panel).Init();
  EXPECT_EQ(TextOf(21), "Folian Mono");
  EXPECT_EQ(TextOf(22), "13");
  EXPECT_EQ(Switch(11).Down(), first->ParentFont());
  EXPECT_TRUE(Switch(13).Down());
  EXPECT_FALSE(Switch(12).Down());
  EXPECT_TRUE(Switch(14).Down());
  EXPECT_FALSE(Switch(15).Down());
  EXPECT_FALSE(Switch(16).Down());
  EXPECT_TRUE(Switch(17).Down());
  EXPECT_TRUE(Switch(18).Down());
  EXPECT_FALSE(Switch(19).Down());
  if (HasSwitch(20)) {
    EXPECT_TRUE(Switch(20).Down());
  }
  EXPECT_TRUE(Switch(34).Down());
  EXPECT_EQ(editors_->TextColorStart, clBlue) << "the text-colour dialog starts from it";
  EXPECT_EQ(editors_->BackColorStart, clWhite) << "the background dialog starts from it";
  EXPECT_TRUE(editors_->WorkFrame().DrawLeft());
  EXPECT_EQ(editors_->WorkFrame().Width(), 3);
  EXPECT_EQ(form_->setModifiedCalls, 0) << "filling the panel changes nothing";

  // The same two controls in reverse order: the panel now has to follow second and drop what it
  // showed for first, the frame's left side included.
  form_->Selection().Clear();
  form_->Selection().Add(second);
  form_->Selection().Add(first);
  Panel(p.panel).Init();
  EXPECT_EQ(TextOf(22), "20");
  EXPECT_FALSE(Switch(13).Down());
  EXPECT_TRUE(Switch(15).Down());
  EXPECT_FALSE(Switch(17).Down()) << "the choices share one group";
  EXPECT_FALSE(editors_->WorkFrame().DrawLeft());
  // Both are selected, so a refill that was applied as a change would have written 20 here.
  EXPECT_EQ(first->Font()->Size(), 13);
}

TEST_P(TextPanelInitTest, WithoutAControlOfTheClassThePanelKeepsItsContents) {
  GetParam().add(*this, 0)->Font()->SetSize(17);
  Panel(GetParam().panel).Init();
  // The panel still shows 17 from the first Init. With only a control of another class selected,
  // neither its 30 nor an empty field may appear.
  form_->Selection().Clear();
  GetParam().addOther(*this, 0)->Font()->SetSize(30);
  Panel(GetParam().panel).Init();
  EXPECT_EQ(TextOf(22), "17");
}

INSTANTIATE_TEST_SUITE_P(Panels, TextPanelInitTest, ::testing::ValuesIn(kPanels), RowNamedBy<&PanelCase::label>());

struct FontSizeCase {
  const char* label;
  const char* text;
  Integer size;
};

class TextPanelFontSizeTest : public TextPanelsTest, public ::testing::WithParamInterface<FontSizeCase> {};

// Blanks in front are skipped and reading stops at the first character that is no digit; without
// digits the size becomes 0, and no beep reports it.
TEST_P(TextPanelFontSizeTest, TheSizeIsTheNumberTheTextStartsWith) {
  TQRLabel* label = Add<TQRLabel>();
  label->Font()->SetSize(13);  // no size of the list: the typed text stays in the field
  // Init fills the field with 13, so even the empty text is a change.
  Panel("edQrLabel").Init();
  On<TDropDown>("QrLabelFontSize").Edit()->SetText(GetParam().text);
  EXPECT_EQ(label->Font()->Size(), GetParam().size);
  EXPECT_EQ(beeps_, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextPanelFontSizeTest,
    ::testing::Values(FontSizeCase{"DigitsThenLetters", "12abc", 12}, FontSizeCase{"BlanksFirst", "   16", 16},
                      FontSizeCase{"NoDigitsGivesZero", "big", 0}, FontSizeCase{"EmptyGivesZero", "", 0}),
    RowNamedBy<&FontSizeCase::label>());

}  // namespace
}  // namespace folian::test
