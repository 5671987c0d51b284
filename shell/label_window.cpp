/*
 * Draws a label report's sheet to scale and lets the user click the label where printing starts.
 * SetReport stores the report and BuildSheet does the work: it clears the old picture, sizes the
 * window, derives rows and columns from the page, and has DrawLabels make one shape for each
 * label. A label's number lives in its shape's Tag, which ties the click in LabelDown to the start
 * label and to LabelShape's search.
 */
#include "shell/label_window.h"

#include <algorithm>

#include "designer/widgets/window_layout.h"
#include "engine/model/band.h"
#include "engine/model/band_size.h"
#include "engine/model/band_switches.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "platform/controls/buttons.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/panels.h"
#include "platform/rtl/float_math.h"
#include "platform/rtl/format.h"

namespace {

// The sheet picture fits this many pixels; the window is never narrower
// than its button row.
constexpr Extended kSheetWidth = 320, kSheetHeight = 240;
constexpr Integer kMinimumWidth = 235;

template <TAlign Align>
void LoweredPanel(TPanel& panel) {
  panel.SetAlign(Align);
  panel.SetBevelOuter(bvLowered);
  panel.SetCaption("");
}

template <TModalResult Result>
void ModalButton(TButton& button) {
  button.SetModalResult(Result);
  button.SetCancel(Result == mrCancel);
}

// Paper is aligned to the client area and takes whatever the other panels leave, so widening PLeft
// and PRight narrows and centres it. btnHelp has no setup function and so gets no modal result
// here.
constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TPanel, LoweredPanel<alBottom>>, "Panel1", "", 0, 40, 227, 29, nullptr, ""},
    {LayoutClass<TPanel, LoweredPanel<alLeft>>, "PLeft", "", 0, 0, 0, 40, nullptr, ""},
    {LayoutClass<TPanel, LoweredPanel<alRight>>, "PRight", "", 227, 0, 0, 40, nullptr, ""},
    {LayoutClass<TPanel, LoweredPanel<alClient>>, "Paper", "", 0, 0, 227, 40, nullptr, ""},
    {LayoutClass<TButton, ModalButton<mrOk>>, "btnOk", "Panel1", 2, 2, 75, 25, "Ok", ""},
    {LayoutClass<TButton, ModalButton<mrCancel>>, "btnCancel", "Panel1", 77, 2, 75, 25, "Cancel", ""},
    {LayoutClass<TButton>, "btnHelp", "Panel1", 152, 2, 75, 25, "Help", ""},
};

// A band the report lacks counts as zero height, so a missing page header or footer takes nothing
// from the page.
Extended BandHeight(const TQRReport& report, int index) {
  const TQRCustomBand* band = report.Bands()->GetBand(index);
  return band == nullptr ? 0 : band->Size()->Height();
}

}  // namespace

TEtikShape::TEtikShape(TComponent* owner) : TShape(owner) { SetShape(stRoundRect); }

void TEtikShape::SetActive(bool value) {
  // LabelDown calls this for each label on each click; the test spares those that don't change a
  // repaint.
  if (active_ == value) return;
  active_ = value;
  Invalidate();
}

void TEtikShape::Paint() {
  TShape::Paint();
  if (active_) Canvas()->TextOut(4, 4, "AbCdE Txt");
}

void TfrmEtiket::InitComponents() {
  SetBorderStyle(bsToolWindow);
  SetPosition(poScreenCenter);
  SetClientWidth(227);
  SetClientHeight(69);
  BuildLayout(*this, kLayout);
}

TPanel* TfrmEtiket::Paper() const { return LayoutControl<TPanel>(*this, "Paper"); }
TButton* TfrmEtiket::OkButton() const { return LayoutControl<TButton>(*this, "btnOk"); }

TEtikShape* TfrmEtiket::LabelShape(Integer number) const {
  for (int i = 0; i < Paper()->ControlCount(); ++i) {
    auto* shape = ObjectAs<TEtikShape>(Paper()->Controls(i));
    if (shape != nullptr && shape->Tag() == number) return shape;
  }
  throw EComponentError(Format("The label sheet has no label %d", {number}));
}

// Changes the number and the caption only. Which labels show as active is updated by LabelDown.
void TfrmEtiket::SetStartLabel(Integer number) {
  startLabel_ = number;
  SetCaption(Format("Start printing at etiket #%d", {number}));
}

std::string TfrmEtiket::SetReport(TQRReport* report) {
  report_ = report;
  return BuildSheet();
}

// Closing the dialog with a result other than mrOk counts as a refusal.
bool TfrmEtiket::Execute() { return RunDialog(*this, [this] { return ShowModal(); }) == mrOk; }

void TfrmEtiket::ClearSheet() {
  // Freeing a shape takes it out of Paper's controls, so the loop runs backwards to keep the
  // remaining indexes valid.
  for (int i = Paper()->ControlCount() - 1; i >= 0; --i)
    if (auto* shape = ObjectAs<TEtikShape>(Paper()->Controls(i))) shape->Free();
  // The side panels must be back at zero before SizeToSheet measures the frame, or their old
  // widths would count as part of it.
  LayoutControl<TPanel>(*this, "PLeft")->SetWidth(0);
  LayoutControl<TPanel>(*this, "PRight")->SetWidth(0);
  rows_ = columns_ = 0;
}

std::string TfrmEtiket::BuildSheet() {
  // A new sheet starts at label 1, which fits the shapes: they are created active.
  SetStartLabel(1);
  ClearSheet();
  if (report_ == nullptr) return "";
  if (report_->Width() <= 0 || report_->Height() <= 0) return "The report has no size to draw a label sheet of.";
  // The larger ratio wins, so the sheet fits both limits and keeps its proportions. A report of
  // 2100 by 2970 gives max(6.5625, 12.375) = 12.375 and a picture of 170 by 240 pixels.
  const Extended scale = std::max(report_->Width() / kSheetWidth, report_->Height() / kSheetHeight);
  SizeToSheet(static_cast<Integer>(Round(report_->Width() / scale)),
              static_cast<Integer>(Round(report_->Height() / scale)));

  const TQRPage& page = *report_->Page();
  const Extended usable = page.Length() - page.TopMargin() - page.BottomMargin() -
                          BandHeight(*report_, TQRReportBands::kPageHeader) -
                          BandHeight(*report_, TQRReportBands::kPageFooter);
  const bool hasDetail = report_->Bands()->HasDetail();
  const Extended detailHeight = BandHeight(*report_, TQRReportBands::kDetail);
  if (hasDetail && detailHeight <= 0) return "The detail band has no height to divide the label sheet by.";
  // Only whole labels count: a usable length of 277 with a detail height of 40 gives 6 rows.
  // Without a detail band each column is a single label.
  const Integer rows = hasDetail ? static_cast<Integer>(Trunc(usable / detailHeight)) : 1;
  const Integer columns = page.Columns();
  if (rows <= 0) return "The detail band is higher than the page: the label sheet has no rows.";
  if (columns <= 0) return "The page has no columns to divide the label sheet by.";
  // Two pixels are set aside for the offset DrawLabels adds. A 170 by 240 sheet with 2 columns and
  // 6 rows has cells of 84 by 39.
  const Integer cellWidth = (Paper()->Width() - 2) / columns;
  const Integer cellHeight = (Paper()->Height() - 2) / rows;
  if (cellWidth <= 0 || cellHeight <= 0) return "The labels are too small to draw on the label sheet.";
  // Set only after the checks have passed, so a sheet that cannot be divided leaves both counts at
  // the zero from ClearSheet.
  rows_ = rows;
  columns_ = columns;
  DrawLabels(cellWidth, cellHeight);
  return "";
}

// The window takes the sheet's size plus its frame and button row, and is
// widened, the sheet centred, when narrower than the buttons.
void TfrmEtiket::SizeToSheet(Integer sheetWidth, Integer sheetHeight) {
  // The frame is what the window has beyond Paper at this moment, so both differences are taken
  // before any resizing.
  const Integer frameWidth = Width() - Paper()->Width();
  const Integer frameHeight = Height() - Paper()->Height();
  SetWidth(sheetWidth + frameWidth);
  SetHeight(sheetHeight + frameHeight);
  if (Width() >= kMinimumWidth) return;
  // The right side takes the odd pixel: a window 176 wide lacks 59, split into 29 and 30.
  const Integer left = (kMinimumWidth - Width()) / 2;
  const Integer right = kMinimumWidth - Width() - left;
  SetWidth(kMinimumWidth);
  LayoutControl<TPanel>(*this, "PLeft")->SetWidth(left);
  LayoutControl<TPanel>(*this, "PRight")->SetWidth(right);
}

void TfrmEtiket::DrawLabels(Integer cellWidth, Integer cellHeight) {
  for (Integer column = 0; column < columns_; ++column)
    for (Integer row = 0; row < rows_; ++row) {
      auto* shape = Create<TEtikShape>(this);
      shape->SetBounds(column * cellWidth + 2, row * cellHeight + 2, cellWidth - 1, cellHeight - 1);
      shape->SetParent(Paper());
      // Numbers run down each column from 1: with 6 rows, the top label of the second column is 1
      // * 6 + 0 + 1 = 7.
      shape->SetTag(column * rows_ + row + 1);
      shape->OnMouseDown = [this](TObject* sender, TMouseButton, TShiftState, Integer, Integer) {
        LabelDown(sender);
      };
    }
}

void TfrmEtiket::LabelDown(TObject* sender) {
  // The cast relies on the sender being a shape that DrawLabels connected. A click on label 4
  // blanks 1 to 3 and marks 4 and up as active, including any blanked by an earlier click.
  SetStartLabel(static_cast<TComponent*>(sender)->Tag());
  for (int i = 0; i < Paper()->ControlCount(); ++i)
    if (auto* shape = ObjectAs<TEtikShape>(Paper()->Controls(i))) shape->SetActive(shape->Tag() >= startLabel_);
}
