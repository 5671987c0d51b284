#pragma once
// TfrmReportWizard: leads the user through a few pages to a simple list
// report or a mailing-label report over one table or one query, and builds
// it in a new design window. Shown modally by the main window; it frees
// itself when it closes.
//
// Steps: the hundreds give the report kind (1 simple, 3 labels), the tens
// the data kind (0 table, 1 query), the last digit the page of the range
// (table or query, fields, fonts, title and frame, margins and columns,
// the last page); 0 is the first page. A table that cannot be opened, or a
// query that cannot be described, keeps the user on its page going
// forward; going back always goes. A query's fields are read by preparing
// its statement only: nothing is run to list them, and a statement that
// changes data is refused.
//
// Creating is all or nothing: when the build fails, the half-built design
// window is freed, the error is shown and the wizard stays open.
#include <memory>
#include <string>

#include "platform/controls/form.h"

class TCustomFolDesignForm;
class TDataSet;
class TDBDataSet;
class TFont;
class TQRReport;
class TQuery;
class TStringList;
class TTable;
struct TWizardMeasures;

class TfrmReportWizard : public TForm {
  FOLIAN_CLASS(TfrmReportWizard, TForm)

 public:
  explicit TfrmReportWizard(TComponent* owner);
  ~TfrmReportWizard() override;

  Integer Step() const { return step_; }
  Integer FirstStep() const { return firstStep_; }
  Integer LastStep() const { return lastStep_; }
  // The wizard's own table or query of the chosen data kind; null before.
  TDBDataSet* ActiveDataSet() const { return activeDataSet_; }
  TTable* TblM() const;
  TQuery* SqlM() const;
  // The fields to print, as the fields page left them.
  const TStringList& FieldList() const { return *fieldList_; }
  Integer SavedArrange() const { return savedArrange_; }

  void SetStep(Integer newStep);
  // Builds the report from the choices (see wizard_generator.cpp); raises
  // after freeing what it made when the build fails.
  void CreateReport();

 protected:
  void InitComponents() override;
  // Everything between taking the new window's report out for the build
  // and putting it back.
  virtual void BuildReport(TCustomFolDesignForm& window);

 private:
  void ConnectHandlers();
  void ConnectDataPages();
  void ConnectFieldsPage();
  void ConnectFontsPage();
  void LanguageInit();
  void FormCreate();
  void TakeReportSetUpDefaults();

  void btnNextClick();
  void btnPrevClick();
  void PagesPageChanged();
  void ReportOptionsExit();
  // False when the step cannot be left (a dataset that would not open
  // while going forward); may replace `newStep` by a range's first step.
  bool LeaveStep(Integer& newStep, bool forward);
  void EnterStep(Integer newStep);
  void SetStepRange(Integer first, Integer last, Integer& newStep);
  void EnterFieldsStep();
  void ShowPage(Integer index);

  void tblDataBaseChange();
  void TblNameEnter();
  void TblNameChange();
  void TblIndexEnter();
  void SqlDataBaseChange();
  void UpdateParamsButton();
  void ParamsClick();
  // Moves the chosen items of one list to the end of the other.
  void MoveFields(const char* from, const char* to, bool selectedOnly);
  void MovePrintField(Integer by);

  void ApplyPageChoices(TQRReport& report);
  // The new report's table or query with its data source.
  TDataSet* CopyDataSet(TCustomFolDesignForm& window);
  TWizardMeasures Measure(const TFont& fieldFont, const TFont& captionFont);

  Integer step_ = 0;
  Integer firstStep_ = 100;
  Integer lastStep_ = 105;
  TDBDataSet* activeDataSet_ = nullptr;
  std::unique_ptr<TStringList> fieldList_;
  Integer savedArrange_ = 0;
  bool tableNamesLoaded_ = false;
  bool indexNamesLoaded_ = false;
  std::string listFormat_;
};
