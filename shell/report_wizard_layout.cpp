// The report wizard's window: its layout, its texts and the making of it.
#include "designer/panels/window_texts.h"
#include "designer/texts/language.h"
#include "designer/widgets/layout_setups.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/buttons.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/notebook.h"
#include "platform/controls/panels.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/spin_edit.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_table.h"
#include "shell/report_wizard.h"

namespace {

// Drops any page the notebook starts with, so that its pages are just the TPage rows of kLayout,
// in their order: First is page 0, Table 1, and so on to FinalPage at 9. Moving or adding a TPage
// row shifts the numbers of the pages after it.
void NoPages(TNotebook& notebook) { notebook.Pages()->Clear(); }
// With automatic sizing on, the label would fit itself to its text; switched off, it keeps the
// size of its row, such as 301 by 30, and a longer translation wraps inside it.
void WrappedLabel(TLabel& label) {
  label.SetAutoSize(false);
  label.SetWordWrap(true);
}
// Shows a font name that the printer does not list too.
void SortedFontNames(TComboBox& box) { box.SetSorted(true); }
// Keeps the column count between 1 and 10, so a report has at least one column. The limits are set
// before the value, which then falls inside them.
void ColumnCount(TSpinEdit& edit) {
  edit.SetMinValue(1);
  edit.SetMaxValue(10);
  edit.SetValue(1);
}
// Portrait and LandScape share group 1 on the Labels page, so pressing one releases the other.
// Portrait is the choice until the user changes it.
void PortraitButton(TSpeedButton& button) {
  button.SetGroupIndex(1);
  // Needs the group index set first: a speed button in group 0 does not stay down, and the setting
  // would be lost.
  button.SetDown(true);
}
// Starts up, because PortraitButton already holds group 1 down; setting this one down as well
// would release Portrait.
void LandscapeButton(TSpeedButton& button) { button.SetGroupIndex(1); }
// Group 2 joins Framed and SpeedButton8 in the Frame box and keeps them apart from the orientation
// pair in group 1. The wizard starts with Framed down.
void FramedButton(TSpeedButton& button) {
  button.SetGroupIndex(2);
  button.SetDown(true);
}
// The other half of group 2: it starts up, and pressing it is how the user releases Framed.
void PlainButton(TSpeedButton& button) { button.SetGroupIndex(2); }
// Hides the box and, with it, the controls inside. Their rows still create them, so a lookup by a
// name such as FNameD1 finds its control although the user never sees it.
void HiddenGroup(TGroupBox& group) { group.SetVisible(false); }
// The group stays in the layout although it is not offered: LanguageInit looks it up by name to
// fill in its items, so its row cannot be dropped without its entries in kTexts and kRadioItems.
void HiddenRadioGroup(TRadioGroup& group) {
  group.SetEnabled(false);
  group.SetVisible(false);
}


// Each row gives the class with an optional setup function, the control's name, its parent's name,
// left, top, width, height and the texts. A parent's row stands before those of its children; keep
// that order when adding rows. Positions count from the parent: Summary at 8, 16 inside ExtraBands
// at 162, 46 lies at about 170, 62 on the Fields page. The names are the only link to the code:
// LayoutControl, kTexts and kRadioItems look controls up by them, so a renamed row must be renamed
// there too, and its class must match the type asked for.
const TLayoutRow kLayout[] = {
    {LayoutClass<TLanguage>, "Language1", "", 0, 0, 0, 0, nullptr, nullptr},
    {LayoutClass<TTable>, "TblM", "", 0, 0, 0, 0, nullptr, nullptr},
    {LayoutClass<TQuery>, "SqlM", "", 0, 0, 0, 0, nullptr, nullptr},
    {LayoutClass<TPanel>, "Picture", "", 8, 8, 113, 297, "", ""},
    {LayoutClass<TNotebook, NoPages>, "Pages", "", 128, 8, 317, 297, nullptr, ""},
    {LayoutClass<TPage>, "First", "Pages", 0, 0, 317, 297, "First", ""},
    {LayoutClass<TPage>, "Table", "Pages", 0, 0, 317, 297, "Table", ""},
    {LayoutClass<TPage>, "Query", "Pages", 0, 0, 317, 297, "Query", ""},
    {LayoutClass<TPage>, "Fields", "Pages", 0, 0, 317, 297, "Fields", ""},
    {LayoutClass<TPage>, "Fonts", "Pages", 0, 0, 317, 297, "Fonts", ""},
    {LayoutClass<TPage>, "Labels", "Pages", 0, 0, 317, 297, "Labels", ""},
    {LayoutClass<TPage>, "MasterDetail", "Pages", 0, 0, 317, 297, "MasterDetail", ""},
    {LayoutClass<TPage>, "ReportSettings", "Pages", 0, 0, 317, 297, "ReportSettings", ""},
    {LayoutClass<TPage>, "Dummy", "Pages", 0, 0, 317, 297, "Dummy", ""},
    {LayoutClass<TPage>, "FinalPage", "Pages", 0, 0, 317, 297, "FinalPage", ""},
    // First
    {LayoutClass<TLabel, WrappedLabel>, "ROCaption", "First", 8, 8, 301, 30, "", ""},
    {LayoutClass<TRadioGroup>, "ReportOptions", "First", 8, 44, 301, 65, "", ""},
    {LayoutClass<TRadioGroup>, "MainDataSet", "First", 8, 118, 301, 65, "", ""},
    {LayoutClass<TRadioGroup, HiddenRadioGroup>, "DetaildataSet", "First", 8, 192, 301, 65, "", ""},
    // Table
    {LayoutClass<TLabel, WrappedLabel>, "TblCaption", "Table", 8, 8, 301, 30, "", ""},
    {LayoutClass<TLabel>, "lbDatabase", "Table", 8, 50, 85, 13, "", ""},
    {LayoutClass<TComboBox, SortedDropDownList>, "tblDataBase", "Table", 100, 46, 209, 21, nullptr, ""},
    {LayoutClass<TLabel>, "lbTableName", "Table", 8, 80, 85, 13, "", ""},
    {LayoutClass<TComboBox, SortedDropDownList>, "TblName", "Table", 100, 76, 209, 21, nullptr, ""},
    {LayoutClass<TLabel>, "lbIndex", "Table", 8, 110, 85, 13, "", ""},
    {LayoutClass<TComboBox, DropDownList>, "TblIndex", "Table", 100, 106, 209, 21, nullptr, ""},
    // Query
    {LayoutClass<TLabel, WrappedLabel>, "SQLCaption", "Query", 8, 8, 301, 30, "", ""},
    {LayoutClass<TLabel>, "lbSqlDataBase", "Query", 8, 50, 85, 13, "", ""},
    {LayoutClass<TComboBox, SortedDropDownList>, "SqlDataBase", "Query", 100, 46, 209, 21, nullptr, ""},
    {LayoutClass<TLabel>, "SQLStatements", "Query", 8, 78, 200, 13, "", ""},
    {LayoutClass<TMemo>, "SQLMemo", "Query", 8, 94, 301, 160, nullptr, ""},
    {LayoutClass<TButton, DisabledButton>, "Params", "Query", 234, 262, 75, 25, "Params", ""},
    // Fields
    {LayoutClass<TLabel, WrappedLabel>, "FieldsCaption", "Fields", 8, 4, 301, 40, "", ""},
    {LayoutClass<TRadioGroup>, "PrintArrange", "Fields", 8, 46, 145, 60, "", ""},
    {LayoutClass<TGroupBox>, "ExtraBands", "Fields", 162, 46, 147, 60, "", ""},
    {LayoutClass<TCheckBox>, "Summary", "ExtraBands", 8, 16, 130, 17, "", ""},
    {LayoutClass<TCheckBox>, "Pagefooter", "ExtraBands", 8, 36, 130, 17, "", ""},
    {LayoutClass<TLabel>, "lbAvailibleFields", "Fields", 8, 112, 125, 13, "", ""},
    {LayoutClass<TListBox, MultiSelectList>, "AvailibleFields", "Fields", 8, 128, 125, 160, nullptr, ""},
    {LayoutClass<TButton>, "btnAddOne", "Fields", 139, 136, 35, 25, ">", ""},
    {LayoutClass<TButton>, "btnAddAll", "Fields", 139, 166, 35, 25, ">>", ""},
    {LayoutClass<TButton>, "btnDeleteOne", "Fields", 139, 196, 35, 25, "<", ""},
    {LayoutClass<TButton>, "BtnDeleteAll", "Fields", 139, 226, 35, 25, "<<", ""},
    {LayoutClass<TLabel>, "lbFieldsToPrint", "Fields", 180, 112, 100, 13, "", ""},
    {LayoutClass<TListBox>, "PrintFields", "Fields", 180, 128, 100, 160, nullptr, ""},
    {LayoutClass<TSpeedButton>, "MoveUp", "Fields", 286, 160, 23, 22, "^", ""},
    {LayoutClass<TSpeedButton>, "MoveDown", "Fields", 286, 190, 23, 22, "v", ""},
    // Fonts: caption and field font of the master bands; the detail group
    // is never offered.
    {LayoutClass<TLabel, WrappedLabel>, "FontsCaption", "Fonts", 8, 8, 301, 30, "", ""},
    {LayoutClass<TGroupBox>, "MasterSettings", "Fonts", 8, 40, 301, 120, "", ""},
    {LayoutClass<TComboBox, SortedFontNames>, "FNameM1", "MasterSettings", 8, 18, 150, 21, nullptr, ""},
    {LayoutClass<TComboBox>, "FSizeM1", "MasterSettings", 162, 18, 45, 21, nullptr, ""},
    {LayoutClass<TSpeedButton>, "Bold1", "MasterSettings", 212, 18, 23, 22, "B", ""},
    {LayoutClass<TSpeedButton>, "Italic1", "MasterSettings", 236, 18, 23, 22, "I", ""},
    {LayoutClass<TSpeedButton>, "Underline1", "MasterSettings", 260, 18, 23, 22, "U", ""},
    {LayoutClass<TLabel>, "MFontCaption", "MasterSettings", 8, 44, 200, 20, "ABCDE abcde", ""},
    {LayoutClass<TComboBox, SortedFontNames>, "FNameM2", "MasterSettings", 8, 68, 150, 21, nullptr, ""},
    {LayoutClass<TComboBox>, "FSizeM2", "MasterSettings", 162, 68, 45, 21, nullptr, ""},
    {LayoutClass<TSpeedButton>, "Bold2", "MasterSettings", 212, 68, 23, 22, "B", ""},
    {LayoutClass<TSpeedButton>, "Italic2", "MasterSettings", 236, 68, 23, 22, "I", ""},
    {LayoutClass<TSpeedButton>, "Underline2", "MasterSettings", 260, 68, 23, 22, "U", ""},
    {LayoutClass<TLabel>, "MFontFields", "MasterSettings", 8, 94, 200, 20, "ABCDE abcde", ""},
    {LayoutClass<TGroupBox, HiddenGroup>, "DetailSettings", "Fonts", 8, 166, 301, 120, "", ""},
    {LayoutClass<TComboBox, SortedFontNames>, "FNameD1", "DetailSettings", 8, 18, 150, 21, nullptr, ""},
    {LayoutClass<TComboBox>, "FSizeD1", "DetailSettings", 162, 18, 45, 21, nullptr, ""},
    {LayoutClass<TSpeedButton>, "Bold3", "DetailSettings", 212, 18, 23, 22, "B", ""},
    {LayoutClass<TSpeedButton>, "Italic3", "DetailSettings", 236, 18, 23, 22, "I", ""},
    {LayoutClass<TSpeedButton>, "Underline3", "DetailSettings", 260, 18, 23, 22, "U", ""},
    {LayoutClass<TLabel>, "DFontCaption", "DetailSettings", 8, 44, 200, 20, "ABCDE abcde", ""},
    {LayoutClass<TComboBox, SortedFontNames>, "FNameD2", "DetailSettings", 8, 68, 150, 21, nullptr, ""},
    {LayoutClass<TComboBox>, "FSizeD2", "DetailSettings", 162, 68, 45, 21, nullptr, ""},
    {LayoutClass<TSpeedButton>, "Bold4", "DetailSettings", 212, 68, 23, 22, "B", ""},
    {LayoutClass<TSpeedButton>, "Italic4", "DetailSettings", 236, 68, 23, 22, "I", ""},
    {LayoutClass<TSpeedButton>, "Underline4", "DetailSettings", 260, 68, 23, 22, "U", ""},
    {LayoutClass<TLabel>, "DFontFields", "DetailSettings", 8, 94, 200, 20, "ABCDE abcde", ""},
    // Labels: margins, columns, orientation
    {LayoutClass<TLabel, WrappedLabel>, "lbLabels", "Labels", 8, 8, 301, 17, "", ""},
    {LayoutClass<TGroupBox>, "gbMargins", "Labels", 8, 30, 150, 130, "", ""},
    {LayoutClass<TLabel>, "lbMTop", "gbMargins", 8, 22, 50, 13, "", ""},
    {LayoutClass<TEdit>, "MTop", "gbMargins", 60, 18, 50, 21, "", ""},
    {LayoutClass<TLabel>, "Label1", "gbMargins", 114, 22, 32, 13, "", ""},
    {LayoutClass<TLabel>, "lbMBottom", "gbMargins", 8, 50, 50, 13, "", ""},
    {LayoutClass<TEdit>, "MBottom", "gbMargins", 60, 46, 50, 21, "", ""},
    {LayoutClass<TLabel>, "Label2", "gbMargins", 114, 50, 32, 13, "", ""},
    {LayoutClass<TLabel>, "lbMLeft", "gbMargins", 8, 78, 50, 13, "", ""},
    {LayoutClass<TEdit>, "MLeft", "gbMargins", 60, 74, 50, 21, "", ""},
    {LayoutClass<TLabel>, "Label3", "gbMargins", 114, 78, 32, 13, "", ""},
    {LayoutClass<TLabel>, "lbMRight", "gbMargins", 8, 106, 50, 13, "", ""},
    {LayoutClass<TEdit>, "MRight", "gbMargins", 60, 102, 50, 21, "", ""},
    {LayoutClass<TLabel>, "Label4", "gbMargins", 114, 106, 32, 13, "", ""},
    {LayoutClass<TGroupBox>, "gbColumns", "Labels", 166, 30, 143, 80, "", ""},
    {LayoutClass<TLabel>, "lbCColumns", "gbColumns", 8, 22, 50, 13, "", ""},
    {LayoutClass<TSpinEdit, ColumnCount>, "CColumns", "gbColumns", 60, 18, 50, 22, nullptr, ""},
    {LayoutClass<TLabel>, "lbCSpace", "gbColumns", 8, 52, 50, 13, "", ""},
    {LayoutClass<TEdit>, "CSpace", "gbColumns", 60, 48, 50, 21, "", ""},
    {LayoutClass<TLabel>, "Label5", "gbColumns", 114, 52, 26, 13, "", ""},
    {LayoutClass<TLabel>, "Orientation", "Labels", 166, 120, 143, 13, "", ""},
    {LayoutClass<TSpeedButton, PortraitButton>, "Portrait", "Labels", 166, 136, 70, 24, "Portrait", ""},
    {LayoutClass<TSpeedButton, LandscapeButton>, "LandScape", "Labels", 239, 136, 70, 24, "Landscape", ""},
    // ReportSettings
    {LayoutClass<TLabel, WrappedLabel>, "lbReportSettings", "ReportSettings", 8, 8, 301, 30, "", ""},
    {LayoutClass<TLabel>, "lbReportTitle", "ReportSettings", 8, 44, 200, 13, "", ""},
    {LayoutClass<TEdit>, "ReportTitle", "ReportSettings", 8, 60, 301, 21, "", ""},
    {LayoutClass<TGroupBox>, "Frame", "ReportSettings", 8, 92, 301, 64, "", ""},
    {LayoutClass<TLabel>, "lbReportFrame", "Frame", 8, 16, 200, 13, "", ""},
    {LayoutClass<TSpeedButton, FramedButton>, "Framed", "Frame", 8, 34, 80, 24, "Framed", ""},
    {LayoutClass<TSpeedButton, PlainButton>, "SpeedButton8", "Frame", 92, 34, 80, 24, "No frame", ""},
    // Dummy: the measuring labels
    {LayoutClass<TLabel>, "WidthLabel", "Dummy", 8, 8, 20, 13, "X", ""},
    {LayoutClass<TLabel>, "CWidthLabel", "Dummy", 8, 28, 20, 13, "X", ""},
    {LayoutClass<TLabel>, "HeightLabel", "Dummy", 48, 8, 20, 13, "Qpq", ""},
    {LayoutClass<TLabel>, "CHeightLabel", "Dummy", 48, 28, 20, 13, "Qpq", ""},
    // FinalPage
    {LayoutClass<TLabel, WrappedLabel>, "lbFinal", "FinalPage", 8, 8, 301, 60, "", ""},
    // The button row
    {LayoutClass<TButton>, "btnHelp", "", 8, 314, 75, 25, "", ""},
    {LayoutClass<TButton, DisabledButton>, "btnPrev", "", 206, 314, 75, 25, "", ""},
    {LayoutClass<TButton>, "btnNext", "", 287, 314, 75, 25, "", ""},
    {LayoutClass<TButton>, "btnCancel", "", 370, 314, 75, 25, "", ""},
};

// Ties controls of kLayout to string-table ids. The id after that of a CaptionAndHint row is kept
// free of captions, and the margin and column edits use it as their own hint: lbMTop has 32377 and
// MTop has 32378. A new row must not take such an id for something else. The ids skipped after the
// caption of each radio group are its two items, which LanguageInit loads through kRadioItems. One
// id may serve two controls, as 32452 does for both database labels.
const TTextRow kTexts[] = {
    {"", 32430, TTextPart::Caption},
    {"btnNext", 32431, TTextPart::CaptionAndHint},
    {"btnPrev", 32433, TTextPart::CaptionAndHint},
    {"btnHelp", 32437, TTextPart::CaptionAndHint},
    {"btnCancel", 32439, TTextPart::CaptionAndHint},
    {"ROCaption", 32441, TTextPart::Caption},
    {"ReportOptions", 32442, TTextPart::Caption},
    {"MainDataSet", 32445, TTextPart::Caption},
    {"DetaildataSet", 32448, TTextPart::Caption},
    {"TblCaption", 32451, TTextPart::Caption},
    {"lbDatabase", 32452, TTextPart::Caption},
    {"lbSqlDataBase", 32452, TTextPart::Caption},
    {"lbTableName", 32453, TTextPart::Caption},
    {"lbIndex", 32454, TTextPart::Caption},
    {"SQLCaption", 32455, TTextPart::Caption},
    {"SQLStatements", 32456, TTextPart::Caption},
    {"FieldsCaption", 32457, TTextPart::Caption},
    {"PrintArrange", 32458, TTextPart::Caption},
    {"ExtraBands", 32461, TTextPart::Caption},
    {"Summary", 32462, TTextPart::Caption},
    {"Pagefooter", 32463, TTextPart::Caption},
    {"lbAvailibleFields", 32464, TTextPart::Caption},
    {"lbFieldsToPrint", 32465, TTextPart::Caption},
    {"FontsCaption", 32466, TTextPart::Caption},
    {"gbMargins", 32376, TTextPart::Caption},
    {"lbMTop", 32377, TTextPart::CaptionAndHint},
    {"lbMBottom", 32379, TTextPart::CaptionAndHint},
    {"lbMLeft", 32381, TTextPart::CaptionAndHint},
    {"lbMRight", 32383, TTextPart::CaptionAndHint},
    {"MTop", 32378, TTextPart::Hint},
    {"MBottom", 32380, TTextPart::Hint},
    {"MLeft", 32382, TTextPart::Hint},
    {"MRight", 32384, TTextPart::Hint},
    {"gbColumns", 32385, TTextPart::Caption},
    {"lbCColumns", 32386, TTextPart::CaptionAndHint},
    {"lbCSpace", 32388, TTextPart::CaptionAndHint},
    {"CColumns", 32387, TTextPart::Hint},
    {"CSpace", 32389, TTextPart::Hint},
    {"lbLabels", 32468, TTextPart::Caption},
    {"Orientation", 32467, TTextPart::Caption},
    {"lbReportSettings", 32469, TTextPart::Caption},
    {"lbReportTitle", 32470, TTextPart::Caption},
    {"lbReportFrame", 32472, TTextPart::Caption},
    {"lbFinal", 32473, TTextPart::Caption},
};

// A radio group's two items from the string table, and the one chosen.
struct TRadioItems {
  // Name of the group's row in kLayout, where it must be a TRadioGroup.
  const char* group;
  // Id of the first item. The second is read from the next id, so the two strings must be
  // neighbours in the string table.
  int first;
  // Counts from 0; -1 leaves both items unchosen.
  Integer itemIndex;
};

// The item ids follow the caption id in kTexts: ReportOptions has its caption at 32442 and its
// items at 32443 and 32444. DetaildataSet starts with no choice, as its group is hidden; the
// others start on their first item.
constexpr TRadioItems kRadioItems[] = {
    {"ReportOptions", 32443, 0}, {"MainDataSet", 32446, 0}, {"DetaildataSet", 32449, -1}, {"PrintArrange", 32459, 0}};

// The string is a Format pattern that gets a single string argument, the table name as TitleName
// has cut it. A translation has to keep to that one argument.
constexpr int kListFormat = 32471;

}  // namespace

// The field list exists from the start, so FieldList() can be called at any time and gives an
// empty list at first. The controls are made later, in InitComponents; until then TblM() and
// SqlM() have nothing to find.
TfrmReportWizard::TfrmReportWizard(TComponent* owner)
    : TForm(owner), fieldList_(std::make_unique<TStringList>()) {}

// Defined here and not in the header because the header only declares TStringList, while the
// unique_ptr needs the complete type to delete it.
TfrmReportWizard::~TfrmReportWizard() = default;

// Looks the component up by name at each call instead of keeping a pointer, so it depends on the
// "TblM" row of kLayout and its class.
TTable* TfrmReportWizard::TblM() const { return LayoutControl<TTable>(*this, "TblM"); }
TQuery* TfrmReportWizard::SqlM() const { return LayoutControl<TQuery>(*this, "SqlM"); }

// Builds the window in a fixed order: the controls first, then the handlers, which find their
// controls by name. No language text is set here; that waits for Language1 to raise OnInit.
void TfrmReportWizard::InitComponents() {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  // Fits the layout with a margin of 8: the notebook (128 + 317) and the Cancel button (370 + 75)
  // both end at 445, and the button row ends at 314 + 25 = 339 of 347. Change these sizes together
  // with the rows.
  SetClientWidth(453);
  SetClientHeight(347);
  // Has to precede the lines below: Language1 and the controls that ConnectHandlers connects do
  // not exist before it.
  BuildLayout(*this, kLayout);
  LayoutControl<TLanguage>(*this, "Language1")->OnInit = [this](TObject*) { LanguageInit(); };
  ConnectHandlers();
  OnCreate = [this](TObject*) { FormCreate(); };
  // caFree destroys the form on closing instead of hiding it. Whoever opened the wizard must not
  // delete it again, nor read its choices through a kept pointer afterwards.
  OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
}

// Fills in what depends on the language: captions and hints from kTexts, the radio items and the
// title format. Running it again puts each radio group back to its starting choice, so a choice
// the user has made would be lost.
void TfrmReportWizard::LanguageInit() {
  ApplyWindowTexts(*this, kTexts);
  for (const TRadioItems& items : kRadioItems) {
    auto* group = LayoutControl<TRadioGroup>(*this, items.group);
    // Without this a second run would append the items again and leave four buttons in a group
    // instead of two.
    group->Items()->Clear();
    group->Items()->Add(LoadStr(items.first));
    group->Items()->Add(LoadStr(items.first + 1));
    // Comes after both items are added, since an index can only choose an item that exists;
    // clearing the list has also dropped any earlier choice.
    group->SetItemIndex(items.itemIndex);
  }
  // Kept in a field because TblNameChange needs it at each change of table. It must be loaded
  // before the first such change for the title to come out.
  listFormat_ = LoadStr(kListFormat);
}
