// The report the wizard builds: page settings, one dataset, a detail band
// with the fields and, for a simple report, a page header with the title,
// a column header with the captions, an optional table frame and the extra
// bands that were ticked.
#include <algorithm>

#include "designer/base/design_form.h"
#include "designer/base/fol_designer.h"
#include "designer/base/main_form_base.h"
#include "designer/files/component_naming.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/band.h"
#include "engine/model/frame.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "engine/printables/label.h"
#include "engine/printables/table_printables.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/spin_edit.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/graphics/font.h"
#include "shell/design_window_factory.h"
#include "shell/number_edits.h"
#include "shell/report_setup_window.h"
#include "shell/report_wizard.h"
#include "shell/wizard_placement.h"

namespace {

constexpr Integer kTitleFontSize = 18;
constexpr Integer kTitleSpace = 10;
constexpr TColor kTableLineColor = 0x00FFFF;

// Makes the new component owned by the given owner, the design window in the calls below, and
// gives it a default name. Ownership is what lets CreateReport drop a half-built report by freeing
// the window.
template <typename T>
T* NewComponent(TComponent& owner) {
  T* component = Create<T>(&owner);
  SetDefaultComponentName(component);
  return component;
}

TQRBand* AddBand(TCustomFolDesignForm& window, TQRBandType type) {
  auto* band = NewComponent<TQRBand>(window);
  band->SetParent(window.Report());
  band->SetBandType(type);
  return band;
}

// Replaces the band's default height by 0. With the vertical arrangement the column header gets no
// captions, so it adds no height of its own.
TQRBand* AddEmptyBand(TCustomFolDesignForm& window, TQRBandType type) {
  TQRBand* band = AddBand(window, type);
  band->SetHeight(0);
  return band;
}

// Margins and column space typed or pasted as anything: none below 0, and
// none so wide that the printable width, the printable length or a
// column's width would go below 0.
void KeepMarginsOnPage(TQRPage& page) {
  // The inner max keeps the upper bound from going below 0, which std::clamp must not be given. On
  // a page 210 wide, a left margin of 250 becomes 210, and the right margin then has a room of 0.
  const auto keep = [&page](int index, Extended room) {
    page.SetValue(index, std::clamp<Extended>(page.GetValue(index), 0, std::max<Extended>(room, 0)));
  };
  keep(TQRPage::kLeftMargin, page.Width());
  // Each second margin is limited by the first one as already corrected, so left comes before
  // right and top before bottom.
  keep(TQRPage::kRightMargin, page.Width() - page.LeftMargin());
  keep(TQRPage::kTopMargin, page.Length());
  keep(TQRPage::kBottomMargin, page.Length() - page.TopMargin());
  const Extended printable = page.Width() - page.LeftMargin() - page.RightMargin();
  // Columns share one space fewer than their number: 190 printable units and three columns allow
  // at most 190 / 2 = 95. The test for more than one column also prevents a division by zero.
  keep(TQRPage::kColumnSpace, page.Columns() > 1 ? printable / (page.Columns() - 1) : printable);
}

// The table frame: a header over the column header band and a line on
// the detail band whose columns follow it.
void AddTableFrame(TCustomFolDesignForm& window, TQRBand& columnHeader, TQRBand& detail) {
  auto* header = NewComponent<TQrHeader>(window);
  header->SetParent(&columnHeader);
  header->SetLeft(1);
  header->SetTop(1);
  // The frame lies one pixel inside the band on each side. An empty column header has height 0,
  // and 0 - 2 would be negative, so the size stops at 0.
  header->SetHeight(std::max<Integer>(columnHeader.Height() - 2, 0));
  header->SetWidth(std::max<Integer>(columnHeader.Width() - 2, 0));
  header->SetLineColors(true);
  header->SetLineColor1(kTableLineColor);
  header->SetLineVert(false);
  for (int side : {TQRFrame::kBottom, TQRFrame::kLeft, TQRFrame::kRight, TQRFrame::kTop})
    header->Frame()->SetDraw(side, true);
  // Puts the frame behind the captions that are already on the band.
  header->SendToBack();
  auto* line = NewComponent<TQrLine>(window);
  line->SetParent(&detail);
  line->SetHeader(header);
  line->SendToBack();
}

void AddTitle(TQRBand& pageHeader, const TFont& captionFont, const std::string& title) {
  auto* label = NewComponent<TQRLabel>(*pageHeader.Owner());
  label->SetParent(&pageHeader);
  label->Font()->AssignFont(captionFont);
  label->Font()->SetSize(kTitleFontSize);
  label->SetTransparent(true);
  label->SetLeft(2);
  label->SetTop(2);
  label->SetCaption(title);
  label->SetAlignToBand(true);
  label->SetAlignment(taCenter);
  // Read after font and caption are set, since both can change the label's size. A label 30 high
  // at top 2 makes the band 2 + 30 + 10 = 42 high.
  pageHeader.SetHeight(label->Top() + label->Height() + kTitleSpace);
}

}  // namespace

void TfrmReportWizard::CreateReport() {
  TCustomFolDesignForm* window = CreateDesignWindow();
  try {
    window->BeforeSave();
    BuildReport(*window);
    window->SetModified();
    window->AfterSave();
    window->PrepareDesignControls();
    window->Show();
  } catch (...) {
    // Frees the unfinished window with the components it owns, then passes the exception on to the
    // caller.
    window->Free();
    throw;
  }
}

void TfrmReportWizard::BuildReport(TCustomFolDesignForm& window) {
  TQRReport& report = *window.Report();
  // The general report settings go in first, so that the wizard's own page choices applied below
  // override them.
  if (frmReportSetUp != nullptr) frmReportSetUp->ApplyToReport(&report);
  if (FolMainForm != nullptr) window.SetDesigner(FolMainForm->FolDesigner());
  ApplyPageChoices(report);
  TDataSet* dataSet = CopyDataSet(window);
  report.SetDataSet(dataSet);

  const TFont& fieldFont = *LayoutControl<TLabel>(*this, "MFontFields")->Font();
  const TFont& captionFont = *LayoutControl<TLabel>(*this, "MFontCaption")->Font();
  const TWizardPlacement placement(Measure(fieldFont, captionFont), fieldFont, captionFont, *fieldList_,
                                   *activeDataSet_);
  const bool simple = LayoutControl<TRadioGroup>(*this, "ReportOptions")->ItemIndex() == 0;
  const bool horizontal = savedArrange_ == 0;
  TQRBand* detail = AddEmptyBand(window, rbDetail);
  detail->Font()->AssignFont(fieldFont);
  if (horizontal)
    placement.AddFieldsHorizontal(*detail, dataSet);
  else
    placement.AddFieldsVertical(*detail, dataSet, simple);
  if (!simple) return;

  TQRBand* pageHeader = AddBand(window, rbPageHeader);
  const std::string title = LayoutControl<TEdit>(*this, "ReportTitle")->Text();
  // An empty title leaves the page header band in place without a label.
  if (!title.empty()) AddTitle(*pageHeader, captionFont, title);
  TQRBand* columnHeader = AddEmptyBand(window, rbColumnHeader);
  if (horizontal) {
    placement.AddColumnCaptions(*columnHeader);
  } else {
    // Works on a copy of the options and sets it back whole, so that options already present are
    // kept.
    TQRReportOptions options = report.Options();
    options.Include(TQRReportOption::FirstPageHeader);
    report.SetOptions(options);
  }
  // Comes after the captions because the frame takes its size from the column header as it stands
  // now.
  if (LayoutControl<TSpeedButton>(*this, "Framed")->Down()) AddTableFrame(window, *columnHeader, *detail);
  if (LayoutControl<TCheckBox>(*this, "Summary")->Checked()) AddBand(window, rbSummary);
  if (LayoutControl<TCheckBox>(*this, "Pagefooter")->Checked()) AddBand(window, rbPageFooter);
}

void TfrmReportWizard::ApplyPageChoices(TQRReport& report) {
  const auto number = [this](const char* edit) { return ReadNumber(LayoutControl<TEdit>(*this, edit)->Text()); };
  TQRPage& page = *report.Page();
  page.SetTopMargin(number("MTop"));
  page.SetBottomMargin(number("MBottom"));
  page.SetLeftMargin(number("MLeft"));
  page.SetRightMargin(number("MRight"));
  page.SetColumns(LayoutControl<TSpinEdit>(*this, "CColumns")->Value());
  page.SetColumnSpace(number("CSpace"));
  report.SetReportTitle(LayoutControl<TEdit>(*this, "ReportTitle")->Text());
  page.SetOrientation(LayoutControl<TSpeedButton>(*this, "Portrait")->Down() ? poPortrait : poLandscape);
  // Has to be last: the room for margins depends on the page's width and length, which the
  // orientation affects, and on the number of columns.
  KeepMarginsOnPage(page);
}

// Builds a fresh table or query owned by the design window from the settings of the wizard's own
// one, so the report does not use a dataset of the wizard.
TDataSet* TfrmReportWizard::CopyDataSet(TCustomFolDesignForm& window) {
  TDBDataSet* copy = nullptr;
  if (LayoutControl<TRadioGroup>(*this, "MainDataSet")->ItemIndex() == 0) {
    auto* table = NewComponent<TTable>(window);
    table->SetDatabaseName(TblM()->DatabaseName());
    table->SetIndexName(TblM()->IndexName());
    table->SetTableName(TblM()->TableName());
    copy = table;
  } else {
    auto* query = NewComponent<TQuery>(window);
    query->SetDatabaseName(SqlM()->DatabaseName());
    query->SQL()->Assign(*SqlM()->SQL());
    for (int i = 0; i < SqlM()->ParamCount(); ++i) {
      const TParam& param = *SqlM()->Params()->Items(i);
      // Matches parameters by name; one that the copy does not have is skipped.
      if (TParam* own = query->Params()->FindParam(param.Name())) own->AssignValue(param);
    }
    copy = query;
  }
  NewComponent<TDataSource>(window)->SetDataSet(copy);
  return copy;
}

TWizardMeasures TfrmReportWizard::Measure(const TFont& fieldFont, const TFont& captionFont) {
  const auto measure = [this](const char* name, const TFont& font) {
    auto* label = LayoutControl<TLabel>(*this, name);
    // The font is assigned before the caller reads width or height, so the measures belong to that
    // font.
    label->Font()->AssignFont(font);
    return label;
  };
  TWizardMeasures measures;
  measures.charW = measure("WidthLabel", fieldFont)->Width();
  measures.fieldLineH = measure("HeightLabel", fieldFont)->Height();
  measures.capCharW = measure("CWidthLabel", captionFont)->Width();
  measures.capLineH = measure("CHeightLabel", captionFont)->Height();
  return measures;
}

