// The report wizard's step machine and its button row.
#include "designer/texts/control_texts.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/group_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/notebook.h"
#include "platform/controls/window_functions.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"
#include "shell/report_wizard.h"

namespace {

enum TPageIndex : Integer {
  kFirstPage = 0,
  kTablePage = 1,
  kQueryPage = 2,
  kFieldsPage = 3,
  kFontsPage = 4,
  kLabelsPage = 5,
  kReportSettingsPage = 7,
  kFinalPage = 9,
};

constexpr int kNextText = 32431;
constexpr int kCreateText = 32435;
constexpr Integer kLabelsOption = 1;
constexpr Integer kVertical = 1;

// The page of a step's last digit, for the steps of every range.
constexpr Integer kPageOfStepDigit[] = {-1, kFieldsPage, kFontsPage, kReportSettingsPage, kLabelsPage, kFinalPage};

bool IsTableStep(Integer step) { return step == 100 || step == 300; }
bool IsQueryStep(Integer step) { return step == 110 || step == 310; }
bool IsFieldsStep(Integer step) { return step == 101 || step == 111 || step == 301 || step == 311; }
// A step of one of the four ranges other than its first: its last digit.
Integer RangeDigit(Integer step) {
  const Integer digit = step % 10;
  const Integer range = step - digit;
  const bool inRange = range == 100 || range == 110 || range == 300 || range == 310;
  return inRange && digit >= 1 && digit <= 5 ? digit : 0;
}

}  // namespace

void TfrmReportWizard::ConnectHandlers() {
  LayoutControl<TButton>(*this, "btnNext")->OnClick = [this](TObject*) { btnNextClick(); };
  LayoutControl<TButton>(*this, "btnPrev")->OnClick = [this](TObject*) { btnPrevClick(); };
  LayoutControl<TButton>(*this, "btnCancel")->OnClick = [this](TObject*) { Close(); };
  auto* pages = LayoutControl<TNotebook>(*this, "Pages");
  pages->OnPageChanged = pages->OnEnter = pages->OnExit = [this](TObject*) { PagesPageChanged(); };
  auto* options = LayoutControl<TRadioGroup>(*this, "ReportOptions");
  options->OnClick = options->OnEnter = options->OnExit = [this](TObject*) { ReportOptionsExit(); };
  ConnectDataPages();
  ConnectFieldsPage();
  ConnectFontsPage();
}

void TfrmReportWizard::btnNextClick() {
  if (step_ < lastStep_) {
    SetStep(step_ + 1);
    return;
  }
  try {
    CreateReport();
  } catch (const std::exception& error) {
    Application->ShowException(error);
    return;
  }
  Close();
}

void TfrmReportWizard::btnPrevClick() { SetStep(step_ < firstStep_ ? 0 : step_ - 1); }

void TfrmReportWizard::PagesPageChanged() {
  const Integer page = LayoutControl<TNotebook>(*this, "Pages")->PageIndex();
  auto* next = LayoutControl<TButton>(*this, "btnNext");
  LayoutControl<TButton>(*this, "btnPrev")->SetEnabled(page >= 1);
  SetControlCaptionHint(next, page == kFinalPage ? kCreateText : kNextText);
}

void TfrmReportWizard::ReportOptionsExit() {
  const Integer option = LayoutControl<TRadioGroup>(*this, "ReportOptions")->ItemIndex();
  LayoutControl<TRadioGroup>(*this, "DetaildataSet")->SetEnabled(option == 2);
  const bool labels = option == kLabelsOption;
  if (labels) savedArrange_ = kVertical;
  LayoutControl<TRadioGroup>(*this, "PrintArrange")->SetEnabled(!labels);
  LayoutControl<TGroupBox>(*this, "Frame")->SetVisible(!labels);
}

void TfrmReportWizard::ShowPage(Integer index) { LayoutControl<TNotebook>(*this, "Pages")->SetPageIndex(index); }

void TfrmReportWizard::SetStep(Integer newStep) {
  if (newStep == step_) return;
  if (!LeaveStep(newStep, newStep > step_)) return;
  EnterStep(newStep);
}

void TfrmReportWizard::SetStepRange(Integer first, Integer last, Integer& newStep) {
  firstStep_ = first;
  lastStep_ = last;
  newStep = first;
}

bool TfrmReportWizard::LeaveStep(Integer& newStep, bool forward) {
  if (step_ == 0) {
    const bool labels = LayoutControl<TRadioGroup>(*this, "ReportOptions")->ItemIndex() == kLabelsOption;
    const bool query = LayoutControl<TRadioGroup>(*this, "MainDataSet")->ItemIndex() == 1;
    const Integer first = (labels ? 300 : 100) + (query ? 10 : 0);
    SetStepRange(first, first + 5, newStep);
    LayoutControl<TGroupBox>(*this, "DetailSettings")->SetVisible(false);
    return true;
  }
  try {
    if (IsTableStep(step_)) {
      LayoutControl<TGroupBox>(*this, "ExtraBands")->SetVisible(step_ == 100);
      auto* indexes = LayoutControl<TComboBox>(*this, "TblIndex");
      TTable& table = *TblM();
      table.SetDatabaseName(LayoutControl<TComboBox>(*this, "tblDataBase")->Text());
      table.SetIndexName(indexes->ItemIndex() > 0 ? indexes->Text() : std::string());
      table.SetTableName(LayoutControl<TComboBox>(*this, "TblName")->Text());
      table.Open();
    } else if (IsQueryStep(step_)) {
      // The fields are described from the prepared statement; nothing runs.
      TQuery& query = *SqlM();
      query.Prepare();
      query.FieldDefs().Update();
    } else if (IsFieldsStep(step_)) {
      savedArrange_ = LayoutControl<TRadioGroup>(*this, "PrintArrange")->ItemIndex();
      fieldList_->Assign(*LayoutControl<TListBox>(*this, "PrintFields")->Items());
    }
  } catch (const Exception&) {
    if (forward) return false;
  }
  return true;
}

void TfrmReportWizard::EnterStep(Integer newStep) {
  step_ = newStep;
  if (IsTableStep(newStep)) {
    TTable* table = TblM();
    activeDataSet_ = table;
    table->Close();
    LayoutControl<TComboBox>(*this, "tblDataBase")->SetText(table->DatabaseName());
    LayoutControl<TComboBox>(*this, "TblName")->SetText(table->TableName());
    LayoutControl<TComboBox>(*this, "TblIndex")->SetText(table->IndexName());
    ShowPage(kTablePage);
  } else if (IsQueryStep(newStep)) {
    TQuery* query = SqlM();
    activeDataSet_ = query;
    UpdateParamsButton();
    query->Close();
    query->UnPrepare();
    LayoutControl<TComboBox>(*this, "SqlDataBase")->SetText(query->DatabaseName());
    ShowPage(kQueryPage);
  } else if (IsFieldsStep(newStep)) {
    EnterFieldsStep();
  } else if (const Integer digit = RangeDigit(newStep); digit > 1) {
    ShowPage(kPageOfStepDigit[digit]);
  } else {
    step_ = 0;
    ShowPage(kFirstPage);
  }
}

void TfrmReportWizard::EnterFieldsStep() {
  LayoutControl<TRadioGroup>(*this, "PrintArrange")->SetItemIndex(savedArrange_);
  TStrings& printed = *LayoutControl<TListBox>(*this, "PrintFields")->Items();
  TStrings& available = *LayoutControl<TListBox>(*this, "AvailibleFields")->Items();
  printed.Assign(*fieldList_);
  try {
    activeDataSet_->GetFieldNames(&available);
    for (Integer i = printed.Count() - 1; i >= 0; --i)
      if (available.IndexOf(printed.Strings(i)) < 0) printed.Delete(i);
    for (Integer i = available.Count() - 1; i >= 0; --i)
      if (printed.IndexOf(available.Strings(i)) >= 0) available.Delete(i);
  } catch (const Exception&) {
    MessageBeep(0);
  }
  ShowPage(kFieldsPage);
}
