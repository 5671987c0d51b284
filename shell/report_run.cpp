// The design window's print and preview: design state off, print
// conditions in, parameters and the master browser, the engine's run, and
// everything put back.
#include "shell/report_run.h"

#include <map>

#include "data/show_data_dialog.h"
#include "designer/base/design_form.h"
#include "designer/files/file_hooks.h"
#include "engine/expressions/evaluator.h"
#include "engine/model/band.h"
#include "engine/model/controller.h"
#include "engine/model/report.h"
#include "engine/run/band_engine.h"
#include "platform/controls/application.h"
#include "platform/controls/message_dialogs.h"
#include "platform/controls/window_functions.h"
#include "shell/drawing_lock.h"
#include "shell/label_window.h"

namespace {

// A band prints when its condition gives true; a condition that gives no
// Boolean (a number, a string, an error) lets it print as the engine chose.
void ApplyPrintCondition(const TQRReport& report, const TQRCustomBand& band, bool& printBand) {
  if (band.Hint().empty()) return;
  TQREvaluator evaluator;
  if (report.RunState().DataSets != nullptr) evaluator.DataSets = *report.RunState().DataSets;
  const TQREvResult result = evaluator.Calculate(band.Hint());
  if (result.Kind == rkBoolean) printBand = result.BoolValue;
}

// Takes the window's controls out of design state and gives each band with
// a print condition the condition as its BeforePrint; the destructor puts
// back design state and each band's own handler.
class TRunHooks {
 public:
  explicit TRunHooks(TCustomFolDesignForm& window) : window_(window) {
    window_.SetRunBusy(true);
    TQRReport* report = window_.Report();
    for (int i = 0; i < window_.ComponentCount(); ++i) {
      TComponent* component = window_.Components(i);
      if (auto* control = ObjectAs<TControl>(component)) ClearControlDesigning(control);
      auto* band = ObjectAs<TQRCustomBand>(component);
      if (band == nullptr || band->Hint().empty()) continue;
      if (band->BeforePrint) MessageBeep(0);
      saved_.emplace(band, band->BeforePrint);
      band->BeforePrint = [report](TQRCustomBand* sender, bool& printBand) {
        ApplyPrintCondition(*report, *sender, printBand);
      };
    }
  }
  ~TRunHooks() {
    for (int i = 0; i < window_.ComponentCount(); ++i) {
      TComponent* component = window_.Components(i);
      if (auto* control = ObjectAs<TControl>(component)) SetControlDesigning(control);
      auto* band = ObjectAs<TQRCustomBand>(component);
      if (band == nullptr) continue;
      if (const auto found = saved_.find(band); found != saved_.end()) band->BeforePrint = found->second;
    }
    window_.SetRunBusy(false);
  }
  TRunHooks(const TRunHooks&) = delete;
  TRunHooks& operator=(const TRunHooks&) = delete;

 private:
  TCustomFolDesignForm& window_;
  std::map<const TComponent*, TQRBandBeforePrintEvent> saved_;
};

// Forgets the parameter answers and closes the datasets after the run.
class TRunData {
 public:
  explicit TRunData(TCustomFolDesignForm& window) : window_(window) {}
  ~TRunData() {
    window_.ClearParamList();
    window_.CloseDataSets();
  }
  TRunData(const TRunData&) = delete;
  TRunData& operator=(const TRunData&) = delete;

 private:
  TCustomFolDesignForm& window_;
};

// The data browser on a dataset that has a master, so that the user can
// place the master records; false when the user cancelled it.
bool BrowseMasters(TDataSet* dataSet) {
  TDataSet* master = nullptr;
  if (dataSet == nullptr || !MasterDataSetHook || !MasterDataSetHook(dataSet, master)) return true;
  auto browser = CreateUnique<TfrmShowData>(Application);
  return browser->ShowDataSet(dataSet, false, false) != mrCancel;
}

// Top-most windows step back while the preview shows.
class TTopMostsScope {
 public:
  TTopMostsScope() { Application->NormalizeTopMosts(); }
  ~TTopMostsScope() { Application->RestoreTopMosts(); }
  TTopMostsScope(const TTopMostsScope&) = delete;
  TTopMostsScope& operator=(const TTopMostsScope&) = delete;
};

// A label report asks for the first free label of the sheet; false when
// the user cancelled. A sheet that cannot be divided is said so and the
// run starts at the first label.
bool AskStartLabel(TQRReport& report, Integer& startLabel) {
  startLabel = 1;
  if ((report.Tag() & kLabelReportBit) == 0) return true;
  auto dialog = CreateUnique<TfrmEtiket>(Application);
  if (const std::string fault = dialog->SetReport(&report); !fault.empty()) {
    ShowMessage(fault);
    return true;
  }
  if (!dialog->Execute()) return false;
  startLabel = dialog->StartLabel();
  return true;
}

// The labels before the start stay blank for this run only.
class TBlankLabelsScope {
 public:
  TBlankLabelsScope(TQRController& level, Integer blanks) : level_(level) { level_.SetBlankDetails(blanks); }
  ~TBlankLabelsScope() { level_.SetBlankDetails(0); }
  TBlankLabelsScope(const TBlankLabelsScope&) = delete;
  TBlankLabelsScope& operator=(const TBlankLabelsScope&) = delete;

 private:
  TQRController& level_;
};

}  // namespace

bool RunDesignReport(TCustomFolDesignForm& window, bool preview) {
  TQRReport* report = window.Report();
  if (report == nullptr) return false;
  TRunHooks hooks(window);
  TRunData data(window);
  if (!window.AskParams()) return false;
  window.OpenDataSets();
  if (!BrowseMasters(report->DataSet())) return false;
  Integer startLabel = 1;
  if (!AskStartLabel(*report, startLabel)) return false;
  TBlankLabelsScope blanks(*report->Controller(), startLabel - 1);
  if (preview) {
    TTopMostsScope topMosts;
    PreviewReport(*report);
  } else {
    TDrawingLock lock(window);
    PrintReport(*report);
  }
  return true;
}
