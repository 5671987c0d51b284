#pragma once
// TfrmReportSetUp: the page setup of a report (paper, units, margins,
// columns, font, page frame, character set, header and footer options and
// the label flag). A per-report window is filled by LoadFromReport and
// writes the report on OK, the character set included; nothing changes the
// report before OK. The global instance frmReportSetUp holds the defaults
// for new reports, read from the settings section "DefReport" until it is
// first shown, and writes them there when it goes, if it was shown.
//
// Switching the units converts every length text through the engine's own
// unit conversion. OK refuses a font size, frame width or custom paper
// size that reads as 0 and names the field.
#include <string>

#include "engine/model/units.h"
#include "platform/controls/form.h"

class TQRReport;

class TfrmReportSetUp : public TForm {
  FOLIAN_CLASS(TfrmReportSetUp, TForm)

 public:
  explicit TfrmReportSetUp(TComponent* owner) : TForm(owner) {}
  ~TfrmReportSetUp() override;

  void LoadFromReport(TQRReport* report);
  // Null: nothing. The global instance reads its defaults first while it
  // has never been shown.
  void ApplyToReport(TQRReport* report);
  // The defaults mode: units MM, the stored defaults, no Cancel button.
  void FormInit();

 protected:
  void InitComponents() override;

 private:
  bool IsDefaultsWindow() const;
  void Language1Init();
  void FormCreate();
  void FormShow();
  void FormDestroy();
  void FillUnits(TQRUnit unit);
  void LoadDefaults();
  void SaveDefaults();
  void PUnitsChange();
  void btnOkClick();
  void btnColorClick();
  // The first field that reads as 0 where 0 is not allowed, as the user
  // knows it; empty when all are fine.
  std::string ZeroField();

  TQRReport* report_ = nullptr;
  bool needDefaults_ = true;
  std::string oldUnits_;
};

extern TfrmReportSetUp* frmReportSetUp;
