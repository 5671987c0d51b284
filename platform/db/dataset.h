#pragma once
// TDataSet: the cursor over the records of a table or query, its fields and
// field definitions, bookmarks, and the notifications its data sources and
// their links receive.
//
// Cursor rules: First on an empty set gives EOF and BOF; Next on the last
// record sets EOF and stays on it (its fields stay readable); Prior on the
// first sets BOF; RecordCount is the real number of records.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/classes/component.h"
#include "platform/db/db_cell.h"
#include "platform/db/field_defs.h"
#include "platform/db/fields.h"

class TDataSource;
class TStrings;

namespace folian::db {
class RecordCursor;
class Statement;
}  // namespace folian::db

enum TDataSetState { dsInactive, dsBrowse };

enum TDataEvent { deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange, deUpdateState };

// A place in a dataset; made by GetBookmark, freed by FreeBookmark.
struct TBookmarkRec {
  std::int64_t recNo = 0;
  const void* owner = nullptr;
};
using TBookmark = TBookmarkRec*;

class TDataSet;
using TDataSetNotifyEvent = TEvent<void(TDataSet* dataSet)>;

class TDataSet : public TComponent {
  FOLIAN_CLASS(TDataSet, TComponent)

 public:
  explicit TDataSet(TComponent* owner);
  ~TDataSet() override;
  static void DefineClass(TPropertyBuilder<TDataSet>& p);

  // Raise EDatabaseError with the reason when the set cannot be opened.
  void Open();
  void Close();
  bool Active() const { return state_ != dsInactive; }
  void SetActive(bool active);
  TDataSetState State() const { return state_; }

  void First();
  void Next();
  void Prior();
  void Last();
  // Moves up to `distance` records (negative: back); returns how far it went.
  int MoveBy(int distance);
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  bool IsEmpty() const { return Active() && recNo_ == 0; }
  // The real number of records (0 when closed).
  Integer RecordCount();
  // The current record's number from 1; -1 without a current record.
  Integer RecNo() const;

  TBookmark GetBookmark();
  // Raises EDatabaseError "Record not found" for a bookmark of another set
  // or a record that is gone.
  void GotoBookmark(TBookmark bookmark);
  void FreeBookmark(TBookmark bookmark);
  bool BookmarkValid(TBookmark bookmark) const;

  // While disabled, data sources hear nothing (detail datasets still
  // follow their master); enabling sends one data set change.
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return disableCount_ > 0; }

  TFields& Fields() { return fields_; }
  int FieldCount() const { return fields_.Count(); }
  // Case-insensitive; FieldByName raises "Field '<name>' not found".
  TField* FindField(std::string_view name) const { return fields_.FindField(name); }
  TField* FieldByName(std::string_view name) const;
  void GetFieldNames(TStrings* list) const;
  TFieldDefs& FieldDefs() { return fieldDefs_; }
  // What FieldDefs().Update() runs.
  void UpdateFieldDefs();
  // True while the fields were made by the set itself when it opened.
  bool DefaultFields() const { return defaultFields_; }

  // The dataset whose records select this one's (a table's MasterSource, a
  // query's DataSource), or null.
  virtual TDataSet* MasterDataSet() const { return nullptr; }
  // The value of `resultField` in the first record whose `keyFields`
  // (";" list) equal `keyValues`; nothing when no record matches. The
  // cursor does not move.
  virtual std::optional<folian::db::Cell> Lookup(const std::string& keyFields,
                                                 const std::vector<folian::db::Cell>& keyValues,
                                                 const std::string& resultField);

  TDataSetNotifyEvent BeforeOpen;
  TDataSetNotifyEvent AfterOpen;
  TDataSetNotifyEvent BeforeClose;
  TDataSetNotifyEvent AfterClose;
  TDataSetNotifyEvent AfterScroll;

  // Runs `read` with record `recNo` (from 1) as the current record, then
  // returns to the record before; nobody hears of it (a grid painting rows
  // it does not stand on). False when there is no such record.
  bool PeekRecord(std::int64_t recNo, const std::function<void()>& read);

  // The current record's values, or null without one; for the fields.
  const folian::db::Cell* CurrentCell(int fieldNo) const;

  void Loaded() override;
  void BeforeDestruction() override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;

 protected:
  // Runs first when the set opens; InternalClose undoes it, also when the
  // open fails.
  virtual void InternalOpen() {}
  // Reads the field definitions; must work while the set is closed.
  virtual void InternalInitFieldDefs() = 0;
  // The statement whose rows are the records.
  virtual std::unique_ptr<folian::db::Statement> InternalOpenCursor() = 0;
  virtual Integer InternalRecordCount() = 0;
  // Runs after the cursor is gone.
  virtual void InternalClose() {}

  // Runs the statement again (the master moved) and goes to the first
  // record; the data sources hear a data set change.
  void Requery();
  // Raises EDatabaseError with the component name in front of `message`.
  [[noreturn]] void DatabaseError(const std::string& message) const;
  void CheckInactive() const;
  void CheckActive() const;
  void DataEvent(TDataEvent event, std::intptr_t info = 0);
  bool Opening() const { return opening_; }

 private:
  friend class TDataSource;
  friend class TField;
  void AddDataSource(TDataSource* source);
  void RemoveDataSource(TDataSource* source);
  void AddField(TField* field) { fields_.Add(field); }
  void RemoveField(TField* field) { fields_.Remove(field); }

  void CreateDefaultFields();
  void BindFields();
  void FreeDefaultFields();
  void GoFirst();
  // One record on without notifications; false when there is none.
  bool StepForward();
  bool StepBackward();
  void AbandonOpen();
  void Scrolled(std::int64_t oldRecNo);
  void NotifySources(TDataEvent event, std::intptr_t info, bool detailsOnly);

  TDataSetState state_ = dsInactive;
  TFields fields_;
  TFieldDefs fieldDefs_;
  bool defaultFields_ = false;
  std::unique_ptr<folian::db::RecordCursor> cursor_;
  std::int64_t recNo_ = 0;  // 0: no current record
  bool eof_ = true;
  bool bof_ = true;
  int disableCount_ = 0;
  bool changedWhileDisabled_ = false;
  bool streamedActive_ = false;
  bool opening_ = false;
  std::vector<TDataSource*> dataSources_;
};
