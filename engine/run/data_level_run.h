#pragma once
// The record loop of a data level during a report run: first record to
// last, group breaks with their headers and footers, the sub-levels before
// and after the detail band, record notifications to printables, progress
// and cancelling. The levels are those of the report model; the bands go
// on the page through the page layout.
#include "platform/rtl/types.h"

class TQRController;
class TQRGroup;
enum class TQRNotifyOperation;

// Before any record: the level tree found again, the notification list
// emptied, the level's data set added to the report's, the sub-levels and
// the group expressions prepared.
void PrepareLevel(TQRController& level);
// After the run, however it ended: every group evaluator of the tree lets
// go of its compiled expression and its data sets.
void UnprepareLevel(TQRController& level);
// The record loop of the level.
void ExecuteLevel(TQRController& level);
// The level's bands once, without records.
void PrintEmpty(TQRController& level);
// True when a group changed at the current record; the groups inside the
// changed one count as changed with it.
bool CheckGroups(TQRController& level);
void PrintGroupHeaders(TQRController& level);
// The footers of the changed groups, innermost first.
void PrintGroupFooters(TQRController& level);
void InvertGroupFlags(TQRController& level);
// ReportNotification(level, operation) to every registered printable.
void SendNotification(TQRController& level, TQRNotifyOperation operation);

// The group's evaluator takes the report's data sets and its expression.
void PrepareGroup(TQRGroup& group);
// Compares the group's value with its last one (by kind, then by value; an
// error value never counts as a change).
void CheckGroupChange(TQRGroup& group);
