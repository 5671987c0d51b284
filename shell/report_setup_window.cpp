/*
 * Shows the page, font, frame and option settings of a report and moves them between the controls
 * and one of two stores. The window that frmReportSetUp points at edits the defaults: they come
 * from the registry when it is first shown and go back there when it is destroyed. Another window
 * is filled by LoadFromReport and writes to that report on OK. Tables of control names drive the
 * layout, texts, loading and saving. needDefaults_ tells whether the defaults still have to be
 * loaded, and oldUnits_ names the unit in which the length edits are currently written.
 */
#include "shell/report_setup_window.h"

#include <string_view>

#include "designer/panels/window_texts.h"
#include "designer/texts/designer_settings.h"
#include "designer/texts/language.h"
#include "designer/texts/text_conversions.h"
#include "designer/widgets/layout_setups.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/display_names.h"
#include "engine/model/frame.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "engine/output/report_printer.h"
#include "engine/printables/font_size_list.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/message_dialogs.h"
#include "platform/controls/shapes.h"
#include "platform/controls/spin_edit.h"
#include "platform/graphics/font.h"
#include "platform/registry/reg_ini_file.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/string_table.h"
#include "platform/rtl/string_utils.h"
#include "shell/dialog_buttons.h"
#include "shell/label_window.h"
#include "shell/number_edits.h"

TfrmReportSetUp* frmReportSetUp = nullptr;

namespace {

constexpr THelpContext kHelpContext = 1032;
constexpr char kSettingsKey[] = "Software\\Veltrane\\Folian";
// Section and key together locate the stored defaults; changing either makes LoadDefaults fall
// back to the built-in values.
constexpr char kSection[] = "DefReport";

// Sorting means that an item's index says nothing about its ordinal, so paper sizes are looked up
// by name and not by index.
void SortedCombo(TComboBox& box) { box.SetSorted(true); }
// Equal limits switch range checking off in a TSpinEdit. A 0 can therefore be entered as frame
// width, and ZeroField has to look for it.
void NoLimits(TSpinEdit& edit) {
  edit.SetMinValue(0);
  edit.SetMaxValue(0);
}

// The names in the second column are the keys by which the tables below and LayoutControl find a
// control, so a renamed row must be renamed there too. Each group box stands before the rows that
// name it as parent, and the positions of those rows count from the group box.
const TLayoutRow kLayout[] = {
    {LayoutClass<TLanguage>, "Language1", "", 0, 0, 0, 0, nullptr, nullptr},
    {LayoutClass<TGroupBox>, "gbPaperSize", "", 8, 8, 233, 153, "", ""},
    {LayoutClass<TComboBox, SortedCombo>, "pPaperSize", "gbPaperSize", 8, 18, 217, 21, nullptr, ""},
    {LayoutClass<TComboBox>, "pOrientation", "gbPaperSize", 8, 44, 217, 21, nullptr, ""},
    {LayoutClass<TLabel>, "lbWidth", "gbPaperSize", 8, 74, 60, 13, "", ""},
    {LayoutClass<TEdit>, "pWidth", "gbPaperSize", 80, 70, 65, 21, "", ""},
    {LayoutClass<TLabel>, "lbLength", "gbPaperSize", 8, 99, 60, 13, "", ""},
    {LayoutClass<TEdit>, "pLength", "gbPaperSize", 80, 95, 65, 21, "", ""},
    {LayoutClass<TLabel>, "lbUnits", "gbPaperSize", 8, 124, 60, 13, "", ""},
    {LayoutClass<TComboBox, DropDownList>, "PUnits", "gbPaperSize", 80, 120, 145, 21, nullptr, ""},
    {LayoutClass<TGroupBox>, "gbMargins", "", 249, 8, 209, 153, "", ""},
    {LayoutClass<TLabel>, "lbTop", "gbMargins", 8, 24, 60, 13, "", ""},
    {LayoutClass<TEdit>, "MTop", "gbMargins", 80, 20, 65, 21, "", ""},
    {LayoutClass<TLabel>, "lbBottom", "gbMargins", 8, 54, 60, 13, "", ""},
    {LayoutClass<TEdit>, "MBottom", "gbMargins", 80, 50, 65, 21, "", ""},
    {LayoutClass<TLabel>, "lbLeft", "gbMargins", 8, 84, 60, 13, "", ""},
    {LayoutClass<TEdit>, "MLeft", "gbMargins", 80, 80, 65, 21, "", ""},
    {LayoutClass<TLabel>, "lbRight", "gbMargins", 8, 114, 60, 13, "", ""},
    {LayoutClass<TEdit>, "MRight", "gbMargins", 80, 110, 65, 21, "", ""},
    {LayoutClass<TGroupBox>, "gbColumns", "", 8, 166, 233, 77, "", ""},
    {LayoutClass<TLabel>, "lbColumns", "gbColumns", 8, 24, 60, 13, "", ""},
    {LayoutClass<TSpinEdit, NoLimits>, "CColumns", "gbColumns", 80, 20, 65, 22, nullptr, ""},
    {LayoutClass<TLabel>, "lbSpace", "gbColumns", 8, 52, 60, 13, "", ""},
    {LayoutClass<TEdit>, "CSpace", "gbColumns", 80, 48, 65, 21, "", ""},
    {LayoutClass<TGroupBox>, "gbOther", "", 249, 166, 209, 203, "", ""},
    {LayoutClass<TComboBox, SortedCombo>, "FontName", "gbOther", 8, 18, 193, 21, nullptr, ""},
    {LayoutClass<TLabel>, "lbFontSize", "gbOther", 8, 48, 60, 13, "", ""},
    {LayoutClass<TComboBox, SortedCombo>, "FontSize", "gbOther", 80, 44, 65, 21, nullptr, ""},
    {LayoutClass<TCheckBox>, "FirstHeader", "gbOther", 8, 74, 193, 17, "", ""},
    {LayoutClass<TCheckBox>, "LastFooter", "gbOther", 8, 96, 193, 17, "", ""},
    {LayoutClass<TCheckBox>, "StartingEtiket", "gbOther", 8, 118, 193, 17, "", ""},
    {LayoutClass<TGroupBox>, "gbPageFrame", "", 8, 248, 233, 121, "", ""},
    {LayoutClass<TCheckBox>, "fTop", "gbPageFrame", 8, 20, 100, 17, "", ""},
    {LayoutClass<TCheckBox>, "fBottom", "gbPageFrame", 8, 42, 100, 17, "", ""},
    {LayoutClass<TCheckBox>, "fLeft", "gbPageFrame", 8, 64, 100, 17, "", ""},
    {LayoutClass<TCheckBox>, "fRight", "gbPageFrame", 8, 86, 100, 17, "", ""},
    {LayoutClass<TShape>, "FColor", "gbPageFrame", 120, 20, 25, 21, nullptr, ""},
    {LayoutClass<TButton>, "btnColor", "gbPageFrame", 150, 20, 75, 21, "", ""},
    {LayoutClass<TLabel>, "lbFrameWidth", "gbPageFrame", 120, 60, 40, 13, "", ""},
    {LayoutClass<TSpinEdit, NoLimits>, "fWidth", "gbPageFrame", 160, 56, 65, 22, nullptr, ""},
    {LayoutClass<TGroupBox>, "gbCharSet", "", 8, 374, 450, 49, "", ""},
    {LayoutClass<TComboBox, SortedDropDownList>, "cbCharSet", "gbCharSet", 8, 18, 217, 21, nullptr, ""},
    {LayoutClass<TButton>, "btnOk", "", 221, 432, 75, 25, "", ""},
    {LayoutCancelButton, "btnCancel", "", 302, 432, 75, 25, "", ""},
    {LayoutClass<TButton>, "btnHelp", "", 383, 432, 75, 25, "", ""},
};

// A control may have two rows, one for its caption and one for its hint, as fTop does. The frame
// check boxes share their caption numbers with the margin labels: 32377 serves both lbTop and
// fTop.
const TTextRow kTexts[] = {
    {"", 32366, TTextPart::Caption},
    {"gbPaperSize", 32367, TTextPart::Caption},
    {"gbMargins", 32376, TTextPart::Caption},
    {"gbColumns", 32385, TTextPart::Caption},
    {"gbOther", 32390, TTextPart::Caption},
    {"gbPageFrame", 32397, TTextPart::Caption},
    {"gbCharSet", 32352, TTextPart::Caption},
    {"lbWidth", 32370, TTextPart::Caption},
    {"lbLength", 32372, TTextPart::Caption},
    {"lbUnits", 32374, TTextPart::Caption},
    {"lbTop", 32377, TTextPart::Caption},
    {"lbBottom", 32379, TTextPart::Caption},
    {"lbLeft", 32381, TTextPart::Caption},
    {"lbRight", 32383, TTextPart::Caption},
    {"lbColumns", 32386, TTextPart::Caption},
    {"lbSpace", 32388, TTextPart::Caption},
    {"btnColor", 32398, TTextPart::Caption},
    {"lbFrameWidth", 32400, TTextPart::Caption},
    {"lbFontSize", 32177, TTextPart::Caption},
    {"FirstHeader", 32391, TTextPart::CaptionAndHint},
    {"LastFooter", 32393, TTextPart::CaptionAndHint},
    {"StartingEtiket", 32395, TTextPart::CaptionAndHint},
    {"fTop", 32377, TTextPart::Caption},
    {"fBottom", 32379, TTextPart::Caption},
    {"fLeft", 32381, TTextPart::Caption},
    {"fRight", 32383, TTextPart::Caption},
    {"pPaperSize", 32368, TTextPart::Hint},
    {"pOrientation", 32369, TTextPart::Hint},
    {"pWidth", 32371, TTextPart::Hint},
    {"pLength", 32373, TTextPart::Hint},
    {"PUnits", 32375, TTextPart::Hint},
    {"MTop", 32378, TTextPart::Hint},
    {"MBottom", 32380, TTextPart::Hint},
    {"MLeft", 32382, TTextPart::Hint},
    {"MRight", 32384, TTextPart::Hint},
    {"CColumns", 32387, TTextPart::Hint},
    {"CSpace", 32389, TTextPart::Hint},
    {"fTop", 32356, TTextPart::Hint},
    {"fBottom", 32357, TTextPart::Hint},
    {"fRight", 32358, TTextPart::Hint},
    {"fLeft", 32359, TTextPart::Hint},
    {"btnColor", 32399, TTextPart::Hint},
    {"fWidth", 32401, TTextPart::Hint},
    {"FontName", 32176, TTextPart::Hint},
    {"FontSize", 32178, TTextPart::Hint},
};

constexpr int kDefaultsCaption = 32365;

// A length edit and the page length it shows; `horizontal` matters for the
// Characters unit. The paper sides only count for a custom paper.
struct TLengthEdit {
  const char* edit;
  // The index that TQRPage takes in GetValue and SetValue.
  int page;
  bool horizontal;
  bool paperSide;
};

// An edit listed here gets number checking in InitComponents, unit conversion in PUnitsChange, and
// loading and writing with the report. A new length edit needs a row here for all of these.
constexpr TLengthEdit kLengths[] = {
    {"MTop", TQRPage::kTopMargin, false, false},   {"MBottom", TQRPage::kBottomMargin, false, false},
    {"MLeft", TQRPage::kLeftMargin, true, false},  {"MRight", TQRPage::kRightMargin, true, false},
    {"CSpace", TQRPage::kColumnSpace, true, false}, {"pWidth", TQRPage::kWidth, true, true},
    {"pLength", TQRPage::kLength, false, true},
};

struct TFrameBox {
  const char* box;
  // The index that TQRFrame takes in GetDraw and SetDraw.
  int side;
};

constexpr TFrameBox kFrameBoxes[] = {
    {"fTop", TQRFrame::kTop}, {"fBottom", TQRFrame::kBottom}, {"fLeft", TQRFrame::kLeft}, {"fRight", TQRFrame::kRight}};

// What a "DefReport" value is kept in, and its default when missing.
enum class TDefaultKind { Text, Check, Columns, Color };
// Given uses the text in the row itself; the other three are worked out in LoadDefaults, because
// they depend on the paper names or on what a new report contains.
enum class TFallback { Given, A4Paper, NewReportUnits, NewReportMargin };

struct TDefaultValue {
  const char* ident;
  const char* control;
  TDefaultKind kind;
  TFallback fallback;
  const char* given;  // for TFallback::Given: the text, "0"/"1" for a check box
};

// Read by LoadDefaults and SaveDefaults alike, so a row added here is both loaded and stored. The
// first column is the registry name: renaming it orphans the value a user has saved. The frame
// width, the character set and StartingEtiket have no row and are not stored by this table.
const TDefaultValue kDefaults[] = {
    {"PaperSize", "pPaperSize", TDefaultKind::Text, TFallback::A4Paper, ""},
    {"Orientation", "pOrientation", TDefaultKind::Text, TFallback::Given, "Portrait"},
    {"Units", "PUnits", TDefaultKind::Text, TFallback::NewReportUnits, ""},
    {"Width", "pWidth", TDefaultKind::Text, TFallback::Given, ""},
    {"Length", "pLength", TDefaultKind::Text, TFallback::Given, ""},
    {"Top", "MTop", TDefaultKind::Text, TFallback::NewReportMargin, ""},
    {"Left", "MLeft", TDefaultKind::Text, TFallback::NewReportMargin, ""},
    {"Bottom", "MBottom", TDefaultKind::Text, TFallback::NewReportMargin, ""},
    {"Right", "MRight", TDefaultKind::Text, TFallback::NewReportMargin, ""},
    {"Columns", "CColumns", TDefaultKind::Columns, TFallback::Given, "1"},
    {"Space", "CSpace", TDefaultKind::Text, TFallback::Given, ""},
    {"FontName", "FontName", TDefaultKind::Text, TFallback::Given, "Arial"},
    {"FontSize", "FontSize", TDefaultKind::Text, TFallback::Given, "10"},
    {"FrameTop", "fTop", TDefaultKind::Check, TFallback::Given, "0"},
    {"FrameLeft", "fLeft", TDefaultKind::Check, TFallback::Given, "0"},
    {"FrameRight", "fRight", TDefaultKind::Check, TFallback::Given, "0"},
    {"FrameBottom", "fBottom", TDefaultKind::Check, TFallback::Given, "0"},
    {"FrameColor", "FColor", TDefaultKind::Color, TFallback::Given, "0"},
    {"FirstHeader", "FirstHeader", TDefaultKind::Check, TFallback::Given, "1"},
    {"LastFooter", "LastFooter", TDefaultKind::Check, TFallback::Given, "1"},
};

// Text that is no integer counts as 0: a check box default of "abc" loads as unchecked, and a font
// size of "abc" is refused by ZeroField.
Integer ReadInteger(const std::string& text) { return StrToIntDef(text, 0); }

// The unit named by a PUnits text; MM for an empty one, false for an
// unknown one.
bool UnitOf(const std::string& name, TQRUnit& unit) {
  if (name.empty()) {
    unit = TQRUnit::MM;
    return true;
  }
  // A negative ordinal means that no unit has this name; `unit` then keeps the value the caller
  // gave it.
  const int ordinal = TEnumTraits<TQRUnit>::Info().ValueOf(name);
  if (ordinal < 0) return false;
  unit = static_cast<TQRUnit>(ordinal);
  return true;
}

// The reverse of UnitOf. The PUnits items are made with it, so their texts can be read back into a
// unit.
std::string UnitName(TQRUnit unit) { return TEnumTraits<TQRUnit>::Info().NameOf(static_cast<int>(unit)); }

// The paper size whose name equals `text` without regard to case.
bool PaperSizeOf(const std::string& text, TQRPaperSize& size) {
  // On false `size` is untouched, which lets ApplyToReport keep the page's present paper when the
  // typed text names none.
  for (int ordinal = 0; ordinal < kPaperSizeCount; ++ordinal) {
    if (SameText(GetPaperSizeName(static_cast<TQRPaperSize>(ordinal)), text)) {
      size = static_cast<TQRPaperSize>(ordinal);
      return true;
    }
  }
  return false;
}

// Chooses the item that equals `text` without regard to case; a box that
// takes typing shows any other text as typed.
void ShowInBox(TComboBox& box, const std::string& text) {
  for (int index = 0; index < box.Items()->Count(); ++index) {
    if (SameText(box.Items()->Strings(index), text)) {
      box.SetItemIndex(index);
      return;
    }
  }
  // The selection is cleared before the text goes in, since clearing it can empty the edit part as
  // well. A drop-down list without a match ends up with nothing selected.
  box.SetItemIndex(-1);
  if (box.Style() != csDropDownList) box.SetText(text);
}

}  // namespace

TfrmReportSetUp::~TfrmReportSetUp() {
  // A window opened for a single report may go while the defaults window lives on, so the global
  // is cleared only by the window it points at.
  if (frmReportSetUp == this) frmReportSetUp = nullptr;
}

// The role depends on the global and not on a flag, so frmReportSetUp must be assigned before the
// window is shown or ApplyToReport is called. It must also still be set when FormDestroy runs, or
// the defaults are not saved.
bool TfrmReportSetUp::IsDefaultsWindow() const { return frmReportSetUp == this; }

void TfrmReportSetUp::InitComponents() {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetHelpContext(kHelpContext);
  // The right-hand group boxes end at 249 + 209 = 458 and the buttons at 432 + 25 = 457, which
  // leaves a border of 8 pixels on both sides.
  SetClientWidth(466);
  SetClientHeight(465);
  BuildLayout(*this, kLayout);
  LayoutControl<TLanguage>(*this, "Language1")->OnInit = [this](TObject*) { Language1Init(); };
  for (const TLengthEdit& length : kLengths) {
    ConnectNumberEdit(*LayoutControl<TEdit>(*this, length.edit));
  }
  auto* units = LayoutControl<TComboBox>(*this, "PUnits");
  // Notes the unit before the user can pick another one; by the time OnChange runs, the box
  // already shows the new text.
  units->OnEnter = [this, units](TObject*) { oldUnits_ = units->Text(); };
  units->OnChange = [this](TObject*) { PUnitsChange(); };
  LayoutControl<TButton>(*this, "btnOk")->OnClick = [this](TObject*) { btnOkClick(); };
  LayoutControl<TButton>(*this, "btnCancel")->OnClick = [this](TObject*) {
    LayoutControl<TButton>(*this, "btnCancel")->SetFocus();
  };
  LayoutControl<TButton>(*this, "btnColor")->OnClick = [this](TObject*) { btnColorClick(); };
  // In the defaults window a choice goes into DefCharSet at once, without waiting for OK. In a
  // report's window it stays in the box until ApplyToReport reads it.
  LayoutControl<TComboBox>(*this, "cbCharSet")->OnChange = [this](TObject*) {
    auto* charSets = LayoutControl<TComboBox>(*this, "cbCharSet");
    if (IsDefaultsWindow() && charSets->ItemIndex() >= 0) DefCharSet = charSets->Text();
  };
  ConnectHelpButton(*this);
  OnCreate = [this](TObject*) { FormCreate(); };
  OnShow = [this](TObject*) { FormShow(); };
  OnDestroy = [this](TObject*) { FormDestroy(); };
}

void TfrmReportSetUp::Language1Init() {
  ApplyWindowTexts(*this, kTexts);
  SetDialogButtonTexts(*this);
}

// Fills the lists before any value is shown, because ShowInBox and IndexOf can only select items
// that are already there.
void TfrmReportSetUp::FormCreate() {
  needDefaults_ = true;
  auto* paper = LayoutControl<TComboBox>(*this, "pPaperSize");
  for (int ordinal = 0; ordinal < kPaperSizeCount; ++ordinal)
    paper->Items()->Add(GetPaperSizeName(static_cast<TQRPaperSize>(ordinal)));
  auto* orientation = LayoutControl<TComboBox>(*this, "pOrientation");
  // The order counts: LoadFromReport selects index 0 for landscape and 1 for portrait.
  orientation->Items()->Add("Landscape");
  orientation->Items()->Add("Portrait");
  auto* fonts = LayoutControl<TComboBox>(*this, "FontName");
  for (const std::string& font : TQRPrinter::GetPrinterFonts()) fonts->Items()->Add(font);
  FillFontSizeList(LayoutControl<TComboBox>(*this, "FontSize"));
  auto* charSets = LayoutControl<TComboBox>(*this, "cbCharSet");
  for (const std::string& ident : GetCharsetValues()) charSets->Items()->Add(ident);
  // IndexOf gives -1 for a DefCharSet that is not in the list, and the box then starts without a
  // selection.
  charSets->SetItemIndex(charSets->Items()->IndexOf(DefCharSet));
  // A first choice only: FormInit and LoadFromReport both fill the unit list again with their own
  // unit.
  FillUnits(InchDefault() ? TQRUnit::Inches : TQRUnit::MM);
  // The frame width is not among the defaults: a new frame's.
  LayoutControl<TSpinEdit>(*this, "fWidth")->SetValue(TQRFrame().Width());
}

void TfrmReportSetUp::FormShow() {
  // Loads the defaults on the first show only. Showing the window again keeps what the user has
  // entered, since the flag is cleared below.
  if (needDefaults_ && IsDefaultsWindow()) FormInit();
  needDefaults_ = false;
}

void TfrmReportSetUp::FormDestroy() {
  // A window that was never shown has not loaded the defaults for keeping; saving its controls
  // would overwrite the stored values with whatever they happen to hold.
  if (IsDefaultsWindow() && !needDefaults_) SaveDefaults();
}

void TfrmReportSetUp::FormInit() {
  FillUnits(TQRUnit::MM);
  LoadDefaults();
  SetCaption(LoadStr(kDefaultsCaption));
  auto* cancel = LayoutControl<TButton>(*this, "btnCancel");
  // FormDestroy stores the controls' values however the window was closed, so there is nothing for
  // Cancel to undo. Help moves into its place, from 383 to 302.
  cancel->SetVisible(false);
  LayoutControl<TButton>(*this, "btnHelp")->SetLeft(cancel->Left());
}

void TfrmReportSetUp::FillUnits(TQRUnit unit) {
  auto* units = LayoutControl<TComboBox>(*this, "PUnits");
  units->Items()->Clear();
  for (int ordinal = 0; ordinal < TEnumTraits<TQRUnit>::Info().Count(); ++ordinal)
    units->Items()->Add(UnitName(static_cast<TQRUnit>(ordinal)));
  // Items are added in ordinal order, so the ordinal serves as the index; this holds only while
  // the list is unsorted.
  units->SetItemIndex(static_cast<int>(unit));
  // Refilling the list converts no lengths. The caller has to put lengths in this unit into the
  // edits, and the next change of unit converts from it.
  oldUnits_ = units->Text();
}

void TfrmReportSetUp::LoadDefaults() {
  std::string newUnits, newMargin;
  {
    // A temporary report supplies the unit and the margin that a new report starts with. Its top
    // margin serves as the fallback for all four margins, and both texts are cut to ten
    // characters.
    TObjectPtr<TQRReport> scratch(Create<TQRReport>(this));
    newUnits = UnitName(scratch->Units()).substr(0, 10);
    newMargin = FormatNumber(scratch->Page()->TopMargin()).substr(0, 10);
  }
  TRegIniFile settings(kSettingsKey);
  for (const TDefaultValue& value : kDefaults) {
    std::string fallback = value.given;
    // The A4 entry by its full name: the bare "A4" names no paper size.
    if (value.fallback == TFallback::A4Paper) fallback = GetPaperSizeName(TQRPaperSize::A4);
    if (value.fallback == TFallback::NewReportUnits) fallback = newUnits;
    if (value.fallback == TFallback::NewReportMargin) fallback = newMargin;
    // The fallback comes back when the value is missing. Without a stored "Columns", for example,
    // the text is "1" and the spin edit shows 1.
    const std::string text = settings.ReadString(kSection, value.ident, fallback);
    switch (value.kind) {
      case TDefaultKind::Text:
        // A combo box goes through ShowInBox so that a matching item is really selected; a plain
        // edit just takes the text.
        if (auto* box = ObjectAs<TComboBox>(FindComponent(value.control)))
          ShowInBox(*box, text);
        else
          LayoutControl<TControl>(*this, value.control)->SetText(text);
        break;
      case TDefaultKind::Check:
        LayoutControl<TCheckBox>(*this, value.control)->SetChecked(ReadInteger(text) != 0);
        break;
      case TDefaultKind::Columns:
        // Unreadable text gives one column here, not the 0 that ReadInteger would give.
        LayoutControl<TSpinEdit>(*this, value.control)->SetValue(StrToIntDef(text, 1));
        break;
      case TDefaultKind::Color:
        // The colour is kept as a decimal integer: red, which is 255 as a TColor, is stored as
        // "255" and read back from that.
        LayoutControl<TShape>(*this, value.control)->Brush()->SetColor(static_cast<TColor>(ReadInteger(text)));
        break;
    }
  }
  // The lengths just loaded are already written in the loaded unit, so it is recorded without a
  // conversion.
  oldUnits_ = LayoutControl<TComboBox>(*this, "PUnits")->Text();
}

// Writes the texts as they stand, without the checks of ZeroField; LoadDefaults has to cope with
// anything found here later.
void TfrmReportSetUp::SaveDefaults() {
  TRegIniFile settings(kSettingsKey);
  for (const TDefaultValue& value : kDefaults) {
    std::string text;
    switch (value.kind) {
      case TDefaultKind::Text:
        text = LayoutControl<TControl>(*this, value.control)->GetText();
        break;
      case TDefaultKind::Check:
        text = LayoutControl<TCheckBox>(*this, value.control)->Checked() ? "1" : "0";
        break;
      case TDefaultKind::Columns:
        text = IntToStr(LayoutControl<TSpinEdit>(*this, value.control)->Value());
        break;
      case TDefaultKind::Color:
        text = IntToStr(static_cast<Integer>(LayoutControl<TShape>(*this, value.control)->Brush()->Color()));
        break;
    }
    settings.WriteString(kSection, value.ident, text);
  }
}

void TfrmReportSetUp::LoadFromReport(TQRReport* report) {
  // The report is remembered, not owned. It must stay alive until the window is done, because
  // PUnitsChange and btnOkClick use it.
  report_ = report;
  std::string ident;
  // A character set without an identifier leaves the selection that FormCreate made from
  // DefCharSet.
  if (CharsetToIdent(report->Font()->Charset(), ident)) {
    auto* charSets = LayoutControl<TComboBox>(*this, "cbCharSet");
    charSets->SetItemIndex(charSets->Items()->IndexOf(ident));
  }
  // Sets oldUnits_ to the report's unit, which is the unit of the lengths written into the edits
  // below.
  FillUnits(report->Units());
  const TQRPage& page = *report->Page();
  ShowInBox(*LayoutControl<TComboBox>(*this, "pPaperSize"), GetPaperSizeName(page.PaperSize()));
  const bool custom = page.PaperSize() == TQRPaperSize::Custom;
  for (const TLengthEdit& length : kLengths) {
    // For a named paper such as A4 the width and length edits are left alone; the margins and the
    // column space are filled for any paper.
    if (custom || !length.paperSide)
      LayoutControl<TEdit>(*this, length.edit)->SetText(FloatToStr(page.GetValue(length.page)));
  }
  LayoutControl<TComboBox>(*this, "pOrientation")->SetItemIndex(page.Orientation() == poPortrait ? 1 : 0);
  LayoutControl<TSpinEdit>(*this, "CColumns")->SetValue(page.Columns());
  LayoutControl<TComboBox>(*this, "FontName")->SetText(report->Font()->Name());
  LayoutControl<TComboBox>(*this, "FontSize")->SetText(IntToStr(report->Font()->Size()));
  const TQRFrame& frame = *report->Frame();
  for (const TFrameBox& box : kFrameBoxes)
    LayoutControl<TCheckBox>(*this, box.box)->SetChecked(frame.GetDraw(box.side));
  LayoutControl<TShape>(*this, "FColor")->Brush()->SetColor(frame.Color());
  LayoutControl<TSpinEdit>(*this, "fWidth")->SetValue(frame.Width());
  LayoutControl<TCheckBox>(*this, "FirstHeader")->SetChecked(report->Options().Contains(TQRReportOption::FirstPageHeader));
  LayoutControl<TCheckBox>(*this, "LastFooter")->SetChecked(report->Options().Contains(TQRReportOption::LastPageFooter));
  LayoutControl<TCheckBox>(*this, "StartingEtiket")->SetChecked((report->Tag() & kLabelReportBit) != 0);
}

void TfrmReportSetUp::ApplyToReport(TQRReport* report) {
  // Lets the defaults be applied to a report without the window ever being shown. needDefaults_
  // stays set in that case, so each such call reads the registry afresh and FormDestroy saves
  // nothing.
  if (needDefaults_ && IsDefaultsWindow()) FormInit();
  // With no report the call does no more than load the defaults, where that was still due.
  if (report == nullptr) return;
  const auto text = [this](const char* name) { return LayoutControl<TControl>(*this, name)->GetText(); };
  const auto checked = [this](const char* name) { return LayoutControl<TCheckBox>(*this, name)->Checked(); };
  auto* charSets = LayoutControl<TComboBox>(*this, "cbCharSet");
  // The defaults window takes DefCharSet, which its box keeps up to date. Otherwise the box
  // decides, and an empty selection leaves the report's character set as it is.
  if (IsDefaultsWindow())
    report->Font()->SetCharset(CharsetFromName(DefCharSet));
  else if (charSets->ItemIndex() >= 0)
    report->Font()->SetCharset(CharsetFromName(charSets->Text()));
  TQRUnit unit = report->Units();
  // The unit goes in before any length, because the edits hold numbers in the unit that PUnits
  // shows. An unknown unit name keeps the report's own.
  if (UnitOf(text("PUnits"), unit)) report->SetUnits(unit);
  TQRPage& page = *report->Page();
  TQRPaperSize paper = page.PaperSize();
  if (PaperSizeOf(text("pPaperSize"), paper)) page.SetPaperSize(paper);
  // Asked after the paper was set, so it describes the new paper. With A4 chosen, numbers left in
  // pWidth and pLength are ignored, while margins are still written.
  const bool custom = page.PaperSize() == TQRPaperSize::Custom;
  // The paper sides before the orientation, the margins after it.
  const auto writeLengths = [&](bool paperSides) {
    for (const TLengthEdit& length : kLengths) {
      if (length.paperSide != paperSides) continue;
      const Extended value = ReadNumber(text(length.edit));
      // A custom paper of no size would divide the layout by zero.
      if (!paperSides || (custom && value != 0)) page.SetValue(length.page, value);
    }
  };
  writeLengths(true);
  page.SetOrientation(text("pOrientation") == "Portrait" ? poPortrait : poLandscape);
  writeLengths(false);
  page.SetColumns(LayoutControl<TSpinEdit>(*this, "CColumns")->Value());
  report->Font()->SetName(text("FontName"));
  const Integer fontSize = ReadInteger(text("FontSize"));
  // ZeroField refuses a 0 on OK, but a direct call does not pass through it; here 0 means that the
  // font keeps its size. The frame width below is treated in the same way.
  if (fontSize != 0) report->Font()->SetSize(fontSize);
  TQRFrame& frame = *report->Frame();
  for (const TFrameBox& box : kFrameBoxes) frame.SetDraw(box.side, checked(box.box));
  frame.SetColor(LayoutControl<TShape>(*this, "FColor")->Brush()->Color());
  const Integer frameWidth = LayoutControl<TSpinEdit>(*this, "fWidth")->Value();
  if (frameWidth != 0) frame.SetWidth(frameWidth);
  // Works on a copy of the whole set and writes it back, so options without a check box here
  // survive.
  TQRReportOptions options = report->Options();
  checked("FirstHeader") ? options.Include(TQRReportOption::FirstPageHeader)
                         : options.Exclude(TQRReportOption::FirstPageHeader);
  checked("LastFooter") ? options.Include(TQRReportOption::LastPageFooter)
                        : options.Exclude(TQRReportOption::LastPageFooter);
  report->SetOptions(options);
  // Changes the label bit alone; the other bits of the tag are kept.
  report->SetTag(checked("StartingEtiket") ? report->Tag() | kLabelReportBit : report->Tag() & ~kLabelReportBit);
}

// Rewrites the seven length edits in the newly chosen unit. It starts from the texts in the edits,
// so numbers the user has typed but not yet confirmed are converted too; the report itself is not
// changed before OK.
void TfrmReportSetUp::PUnitsChange() {
  const std::string newUnits = LayoutControl<TComboBox>(*this, "PUnits")->Text();
  TQRUnit from = TQRUnit::MM, to = TQRUnit::MM;
  // Nothing is converted when either name is unknown or the unit stays the same. An empty old name
  // counts as MM.
  if (UnitOf(oldUnits_, from) && UnitOf(newUnits, to) && from != to) {
    // The report's own page converts as the report will; the defaults
    // window uses a new report's.
    TObjectPtr<TQRReport> scratch(report_ == nullptr ? Create<TQRReport>(this) : nullptr);
    const TQRPage& page = *(report_ != nullptr ? report_ : scratch.get())->Page();
    for (const TLengthEdit& length : kLengths) {
      auto* edit = LayoutControl<TEdit>(*this, length.edit);
      // Goes through the page's native unit in two steps: a margin of 25.4 in millimetres becomes
      // native first and then 1 in inches.
      const Extended native = page.SaveUnit(ReadNumber(edit->Text()), from, length.horizontal);
      edit->SetText(FormatNumber(page.LoadUnit(native, to, length.horizontal)));
    }
  }
  oldUnits_ = newUnits;
}

// Returns the name of the first field that must not be 0 but is, for use in the message, or an
// empty string when all is well. Margins, column space and the number of columns are not looked
// at.
std::string TfrmReportSetUp::ZeroField() {
  if (ReadInteger(LayoutControl<TComboBox>(*this, "FontSize")->Text()) == 0) return "font size";
  if (LayoutControl<TSpinEdit>(*this, "fWidth")->Value() == 0) return "frame width";
  TQRPaperSize paper = TQRPaperSize::Default;
  // Width and length matter only for a custom paper; for any other size an empty edit is no
  // obstacle to OK.
  if (PaperSizeOf(LayoutControl<TComboBox>(*this, "pPaperSize")->Text(), paper) && paper == TQRPaperSize::Custom) {
    if (ReadNumber(LayoutControl<TEdit>(*this, "pWidth")->Text()) == 0) return "paper width";
    if (ReadNumber(LayoutControl<TEdit>(*this, "pLength")->Text()) == 0) return "paper length";
  }
  return {};
}

void TfrmReportSetUp::btnOkClick() {
  // Open until the report is written: leaving an edit may raise on a text
  // that is no number.
  SetModalResult(mrNone);
  // Taking the focus makes the edit the user was in run its exit check. If that raises, the lines
  // below are skipped, the report stays unwritten and the window remains open.
  LayoutControl<TButton>(*this, "btnOk")->SetFocus();
  const std::string zero = ZeroField();
  if (!zero.empty()) {
    ShowMessage("The " + zero + " must be a number other than 0");
    return;
  }
  ApplyToReport(report_);
  // Set last, so the window closes as accepted only after ApplyToReport has returned without an
  // exception.
  SetModalResult(mrOk);
}

void TfrmReportSetUp::btnColorClick() {
  TObjectPtr<TColorDialog> dialog(Create<TColorDialog>(Application));
  auto* color = LayoutControl<TShape>(*this, "FColor");
  dialog->SetColor(color->Brush()->Color());
  // Cancelling the dialog keeps the old colour. The shape's brush is the only place where the
  // choice is held until it is applied or saved.
  if (dialog->Execute()) color->Brush()->SetColor(dialog->Color());
}
