// The report wizard at creation, and its fonts and margins pages.
#include <array>

#include "designer/widgets/font_sizes.h"
#include "designer/widgets/window_layout.h"
#include "engine/output/report_printer.h"
#include "engine/printables/font_size_list.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/controls/speed_button.h"
#include "platform/db/session.h"
#include "platform/graphics/font.h"
#include "shell/number_edits.h"
#include "shell/report_setup_window.h"
#include "shell/report_wizard.h"

namespace {

// A preview label with its name and size boxes (Tag 1 to 4 in this order)
// and the name of its three style buttons (Bold<n>, Italic<n>, Underline<n>).
struct TFontSlot {
  const char* label;
  const char* nameBox;
  const char* sizeBox;
  bool caption;
};

constexpr std::array<TFontSlot, 4> kFontSlots = {{
    {"MFontCaption", "FNameM1", "FSizeM1", true},
    {"MFontFields", "FNameM2", "FSizeM2", false},
    {"DFontCaption", "FNameD1", "FSizeD1", true},
    {"DFontFields", "FNameD2", "FSizeD2", false},
}};

constexpr std::array<const char*, 3> kStyleButtons = {"Bold", "Italic", "Underline"};
constexpr std::array<TFontStyle, 3> kStyles = {fsBold, fsItalic, fsUnderline};
// Each style button toggles in a group of its own.
constexpr Integer kFirstStyleGroup = 10;

constexpr std::array<const char*, 5> kSetUpEdits = {"MTop", "MBottom", "MLeft", "MRight", "CSpace"};
constexpr std::array<const char*, 5> kUnitLabels = {"Label1", "Label2", "Label3", "Label4", "Label5"};

std::string StyleButtonName(std::size_t tag) {
  return kStyleButtons[tag % 3] + std::to_string(tag / 3 + 1);
}

}  // namespace

void TfrmReportWizard::FormCreate() {
  ShowPage(0);
  auto* tableDatabases = LayoutControl<TComboBox>(*this, "tblDataBase");
  Session()->GetDatabaseNames(tableDatabases->Items());
  LayoutControl<TComboBox>(*this, "SqlDataBase")->Items()->Assign(*tableDatabases->Items());
  firstStep_ = 100;
  lastStep_ = 105;
  SetStep(0);
  tableNamesLoaded_ = false;
  indexNamesLoaded_ = false;
  const std::vector<std::string> printerFonts = TQRPrinter::GetPrinterFonts();
  for (const TFontSlot& slot : kFontSlots) {
    auto* sizes = LayoutControl<TComboBox>(*this, slot.sizeBox);
    FillFontSizeList(sizes);
    auto* names = LayoutControl<TComboBox>(*this, slot.nameBox);
    for (const std::string& font : printerFonts) names->Items()->Add(font);
    TFont* font = LayoutControl<TLabel>(*this, slot.label)->Font();
    font->Assign(Font());
    font->SetName("Arial");
    font->SetStyle(slot.caption ? TFontStyles{fsBold} : TFontStyles{});
    names->SetText(font->Name());
    sizes->SetText(std::to_string(font->Size()));
  }
  TakeReportSetUpDefaults();
}

void TfrmReportWizard::TakeReportSetUpDefaults() {
  if (frmReportSetUp == nullptr) return;
  // Loads the stored defaults into the setup window while it has none yet.
  frmReportSetUp->ApplyToReport(nullptr);
  for (const char* edit : kSetUpEdits)
    LayoutControl<TEdit>(*this, edit)->SetText(LayoutControl<TEdit>(*frmReportSetUp, edit)->Text());
  const std::string unit = LayoutControl<TComboBox>(*frmReportSetUp, "PUnits")->Text();
  for (const char* label : kUnitLabels) LayoutControl<TLabel>(*this, label)->SetCaption(unit);
}

void TfrmReportWizard::ConnectFontsPage() {
  for (const TFontSlot& slot : kFontSlots) {
    TFont* font = LayoutControl<TLabel>(*this, slot.label)->Font();
    auto* names = LayoutControl<TComboBox>(*this, slot.nameBox);
    names->OnChange = [font, names](TObject*) { font->SetName(names->Text()); };
    auto* sizes = LayoutControl<TComboBox>(*this, slot.sizeBox);
    sizes->OnChange = [font, sizes](TObject*) { font->SetSize(LeadingFontSize(sizes->Text())); };
  }
  for (std::size_t tag = 0; tag < kFontSlots.size() * kStyles.size(); ++tag) {
    auto* button = LayoutControl<TSpeedButton>(*this, StyleButtonName(tag));
    button->SetTag(static_cast<Integer>(tag));
    button->SetGroupIndex(kFirstStyleGroup + static_cast<Integer>(tag));
    button->SetAllowAllUp(true);
    TFont* font = LayoutControl<TLabel>(*this, kFontSlots[tag / 3].label)->Font();
    const TFontStyle style = kStyles[tag % 3];
    button->OnClick = [font, style, button](TObject*) {
      TFontStyles styles = font->Style();
      button->Down() ? styles.Include(style) : styles.Exclude(style);
      font->SetStyle(styles);
    };
  }
  for (const char* edit : kSetUpEdits) ConnectNumberEdit(*LayoutControl<TEdit>(*this, edit));
}
