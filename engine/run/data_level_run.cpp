/*
 * Drives one data level record by record and recurses into its sub-levels. PrepareLevel must come
 * first: it collects the data sets and readies the group evaluators that CheckGroups later reads.
 * ExecuteLevel then loops: group headers, sub-levels before, detail band, sub-levels after, next
 * record, footers of the groups that ended. The groups' Changed flags link these steps:
 * CheckGroups sets them and the header and footer printers read them. Cancelling is read from the
 * report's printer, so nested levels unwind without passing a result up.
 */
#include "engine/run/data_level_run.h"

#include <cstdint>
#include <unordered_set>

#include "engine/expressions/evaluator.h"
#include "engine/model/band.h"
#include "engine/model/controller.h"
#include "engine/model/group.h"
#include "engine/model/printable.h"
#include "engine/model/report.h"
#include "engine/model/report_records.h"
#include "engine/output/report_printer.h"
#include "engine/output/report_printer_hooks.h"
#include "engine/run/band_engine.h"
#include "engine/run/page_layout.h"
#include "platform/controls/live_controls.h"
#include "platform/db/dataset.h"

namespace {

bool Designing(const TComponent& component) { return component.ComponentState().Contains(csDesigning); }

bool HasActiveDataSet(const TQRController& level) { return level.DataSet() != nullptr && level.DataSet()->Active(); }

// A level without a report or printer object counts as not cancelled.
bool Cancelled(const TQRController& level) {
  const TQRReport* report = level.ParentReport();
  return report != nullptr && report->QRPrinter() != nullptr && report->QRPrinter()->Cancelled();
}

// Handles the pending messages, so that the windows can act, and tells
// whether they asked the run to stop.
bool ProcessMessagesAndCancelled(const TQRController& level) {
  // Messages go first, so that a cancel request waiting in the queue is seen by the check right
  // after it.
  ProcessPendingMessages();
  return Cancelled(level);
}

// A null band is accepted, so callers pass optional headers and footers unchecked.
void MakeSpaceAndPrint(TQRReport& report, TQRCustomBand* band) {
  if (band == nullptr) return;
  const folian::controls::TControlRef alive(band);
  band->MakeSpace();
  // Making room prints page bands, whose handlers may free this one.
  if (alive.Get() != nullptr) PrintBand(report, band);
}

// Kinds must match before values count: integer 1 and double 1.0 differ. Two errors are equal, but
// a step from a value to an error, or back, differs in kind and so starts a new group.
bool SameValue(const TQREvResult& a, const TQREvResult& b) {
  if (a.Kind != b.Kind) return false;
  switch (a.Kind) {
    case rkInteger:
      return a.IntValue == b.IntValue;
    case rkDouble:
      return a.DoubleValue == b.DoubleValue;
    case rkString:
      return a.StringValue == b.StringValue;
    case rkBoolean:
      return a.BoolValue == b.BoolValue;
    case rkError:
      return true;
  }
  return true;
}

// Runs every sub-level of one side in order; false when the run was
// cancelled inside one of them.
bool ExecuteSubLevels(TQRController& level, bool before) {
  const Integer count = before ? level.SubBeforeCount() : level.SubAfterCount();
  for (Integer i = 0; i < count; ++i) {
    if (TQRController* sub = before ? level.SubBeforeAt(i) : level.SubAfterAt(i)) ExecuteLevel(*sub);
    // ExecuteLevel returns nothing, so a cancel inside the sub-level is found by asking the
    // printer again.
    if (Cancelled(level)) return false;
  }
  return true;
}

// The visited set makes each level handled once, and ends the recursion if the levels form a loop.
void UnprepareTree(TQRController& level, std::unordered_set<const TQRController*>& visited) {
  if (!visited.insert(&level).second) return;
  for (Integer i = 0; i < level.GroupCount(); ++i)
    if (TQRGroup* group = level.GroupAt(i)) {
      group->Evaluator().Unprepare();
      group->Evaluator().DataSets.clear();
    }
  for (Integer i = 0; i < level.SubBeforeCount(); ++i)
    if (TQRController* sub = level.SubBeforeAt(i)) UnprepareTree(*sub, visited);
  for (Integer i = 0; i < level.SubAfterCount(); ++i)
    if (TQRController* sub = level.SubAfterAt(i)) UnprepareTree(*sub, visited);
}

// Data sets are gathered on the way down and groups prepared on the way back, so a group's
// expression can use the data sets of its own level and of those below. With data set A here and
// sub-levels on B and then C, the groups of the first sub-level get A and B, while this level's
// groups get A, B and C.
void PrepareTree(TQRController& level, std::unordered_set<const TQRController*>& visited) {
  if (!visited.insert(&level).second) return;
  // The tree has to be rebuilt before the loops below, which walk the sub-levels and groups it
  // finds.
  level.BuildTree();
  level.ClearNotifyClients();
  TQRReport* report = level.ParentReport();
  if (report != nullptr && HasActiveDataSet(level) && report->RunState().DataSets)
    report->RunState().DataSets->push_back(level.DataSet());
  for (Integer i = 0; i < level.SubBeforeCount(); ++i)
    if (TQRController* sub = level.SubBeforeAt(i)) PrepareTree(*sub, visited);
  for (Integer i = 0; i < level.SubAfterCount(); ++i)
    if (TQRController* sub = level.SubAfterAt(i)) PrepareTree(*sub, visited);
  for (Integer i = 0; i < level.GroupCount(); ++i)
    if (TQRGroup* group = level.GroupAt(i)) PrepareGroup(*group);
}

}  // namespace

void PrepareLevel(TQRController& level) {
  std::unordered_set<const TQRController*> visited;
  PrepareTree(level, visited);
}

void UnprepareLevel(TQRController& level) {
  std::unordered_set<const TQRController*> visited;
  UnprepareTree(level, visited);
}

// The evaluator needs its data sets before Prepare sees the expression. Clearing ValueTaken makes
// the first check of the run report a change, whatever value an earlier run left behind.
void PrepareGroup(TQRGroup& group) {
  TQRReport* report = group.ParentReport();
  TQREvaluator& evaluator = group.Evaluator();
  evaluator.DataSets.clear();
  if (report != nullptr && report->RunState().DataSets) evaluator.DataSets = *report->RunState().DataSets;
  evaluator.Prepare(group.Expression());
  group.ValueTaken = false;
}

void CheckGroupChange(TQRGroup& group) {
  group.Changed = false;
  if (!group.ValueTaken) {
    group.LastResult = group.Evaluator().Value();
    group.Changed = true;
    group.ValueTaken = true;
    return;
  }
  TQREvResult value = group.Evaluator().Value();
  if (SameValue(group.LastResult, value)) return;
  group.Changed = true;
  group.LastResult = std::move(value);
}

// Index 0 is the outermost group. The search stops at the first change, since everything inside it
// restarts anyway: with groups on country and city, a new country restarts the city group even
// when the city's name is the same.
bool CheckGroups(TQRController& level) {
  Integer changedAt = -1;
  for (Integer i = 0; i < level.GroupCount(); ++i) {
    TQRGroup* group = level.GroupAt(i);
    if (group == nullptr) continue;
    CheckGroupChange(*group);
    if (group->Changed) {
      changedAt = i;
      break;
    }
  }
  if (changedAt < 0) return false;
  for (Integer i = changedAt + 1; i < level.GroupCount(); ++i) {
    TQRGroup* group = level.GroupAt(i);
    if (group == nullptr) continue;
    // The inner groups take the current value as well, or the next record would be compared with
    // one from the group that has just ended.
    group->LastResult = group->Evaluator().Value();
    group->Changed = true;
    group->ValueTaken = true;
  }
  return true;
}

void PrintGroupHeaders(TQRController& level) {
  TQRReport* report = level.ParentReport();
  if (report == nullptr) return;
  for (Integer i = 0; i < level.GroupCount(); ++i)
    if (TQRGroup* group = level.GroupAt(i); group != nullptr && group->Changed) MakeSpaceAndPrint(*report, group);
}

// Goes from the highest index down, the reverse of the headers, so that inner groups close before
// the ones around them.
void PrintGroupFooters(TQRController& level) {
  TQRReport* report = level.ParentReport();
  if (report == nullptr) return;
  for (Integer i = level.GroupCount() - 1; i >= 0; --i)
    if (TQRGroup* group = level.GroupAt(i); group != nullptr && group->Changed)
      MakeSpaceAndPrint(*report, group->FooterBand());
}

// Used once the records are finished. Say the last check changed groups 1 and 2 of three: their
// footers are already printed, and inverting leaves only group 0 marked, so each footer prints
// once. If nothing changed, all become marked and all close.
void InvertGroupFlags(TQRController& level) {
  for (Integer i = 0; i < level.GroupCount(); ++i)
    if (TQRGroup* group = level.GroupAt(i)) group->Changed = !group->Changed;
}

void SendNotification(TQRController& level, TQRNotifyOperation operation) {
  for (Integer i = 0; i < level.NotifyClientCount(); ++i)
    if (TQRPrintable* printable = level.NotifyClientAt(i)) printable->ReportNotification(&level, operation);
}

// No group bands or record notifications here. A cancel in a sub-level skips the bands after it.
void PrintEmpty(TQRController& level) {
  TQRReport* report = level.ParentReport();
  if (report == nullptr) return;
  MakeSpaceAndPrint(*report, level.Header());
  if (!ExecuteSubLevels(level, true)) return;
  MakeSpaceAndPrint(*report, level.Detail());
  if (!ExecuteSubLevels(level, false)) return;
  MakeSpaceAndPrint(*report, level.Footer());
}

void ExecuteLevel(TQRController& level) {
  TQRReport* report = level.ParentReport();
  // True when the level has no source of records at all: neither an active data set nor an
  // OnNeedData handler.
  const bool needsData = !HasActiveDataSet(level) && !level.OnNeedData;
  if (needsData || report == nullptr) {
    if (level.PrintIfEmpty()) PrintEmpty(level);
    return;
  }
  Integer recordCount = 1;
  bool moreData = true;
  TDataSet* dataSet = HasActiveDataSet(level) ? level.DataSet() : nullptr;
  // The handler answers through moreData. The flag is true at the first question and false at
  // later ones, so a handler that leaves it alone gets one record. At design time the handler is
  // not called, which also gives one pass.
  auto askForData = [&level, &moreData] {
    if (!Designing(level)) level.OnNeedData(level.LevelOwner(), moreData);
  };
  if (dataSet != nullptr) {
    dataSet->First();
    moreData = !dataSet->Eof();
    if (dataSet == report->DataSet()) recordCount = ReportRecordCount(*report);
    if (!moreData && level.PrintIfEmpty()) PrintEmpty(level);
  } else {
    askForData();
  }
  level.SetDetailNumber(0);
  CheckGroups(level);
  if (!moreData) return;
  if (ProcessMessagesAndCancelled(level)) return;
  MakeSpaceAndPrint(*report, level.Header());
  // Only the report's own level prints this, below its header. Later pages get their column header
  // from NewColumn, including when making room for the level's header has already moved the run to
  // page 2.
  if (report->RunState().PageNo == 1 && level.LevelOwner() == report) PrintBand(*report, report->FindBand(rbColumnHeader));
  if (TQRCustomBand* detail = level.Detail())
    for (Integer i = 0; i < level.BlankDetails(); ++i) detail->PrintBlank();

  bool firstRecord = true;
  while (moreData) {
    // Messages were just handled before the first record.
    if (!firstRecord && ProcessMessagesAndCancelled(level)) return;
    firstRecord = false;
    level.SetDetailNumber(level.DetailNumber() + 1);
    PrintGroupHeaders(level);
    if (!ExecuteSubLevels(level, true)) return;
    // Room is made before the notification, so a page change forced here prints its bands before
    // the printables hear of the new record.
    if (TQRCustomBand* detail = level.Detail()) detail->MakeSpace();
    SendNotification(level, TQRNotifyOperation::RecordChanged);
    PrintBand(*report, level.Detail());
    if (!ExecuteSubLevels(level, false)) return;
    if (dataSet != nullptr) {
      dataSet->Next();
      moreData = !dataSet->Eof();
    } else {
      moreData = false;
      askForData();
    }
    // The check runs on the new record and has already stored its group values, so stepping back
    // for the footers and forward again needs no second check.
    if (CheckGroups(level)) {
      // The footers see the last record of the finished group.
      if (dataSet != nullptr) dataSet->Prior();
      PrintGroupFooters(level);
      if (dataSet != nullptr) dataSet->Next();
    }
    // A zero record count would divide by zero. Record 50 of 200 gives 5000 / 200 = 25 percent;
    // the product is formed in 64 bits so that a high record number cannot overflow it.
    if (dataSet != nullptr && dataSet == report->DataSet() && recordCount != 0 && report->QRPrinter() != nullptr)
      report->QRPrinter()->SetProgress(
          static_cast<Integer>(static_cast<std::int64_t>(level.DetailNumber()) * 100 / recordCount));
  }
  // Closes the groups still open after the last record.
  InvertGroupFlags(level);
  PrintGroupFooters(level);
  MakeSpaceAndPrint(*report, level.Footer());
}
