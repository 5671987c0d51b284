// The four band panels: what Init shows, what each common control writes
// into an open band and not into a locked one, and the panels' own work:
// the band-type list, the child band's parents, has child with its chain
// repair, the sub-detail's master, dataset, header and footer bands, and
// the group's master, footer band and expression.
#include "designer/panels/band_panels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "designer/base/control_tags.h"
#include "designer/base/palette_registry.h"
#include "designer/panels/band_panel_common.h"
#include "designer/panels/change_codes.h"
#include "designer/panels/expr_builder.h"
#include "designer/panels/frame_picker.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "engine/model/band.h"
#include "engine/model/child_band.h"
#include "engine/model/group.h"
#include "engine/model/sub_detail.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/edits.h"
#include "platform/controls/messages.h"
#include "platform/controls/speed_button.h"
#include "platform/db/table.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/scope_guard.h"
#include "tests/designer/band_panels_fixture.h"
#include "tests/support/param_names.h"

namespace folian::test {
namespace {

// Drives the four band panels through one pattern: make a band on the report, select it so that
// its panel reads it, operate a control by name, then compare the band, the control and the count
// of modifications. What the panels share is tested from tables of panel kinds and write cases,
// multiplied by the test parameters; what belongs to one panel has tests of its own. Control names
// are put together from a panel prefix and a property name, so the tables work only while the
// panels keep to that naming.
enum class BandClass { Band, ChildBand, SubDetail, Group };

struct PanelKind {
  const char* name;
  BandClass made;
  // Starts the name of each control on the panel: "QrBand" and "FontName" give "QrBandFontName".
  // With "ed" in front it names the panel itself, "edQrBand".
  const char* prefix;
  // False for the sub-detail, whose panel is not asked for a HasChild button.
  bool hasChildSwitch;
};

// HasChildTest picks its rows from this table by position, so a row added or moved here changes
// which panels it covers.
constexpr PanelKind kPanelKinds[] = {
    {"Band", BandClass::Band, "QrBand", true},
    {"ChildBand", BandClass::ChildBand, "QrChildBand", true},
    {"SubDetail", BandClass::SubDetail, "QrSubDetail", false},
    {"Group", BandClass::Group, "QrGroup", true},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const PanelKind& kind, std::ostream* out) { *out << kind.name; }

class BandPanelTest : public BandPanelsTest {
 protected:
  TQRCustomBand* MakeBand(BandClass made, const std::string& name) {
    switch (made) {
      case BandClass::Band: return Make<TQRBand>(name);
      case BandClass::ChildBand: return Make<TQRChildBand>(name);
      case BandClass::SubDetail: return Make<TQRSubDetail>(name);
      case BandClass::Group: return Make<TQRGroup>(name);
    }
    // Reached only with a value outside the enumeration, as each of the four cases returns.
    return nullptr;
  }
  TQRChildBand* ChildOf(TQRCustomBand* parent, const std::string& name) {
    // Make puts the child on the report like any other band. Only ParentBand ties it to its
    // parent, so a chain is built by passing the previous child as the next parent.
    auto* child = Make<TQRChildBand>(name);
    child->SetParentBand(parent);
    return child;
  }
  TDropDown& List(const std::string& name) { return On<TDropDown>(name); }
  // The user picks the entry from the open list, or types into the list.
  static void Choose(TDropDown& list, const std::string& entry) {
    // Stops Choose before an index of -1 is set, which would clear the choice instead of making
    // one. The assertion leaves this helper only; the test itself runs on.
    ASSERT_GE(list.Items()->IndexOf(entry), 0) << entry;
    list.SetItemIndex(list.Items()->IndexOf(entry));
  }
  // Writes to the edit part, so the list has to match the text to an entry by itself, unlike
  // Choose, which sets the index.
  static void Type(TDropDown& list, const std::string& text) { list.Edit()->SetText(text); }
  static std::string Entries(const TDropDown& list) {
    std::string entries;
    // The entries are joined unchanged, so order, spelling and trailing blanks all count in a
    // comparison. An empty list gives an empty string.
    for (int i = 0; i < list.Items()->Count(); ++i) entries += (i == 0 ? "" : "|") + list.Items()->Strings(i);
    return entries;
  }
  // The user picks the dialog's OK with the frame picker's all-sides
  // button or the colour red.
  void AnswerFrameAllSides() {
    Answer([](TObject& dialog) {
      auto& picker = dynamic_cast<TfrmFrame&>(dialog);
      LayoutControl<TSpeedButton>(picker, "Frame1")->Click();
      // The click on the frame button has already set the result, so the hook returns that and
      // needs no click on OK.
      return picker.ModalResult();
    });
  }
  void AnswerRed() {
    Answer([](TObject& dialog) {
      // clRed is 255 as a number, the text the Color row expects.
      dynamic_cast<TColorDialog&>(dialog).SetColor(clRed);
      return mrOk;
    });
  }
};

// The parameter is added in a derived class because BandPanelTest also serves plain TEST_F tests,
// which have none.
class BandPanelInitTest : public BandPanelTest, public ::testing::WithParamInterface<PanelKind> {};

TEST_P(BandPanelInitTest, InitShowsTheSelectedBandsValues) {
  const PanelKind& kind = GetParam();
  const std::string prefix = kind.prefix;
  // The values are set before Select, since the panel reads the band at that moment and does not
  // follow later changes made behind its back.
  TQRCustomBand* band = MakeBand(kind.made, "Edited");
  band->SetColor(clYellow);
  band->Frame()->SetDraw(TQRFrame::kLeft, true);
  band->Frame()->SetWidth(3);
  band->SetAlignToBottom(true);
  band->SetForceNewPage(true);
  band->SetParentFont(false);
  band->Font()->SetName("Courier New");
  band->Font()->SetSize(14);
  band->Font()->SetStyle(TFontStyles{fsBold, fsUnderline});
  // A real child band is needed here, as the HasChild switch shows whether one is linked.
  if (kind.hasChildSwitch) ChildOf(band, "Child");
  Select(band);
  EXPECT_EQ(editors_->WorkColor, clYellow);
  EXPECT_EQ(editors_->BackColorStart, clYellow);
  // Left is drawn and top is not, so a panel that sets all sides alike would fail.
  EXPECT_TRUE(editors_->WorkFrame().DrawLeft());
  EXPECT_FALSE(editors_->WorkFrame().DrawTop());
  EXPECT_EQ(editors_->WorkFrame().Width(), 3);
  EXPECT_EQ(List(prefix + "FontName").GetText(), "Courier New");
  EXPECT_EQ(List(prefix + "FontSize").GetText(), "14");
  const std::pair<const char*, bool> switches[] = {
      {"AlignToBottom", true}, {"ForceNewPage", true}, {"ForceNewColumn", false}, {"ParentFont", false},
      {"FontBold", true},      {"FontItalic", false},  {"FontUnderline", true},
  };
  for (const auto& [name, down] : switches) EXPECT_EQ(On<TFolButton>(prefix + name).Down(), down) << name;
  if (kind.hasChildSwitch) {
    EXPECT_TRUE(On<TFolButton>(prefix + "HasChild").Down());
  }
  // Filling the controls fires the same change events as a user's input. A count of 0 shows that
  // none of them was taken for an edit and written back.
  EXPECT_EQ(form_->setModifiedCalls, 0) << "reading starts no apply";
  EXPECT_EQ(Panel("ed" + prefix).ActiveControl()->Owner(), editors_.get());
}

INSTANTIATE_TEST_SUITE_P(Panels, BandPanelInitTest, ::testing::ValuesIn(kPanelKinds), RowNamedBy<&PanelKind::name>());

// Tells the write test how to operate the control: press it, type into it, or click it and answer
// the dialog it opens.
enum class Touch { Switch, Text, Color, Frame };

struct WriteCase {
  const char* name;
  const char* control;  // after the panel's prefix
  Touch touch;
  const char* text;   // typed into a list
  const char* after;  // the band's state after the write; a switch's: its new position
  // Turns the property into text, so switches, names, numbers and frames can all be compared in
  // the same way. The rows use lambdas without captures, which convert to this plain pointer.
  std::string (*state)(const TQRCustomBand& band);
};

void PrintTo(const WriteCase& row, std::ostream* out) { *out << row.name; }

std::string Flag(bool value) { return value ? "1" : "0"; }
std::string Styled(const TQRCustomBand& band, TFontStyle style) { return Flag(band.Font()->Style().Contains(style)); }

const WriteCase kWriteCases[] = {
    {"ParentFont", "ParentFont", Touch::Switch, nullptr, nullptr,
     [](const TQRCustomBand& b) { return Flag(b.ParentFont()); }},
    {"FontName", "FontName", Touch::Text, "Courier New", "Courier New",
     [](const TQRCustomBand& b) { return b.Font()->Name(); }},
    {"FontSizeFromLeadingDigits", "FontSize", Touch::Text, " 14pt", "14",
     [](const TQRCustomBand& b) { return IntToStr(b.Font()->Size()); }},
    {"Bold", "FontBold", Touch::Switch, nullptr, nullptr, [](const TQRCustomBand& b) { return Styled(b, fsBold); }},
    {"Italic", "FontItalic", Touch::Switch, nullptr, nullptr,
     [](const TQRCustomBand& b) { return Styled(b, fsItalic); }},
    {"Underline", "FontUnderline", Touch::Switch, nullptr, nullptr,
     [](const TQRCustomBand& b) { return Styled(b, fsUnderline); }},
    {"ForceNewColumn", "ForceNewColumn", Touch::Switch, nullptr, nullptr,
     [](const TQRCustomBand& b) { return Flag(b.ForceNewColumn()); }},
    {"ForceNewPage", "ForceNewPage", Touch::Switch, nullptr, nullptr,
     [](const TQRCustomBand& b) { return Flag(b.ForceNewPage()); }},
    {"AlignToBottom", "AlignToBottom", Touch::Switch, nullptr, nullptr,
     [](const TQRCustomBand& b) { return Flag(b.AlignToBottom()); }},
    {"Color", "Color", Touch::Color, nullptr, "255", [](const TQRCustomBand& b) { return IntToStr(b.Color()); }},
    {"Frame", "Frame", Touch::Frame, nullptr, "1111",
     [](const TQRCustomBand& b) {
       const TQRFrame& f = *b.Frame();
       // One digit for each side in the order top, bottom, left, right: a frame with only its left
       // side drawn reads "0010", all four sides "1111".
       return Flag(f.DrawTop()) + Flag(f.DrawBottom()) + Flag(f.DrawLeft()) + Flag(f.DrawRight());
     }},
};

class BandPanelWriteTest : public BandPanelTest,
                           public ::testing::WithParamInterface<std::tuple<PanelKind, WriteCase, bool>> {};

TEST_P(BandPanelWriteTest, EachControlWritesItsPropertyIntoAnOpenBandOnly) {
  const auto& [kind, row, locked] = GetParam();
  TQRCustomBand* band = MakeBand(kind.made, "Edited");
  band->Font()->SetSize(13);  // not in the size list, so that a typed size stays in it
  // The lock is set before the panel reads the band, and the same input is then given as for an
  // open band.
  if (locked) band->SetTag(kTagCannotEdit);
  Select(band);
  const std::string control = kind.prefix + std::string(row.control);
  const std::string before = row.state(*band);
  std::string after = row.after == nullptr ? "" : row.after;
  switch (row.touch) {
    case Touch::Switch: {
      // The new position is the opposite of the one shown, so a switch that starts down is tested
      // by releasing it. This is why the switch rows carry no expected value.
      const bool down = !On<TFolButton>(control).Down();
      Press(control, down);
      after = Flag(down);
      break;
    }
    // A single SetText has to lead to a single apply, as the count below demands exactly one.
    case Touch::Text: Type(List(control), row.text); break;
    case Touch::Color:
      AnswerRed();
      On<TFolButton>(control).Click();
      break;
    case Touch::Frame:
      AnswerFrameAllSides();
      On<TFolButton>(control).Click();
      break;
  }
  // If both were equal, a write that never happened would pass for an open band, and a locked band
  // could not be told from an open one.
  ASSERT_NE(before, after) << "the case must change something";
  EXPECT_EQ(row.state(*band), locked ? before : after);
  // Counted for a locked band too: the apply runs and reports a modification, but the band's
  // property stays as it was.
  EXPECT_EQ(form_->setModifiedCalls, 1);
  EXPECT_EQ(editors_->ChangeCode, kChangeReread);
  if (row.touch == Touch::Switch) {
    // For a locked band the switch must fall back: pressed from 0 to 1, it shows 0 again, because
    // the panel is read anew from the unchanged band.
    EXPECT_EQ(Flag(On<TFolButton>(control).Down()), row.state(*band)) << "read again";
  }
}

std::string WriteCaseName(const ::testing::TestParamInfo<std::tuple<PanelKind, WriteCase, bool>>& info) {
  // Gives names such as "Band_Bold_Locked". GoogleTest allows only letters, digits and underscores
  // here and wants each name once, so the row names must stay free of blanks and duplicates.
  const auto& [kind, row, locked] = info.param;
  return std::string(kind.name) + "_" + row.name + (locked ? "_Locked" : "_Open");
}

// Four panels, eleven cases and two lock states make 88 tests. A new row in kWriteCases adds
// eight.
INSTANTIATE_TEST_SUITE_P(Panels, BandPanelWriteTest,
                         ::testing::Combine(::testing::ValuesIn(kPanelKinds), ::testing::ValuesIn(kWriteCases),
                                            ::testing::Bool()),
                         WriteCaseName);

TEST_F(BandPanelTest, ACancelledColourOrFrameDialogChangesNothingButMarksTheDesignModified) {
  auto* group = Make<TQRGroup>("Group1");
  group->SetColor(clAqua);
  Select(group);
  Answer([](TObject&) { return mrCancel; });
  On<TFolButton>("QrGroupColor").Click();
  On<TFolButton>("QrGroupFrame").Click();
  // Proves that both dialogs were really opened; without it the unchanged colour and frame would
  // say nothing about cancelling.
  EXPECT_EQ(dialogs_, 2);
  EXPECT_EQ(group->Color(), clAqua);
  EXPECT_FALSE(group->Frame()->DrawTop());
  EXPECT_EQ(form_->setModifiedCalls, 2);
}

TEST_F(BandPanelTest, EveryControlProducesADocumentedChangeCodeAndEveryPanelIsRegistered) {
  for (const TEditorControlRow& row : BandPanelRows()) {
    // Guards the array access in the next line: a code beyond the last one ends the test here
    // instead of reading past the table.
    ASSERT_LE(row.code, kLastChangeCode) << row.control;
    EXPECT_NE(ChangeCodeTable()[row.code].producedBy, nullptr) << row.control;
    EXPECT_NE(editors_->FindComponent(row.control), nullptr) << row.control;
  }
  // Cutting off "ed" and adding "T" gives the class name for the registry, "edQrBand" becoming
  // "TQrBand". The pointers are compared, so the registered panel must be the very one in the
  // editor window.
  for (const char* panel : {"edQrBand", "edQrChildBand", "edQrSubDetail", "edQrGroup", "edQRReport"})
    EXPECT_EQ(PaletteRegistry().GetClassEditPanel("T" + std::string(panel).substr(2)), &Panel(panel)) << panel;
  // Hints are compared letter for letter, including the blank at the end of "Backgroundcolor ".
  EXPECT_EQ(Panel("edQrBand").Hint(), "Band");
  EXPECT_EQ(On<TFolButton>("QrBandColor").Hint(), "Backgroundcolor ");
  EXPECT_EQ(On<TFolButton>("QrSubDetailHasHeader").Hint(), "Wich band is the header for this band");
  EXPECT_EQ(List("QrSubDetailMaster").Hint(), "Parent of this band");
  EXPECT_EQ(List("QrGroupMaster").Hint(), "Master for this band");
}

// The band type list.

struct BandTypeCase {
  const char* name;
  // Differs from the expected type in the first three rows, so that a change is visible. In the
  // last row both are the same, since the text must leave the type alone.
  TQRBandType start;
  const char* chosen;
  TQRBandType expected;
};

// A chosen entry shows its description as the list holds it; a text that is
// no entry is wiped by the list itself.
const BandTypeCase kBandTypeCases[] = {
    {"GroupHeaderWithItsTrailingBlank", rbTitle, "Group header ", rbGroupHeader},
    {"AnyCase", rbTitle, "detail BAND", rbDetail},
    {"TheChildDescription", rbSummary, "Child for other band", rbChild},
    {"ATextOfNoTypeKeepsTheType", rbSummary, "Nothing like it", rbSummary},
};

void PrintTo(const BandTypeCase& row, std::ostream* out) { *out << row.name; }

class BandTypeTest : public BandPanelTest, public ::testing::WithParamInterface<BandTypeCase> {};

TEST_P(BandTypeTest, TheChosenDescriptionSetsTheBandType) {
  auto* band = Make<TQRBand>("Band1");
  band->SetBandType(GetParam().start);
  Select(band);
  // Goes through the edit part, so "detail BAND" has to be matched to "Detail band" without regard
  // to case before the type can be set.
  Type(List("QrBandBandType"), GetParam().chosen);
  EXPECT_EQ(band->BandType(), GetParam().expected);
  // A lower bound and not an exact count: even the text that keeps the type must start an apply,
  // and a text may start more than one.
  EXPECT_GE(form_->setModifiedCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, BandTypeTest, ::testing::ValuesIn(kBandTypeCases), RowNamedBy<&BandTypeCase::name>());

TEST_F(BandPanelTest, TheBandTypeListShowsTheElevenDescriptionsWithTheCurrentOneSelected) {
  auto* band = Make<TQRBand>("Band1");
  band->SetBandType(rbGroupHeader);
  Select(band);
  TDropDown& types = List("QrBandBandType");
  EXPECT_EQ(Entries(types),
            "Title band|Header of page|Detail band|Page footer|Summary band|Group header |Group footer|"
            "Subdetail band|Column header|Overlay for page|Child for other band");
  // Counted from 0, so 5 is the sixth entry. Its trailing blank belongs to the text and is
  // expected back below.
  EXPECT_EQ(types.ItemIndex(), 5);
  EXPECT_EQ(types.GetText(), "Group header ");
}

// The child band's parent.

TEST_F(BandPanelTest, TheParentListOffersNoneAndEveryOtherBandAndChoosingNoneUnlinks) {
  auto* title = Make<TQRBand>("Title1");
  auto* detail = Make<TQRBand>("Detail1");
  Make<TQRGroup>("Group1");
  TQRChildBand* child = ChildOf(detail, "Child1");
  Make<TQRSubDetail>("SubDetail1");
  Select(child);
  TDropDown& parents = List("QrChildBandParentBand");
  // The bands come in the order they were made, with the selected Child1 left out from between
  // Group1 and SubDetail1: a band is not offered as its own parent.
  EXPECT_EQ(Entries(parents), "(None)|Title1|Detail1|Group1|SubDetail1");
  EXPECT_EQ(parents.GetText(), "Detail1");
  EXPECT_EQ(parents.ItemIndex(), 2);

  Choose(parents, "Title1");
  EXPECT_EQ(child->ParentBand(), title);
  Choose(parents, "(None)");
  EXPECT_EQ(child->ParentBand(), nullptr);
  // The list does not go back to its "(None)" entry at 0. The sub-detail's master list differs
  // here and shows a missing master as entry 0.
  EXPECT_EQ(parents.ItemIndex(), -1) << "read again: no parent shows no name";
  EXPECT_EQ(parents.GetText(), "");
}

// Has child.

class HasChildTest : public BandPanelTest, public ::testing::WithParamInterface<PanelKind> {};

TEST_P(HasChildTest, PressingMakesANamedChildBandInDesignStateAndPressingAgainChangesNothing) {
  const std::string prefix = GetParam().prefix;
  TQRCustomBand* band = MakeBand(GetParam().made, "Edited");
  Select(band);
  Press(prefix + "HasChild");
  TQRChildBand* child = band->ChildBand();
  ASSERT_NE(child, nullptr);
  // The number comes from the new name and not from the band's class: on the child band panel the
  // selected band is a child band too, but it is called "Edited", so ChildBand1 is free.
  EXPECT_EQ(child->Name(), "ChildBand1");
  EXPECT_EQ(child->Owner(), form_);
  EXPECT_EQ(child->Parent(), form_->Report());
  EXPECT_TRUE(child->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(On<TFolButton>(prefix + "HasChild").Down());

  const int components = form_->ComponentCount();
  // Press puts the switch down by default, so this asks for a child a second time and is not a
  // release.
  Press(prefix + "HasChild");
  EXPECT_EQ(form_->ComponentCount(), components);
  EXPECT_EQ(band->ChildBand(), child);
}

TEST_P(HasChildTest, ReleasingFreesTheMiddleBandAndTheLastOneContinuesTheBand) {
  const std::string prefix = GetParam().prefix;
  TQRCustomBand* band = MakeBand(GetParam().made, "A");
  // The chain is A, C1, C2. Releasing the switch on A must take out C1 alone and link C2 to A, so
  // that the rest of the chain is not lost.
  TQRChildBand* c1 = ChildOf(band, "C1");
  TQRChildBand* c2 = ChildOf(c1, "C2");
  Select(band);
  Press(prefix + "HasChild", false);
  // From here on c1 points to a freed band and must not be used, so its absence is checked by
  // name.
  EXPECT_EQ(form_->FindComponent("C1"), nullptr);
  // An assertion because the next line dereferences c2, which has to be alive for that.
  ASSERT_EQ(form_->FindComponent("C2"), c2);
  EXPECT_EQ(c2->ParentBand(), band);
  EXPECT_EQ(band->ChildBand(), c2);
  EXPECT_TRUE(On<TFolButton>(prefix + "HasChild").Down()) << "the band still has a child";
}

// These are the rows with hasChildSwitch set; index 2 is the sub-detail.
INSTANTIATE_TEST_SUITE_P(Panels, HasChildTest, ::testing::Values(kPanelKinds[0], kPanelKinds[1], kPanelKinds[3]),
                         RowNamedBy<&PanelKind::name>());

// The sub-detail.

TEST_F(BandPanelTest, HasHeaderAndHasFooterMakeBandsNamedAfterTheSubDetail) {
  auto* subDetail = Make<TQRSubDetail>("QRSubDetail1");
  Select(subDetail);
  Press("QrSubDetailHasHeader");
  TQRCustomBand* header = subDetail->HeaderBand();
  ASSERT_NE(header, nullptr);
  // The sub-detail's name loses its first letter and gains "Header" and a number: "QRSubDetail1"
  // gives "RSubDetail1Header1".
  EXPECT_EQ(header->Name(), "RSubDetail1Header1");
  EXPECT_EQ(header->BandType(), rbGroupHeader);
  EXPECT_EQ(header->Parent(), form_->Report());
  EXPECT_TRUE(header->ComponentState().Contains(csDesigning));

  Press("QrSubDetailHasFooter");
  TQRCustomBand* footer = subDetail->FooterBand();
  ASSERT_NE(footer, nullptr);
  // The footer's name is built on the same stem as the header's and carries the number 2. What
  // tells the two bands apart is the band type checked next.
  EXPECT_EQ(footer->Name(), "RSubDetail1Header2");
  EXPECT_EQ(footer->BandType(), rbGroupFooter);
  EXPECT_TRUE(On<TFolButton>("QrSubDetailHasFooter").Down());

  Press("QrSubDetailHasHeader", false);
  // Releasing the header switch both unlinks the header and frees the band, so header is a
  // dangling pointer after this. The footer must stay linked.
  EXPECT_EQ(subDetail->HeaderBand(), nullptr);
  EXPECT_EQ(form_->FindComponent("RSubDetail1Header1"), nullptr);
  EXPECT_EQ(subDetail->FooterBand(), footer);
  EXPECT_FALSE(On<TFolButton>("QrSubDetailHasHeader").Down());
}

TEST_F(BandPanelTest, TheSubDetailMasterListOffersNoneTheReportAndOtherSubDetails) {
  auto* first = Make<TQRSubDetail>("SubDetail1");
  auto* second = Make<TQRSubDetail>("SubDetail2");
  Make<TQRBand>("Detail1");
  // Cleared before Select, so that the panel reads a sub-detail without a master and has to show
  // the empty choice.
  second->SetMaster(nullptr);
  Select(second);
  TDropDown& masters = List("QrSubDetailMaster");
  // SubDetail2 is missing because it is the selected one, and Detail1 because a plain band cannot
  // be a master.
  EXPECT_EQ(Entries(masters), "(None)|QRReport|SubDetail1");
  EXPECT_EQ(masters.ItemIndex(), 0) << "no master";
  Choose(masters, "SubDetail1");
  EXPECT_EQ(second->Master(), first);
  EXPECT_EQ(masters.ItemIndex(), 2);
  Choose(masters, "(None)");
  EXPECT_EQ(second->Master(), nullptr);
}

TEST_F(BandPanelTest, TheDataSetListOffersTheWindowsDataSetsAndItsEmptyChoiceUnsetsTheDataSet) {
  auto* table = Create<TTable>(form_);
  table->SetName("Table1");
  // Perform hands the message straight to the window procedure, with no real change of focus. It
  // comes after the table is made and before the panel is read, so the activation can already find
  // Table1.
  form_->Perform(WM_ACTIVATE, WA_ACTIVE);
  auto* subDetail = Make<TQRSubDetail>("SubDetail1");
  Select(subDetail);
  TDropDown& dataSets = List("QrSubDetailDataSet");
  // The empty choice is spelt differently from list to list: "( None )" here, "(None)" for parents
  // and sub-detail masters, "(none)" for group footers. Choose needs the spelling of its own list.
  EXPECT_EQ(Entries(dataSets), "( None )|Table1");
  EXPECT_EQ(dataSets.ItemIndex(), 0) << "no dataset shows the empty choice";
  Choose(dataSets, "Table1");
  EXPECT_EQ(subDetail->DataSet(), table);
  EXPECT_EQ(dataSets.GetText(), "Table1") << "read again";
  dataSets.Items()->Clear();
  // Calling the handler stands for the focus arriving. The refill must also select the current
  // dataset again, which is entry 1, after the empty choice.
  dataSets.Edit()->OnEnter(dataSets.Edit());
  EXPECT_EQ(Entries(dataSets), "( None )|Table1") << "getting the focus fills the list again";
  EXPECT_EQ(dataSets.ItemIndex(), 1);
  Choose(dataSets, "( None )");
  EXPECT_EQ(subDetail->DataSet(), nullptr);
}

// The group.

TEST_F(BandPanelTest, TheGroupListsOfferLevelsAndOnlyBandsThatAreGroupFooters) {
  auto* footer = Make<TQRBand>("Footer1");
  footer->SetBandType(rbGroupFooter);
  auto* title = Make<TQRBand>("Title1");
  Make<TQRSubDetail>("SubDetail1");
  Make<TQRChildBand>("Child1");
  auto* group = Make<TQRGroup>("Group1");
  Select(group);
  // There is no empty choice here, unlike in the sub-detail's list: the entries are the report and
  // the sub-details.
  EXPECT_EQ(Entries(List("QrGroupMaster")), "QRReport|SubDetail1");
  EXPECT_EQ(List("QrGroupMaster").GetText(), "QRReport");
  TDropDown& footers = List("QrGroupFooterBand");
  EXPECT_EQ(Entries(footers), "(none)|Footer1");
  EXPECT_EQ(footers.ItemIndex(), 0);

  Choose(footers, "Footer1");
  EXPECT_EQ(group->FooterBand(), footer);
  {
    // While ApplyBusy is true the text changes start no apply, so Footer1 is still the group's
    // footer when the scope ends and the old value is restored.
    const TValueScope pasting(ApplyBusy, true);  // a name pasted into the list, which chooses no entry
    footers.Edit()->SetText("");
    footers.Edit()->SetText("Title1");
  }
  editors_->ChangeCode = 29;
  // The apply held back above is started by hand and now meets the pasted name. As the footer was
  // Footer1 until here, a null afterwards proves that the name was looked up and turned down.
  editors_->ApplyToSelection();
  EXPECT_EQ(group->FooterBand(), nullptr) << "a title band is no footer";
  EXPECT_EQ(title->BandType(), rbTitle);

  Choose(footers, "Footer1");
  footer->Free();
  // The panel is read again after the footer is freed. It may only find the link already cleared,
  // since footer now points to a deleted band.
  Select(group);
  EXPECT_EQ(footers.ItemIndex(), 0) << "a deleted footer shows (none)";
  EXPECT_EQ(footers.GetText(), "(none)");
}

TEST_F(BandPanelTest, TheGroupMasterIsTheNamedLevel) {
  auto* subDetail = Make<TQRSubDetail>("SubDetail1");
  auto* group = Make<TQRGroup>("Group1");
  Select(group);
  Choose(List("QrGroupMaster"), "SubDetail1");
  EXPECT_EQ(group->Master(), subDetail);
  Choose(List("QrGroupMaster"), "QRReport");
  // The name in the list leads back to the report object of the design window, so the link is
  // compared by pointer and not by name.
  EXPECT_EQ(group->Master(), form_->Report());
}

TEST_F(BandPanelTest, TheExpressionIsTypedOrBuilt) {
  auto* group = Make<TQRGroup>("Group1");
  group->SetExpression("Table1.Id");
  Select(group);
  TEdit& edit = On<TEdit>("QrGroupExpression");
  EXPECT_EQ(edit.GetText(), "Table1.Id");
  // Setting the text applies it at once, which is the first of the two modifications counted
  // below.
  edit.SetText("Table1.Name");
  EXPECT_EQ(group->Expression(), "Table1.Name");

  std::string offered;
  Answer([&offered](TObject& dialog) {
    auto& builder = dynamic_cast<TFolExprBuilder&>(dialog);
    // Read before it is overwritten, to show that the builder opens with the typed expression and
    // not with the one the group had at first.
    offered = builder.Expression();
    builder.SetExpression("Table1.Id + 1");
    return mrOk;
  });
  On<TFolButton>("QrGroupExprBuilder").Click();
  EXPECT_EQ(offered, "Table1.Name");
  EXPECT_EQ(group->Expression(), "Table1.Id + 1");
  EXPECT_EQ(edit.GetText(), "Table1.Id + 1");
  // The typed text and the built one count once each. Writing the built expression back into the
  // edit must not start a third apply.
  EXPECT_EQ(form_->setModifiedCalls, 2) << "one apply for the built expression";

  Answer([](TObject& dialog) {
    dynamic_cast<TFolExprBuilder&>(dialog).SetExpression("thrown away");
    return mrCancel;
  });
  On<TFolButton>("QrGroupExprBuilder").Click();
  // The dialog held a new text when it was cancelled, so both the group and the edit must ignore
  // the builder unless the answer is mrOk.
  EXPECT_EQ(group->Expression(), "Table1.Id + 1");
  EXPECT_EQ(edit.GetText(), "Table1.Id + 1");
}

}  // namespace
}  // namespace folian::test
