#include "platform/db/dataset.h"

#include <algorithm>

#include "platform/db/data_source.h"
#include "platform/db/record_cursor.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"

using folian::db::Cell;

TDataSet::TDataSet(TComponent* owner) : TComponent(owner), fieldDefs_(this) {}

TDataSet::~TDataSet() {
  cursor_.reset();
  for (TDataSource* source : std::vector<TDataSource*>(dataSources_)) source->SetDataSet(nullptr);
  // Persistent fields belong to the owner and outlive the dataset.
  for (int i = fields_.Count() - 1; i >= 0; --i) fields_[i]->SetDataSetUnchecked(nullptr);
}

void TDataSet::DefineClass(TPropertyBuilder<TDataSet>& p) {
  p.Property("Active", &TDataSet::Active, &TDataSet::SetActive).Default(false);
  p.Property("AfterClose", &TDataSet::AfterClose);
  p.Property("AfterOpen", &TDataSet::AfterOpen);
  p.Property("AfterScroll", &TDataSet::AfterScroll);
  p.Property("BeforeClose", &TDataSet::BeforeClose);
  p.Property("BeforeOpen", &TDataSet::BeforeOpen);
}

void TDataSet::DatabaseError(const std::string& message) const {
  throw EDatabaseError(Name().empty() ? message : Name() + ": " + message);
}

void TDataSet::CheckInactive() const {
  if (Active()) DatabaseError("Cannot perform this operation on an open dataset");
}

void TDataSet::CheckActive() const {
  if (!Active()) DatabaseError("Cannot perform this operation on a closed dataset");
}

void TDataSet::SetActive(bool active) {
  if (ComponentState().Contains(csLoading)) {
    // Other properties that opening depends on may not be read yet, so the request waits for
    // Loaded.
    streamedActive_ = active;
    return;
  }
  if (active)
    Open();
  else
    Close();
}

void TDataSet::Loaded() {
  TComponent::Loaded();
  if (streamedActive_) {
    streamedActive_ = false;
    Open();
  }
}

void TDataSet::UpdateFieldDefs() {
  fieldDefs_.Clear();
  InternalInitFieldDefs();
  fieldDefs_.updated_ = true;
}

void TDataSet::Open() {
  if (Active()) return;
  if (BeforeOpen) BeforeOpen(this);
  opening_ = true;
  try {
    InternalOpen();
    UpdateFieldDefs();
    if (fields_.Count() == 0) CreateDefaultFields();
    BindFields();
    // Until state_ changes below, Active() stays false, so a failure up to here leaves the set
    // closed and needs only AbandonOpen.
    cursor_ = std::make_unique<folian::db::RecordCursor>(InternalOpenCursor());
  } catch (const EDatabaseError& e) {
    AbandonOpen();
    // The set's name tells the user which of several sets failed.
    if (Name().empty() || e.Message().rfind(Name() + ": ", 0) == 0) throw;
    // Only a message without the name gets here; one from BindFields, such as "Orders: Field 'Id'
    // not found", was rethrown as it stood.
    DatabaseError(e.Message());
  } catch (...) {
    AbandonOpen();
    throw;
  }
  opening_ = false;
  state_ = dsBrowse;
  for (int i = 0; i < fields_.Count(); ++i) fields_[i]->ResetLookup();
  GoFirst();
  DataEvent(deUpdateState);
  if (AfterOpen) AfterOpen(this);
}

void TDataSet::AbandonOpen() {
  opening_ = false;
  cursor_.reset();
  FreeDefaultFields();
  InternalClose();
}

void TDataSet::Close() {
  if (!Active()) return;
  if (BeforeClose) BeforeClose(this);
  // The cursor's statement must go before InternalClose, which in a database set may close the
  // database under it.
  cursor_.reset();
  state_ = dsInactive;
  recNo_ = 0;
  eof_ = bof_ = true;
  InternalClose();
  FreeDefaultFields();
  for (int i = 0; i < fields_.Count(); ++i) fields_[i]->Bind(0);
  DataEvent(deUpdateState);
  if (AfterClose) AfterClose(this);
}

void TDataSet::CreateDefaultFields() {
  for (int i = 0; i < fieldDefs_.Count(); ++i) fieldDefs_[i].CreateField(this);
  defaultFields_ = true;
}

void TDataSet::FreeDefaultFields() {
  if (!defaultFields_) return;
  defaultFields_ = false;
  // Runs backwards because a freed field can drop out of fields_, which leaves the lower indexes
  // valid.
  for (int i = fields_.Count() - 1; i >= 0; --i) {
    TField* field = fields_[i];
    if (field->Owner() == this) field->Free();
  }
}

void TDataSet::BindFields() {
  for (int i = 0; i < fields_.Count(); ++i) {
    TField* field = fields_[i];
    if (field->FieldKind() != fkData) {
      field->Bind(0);
      continue;
    }
    const TFieldDef* def = fieldDefs_.FindDef(field->FieldName());
    if (!def) DatabaseError("Field '" + field->FieldName() + "' not found");
    field->Bind(def->FieldNo());
  }
}

const Cell* TDataSet::CurrentCell(int fieldNo) const {
  // Field numbers start at 1 and cells at 0: with three columns, field 3 reads cell 2, while 0 and
  // 4 give null.
  if (!cursor_ || recNo_ == 0 || fieldNo < 1 || fieldNo > cursor_->ColumnCount()) return nullptr;
  return &cursor_->Current()[static_cast<std::size_t>(fieldNo - 1)];
}

void TDataSet::Scrolled(std::int64_t oldRecNo) {
  // Going from record 8 to 10 sends 2; Next on the last record sends nothing, though it sets eof_.
  if (recNo_ == oldRecNo) return;
  DataEvent(deDataSetScroll, static_cast<std::intptr_t>(recNo_ - oldRecNo));
  if (AfterScroll) AfterScroll(this);
}

void TDataSet::GoFirst() {
  const bool found = cursor_->MoveTo(1);
  recNo_ = cursor_->RecNo();
  eof_ = !found || recNo_ == 0;
  bof_ = true;
}

void TDataSet::First() {
  CheckActive();
  const std::int64_t old = recNo_;
  GoFirst();
  Scrolled(old);
}

bool TDataSet::StepForward() {
  if (eof_) return false;
  const bool found = cursor_->MoveTo(recNo_ + 1);
  recNo_ = cursor_->RecNo();
  bof_ = recNo_ == 0;
  eof_ = !found;
  return found;
}

bool TDataSet::StepBackward() {
  if (bof_) return false;
  const bool found = recNo_ > 1 && cursor_->MoveTo(recNo_ - 1);
  recNo_ = cursor_->RecNo();
  eof_ = recNo_ == 0;
  bof_ = !found;
  return found;
}

void TDataSet::Next() { MoveBy(1); }

void TDataSet::Prior() { MoveBy(-1); }

void TDataSet::Last() {
  CheckActive();
  const std::int64_t old = recNo_;
  const bool found = cursor_->MoveToLast();
  recNo_ = cursor_->RecNo();
  eof_ = true;
  bof_ = !found;
  Scrolled(old);
}

int TDataSet::MoveBy(int distance) {
  CheckActive();
  const std::int64_t old = recNo_;
  for (; distance > 0 && StepForward(); --distance) {
  }
  for (; distance < 0 && StepBackward(); ++distance) {
  }
  // With 10 records, MoveBy(5) from record 8 takes two steps, fails on the third, sets eof_ and
  // returns 2. Notifying once here keeps a long move from raising an event per record.
  Scrolled(old);
  return static_cast<int>(recNo_ - old);
}

Integer TDataSet::RecordCount() {
  if (!Active()) return 0;
  const std::int64_t known = cursor_->KnownCount();
  return known >= 0 ? static_cast<Integer>(known) : InternalRecordCount();
}

Integer TDataSet::RecNo() const { return Active() && recNo_ > 0 ? static_cast<Integer>(recNo_) : -1; }

bool TDataSet::PeekRecord(std::int64_t recNo, const std::function<void()>& read) {
  if (!Active() || recNo_ == 0) return false;
  const std::int64_t home = recNo_;
  // Restores the place on each way out: a failed move, a normal return or an exception from read.
  // The move leaves eof_ and bof_ alone, so they need no restoring.
  struct Return {
    TDataSet& set;
    std::int64_t home;
    ~Return() {
      set.cursor_->MoveTo(home);
      set.recNo_ = set.cursor_->RecNo();
    }
  } back{*this, home};
  if (!cursor_->MoveTo(recNo)) return false;
  recNo_ = recNo;
  read();
  return true;
}

TBookmark TDataSet::GetBookmark() {
  if (!Active() || recNo_ == 0) return nullptr;
  return new TBookmarkRec{recNo_, this};
}

// Checks only that the bookmark came from this set and that the set is open; whether the record
// still exists shows when GotoBookmark moves. A bookmark holds a number, not a key, so after
// Requery it may lead to a different record.
bool TDataSet::BookmarkValid(TBookmark bookmark) const {
  return bookmark && bookmark->owner == this && Active() && bookmark->recNo > 0;
}

void TDataSet::GotoBookmark(TBookmark bookmark) {
  CheckActive();
  if (!BookmarkValid(bookmark)) DatabaseError("Record not found");
  const std::int64_t old = recNo_;
  const bool found = cursor_->MoveTo(bookmark->recNo);
  recNo_ = cursor_->RecNo();
  if (!found) {
    // A failed move may still have shifted the cursor, so flags and listeners are brought up to
    // date before the error is raised.
    eof_ = bof_ = recNo_ == 0;
    Scrolled(old);
    DatabaseError("Record not found");
  }
  eof_ = bof_ = false;
  Scrolled(old);
}

void TDataSet::FreeBookmark(TBookmark bookmark) { delete bookmark; }

void TDataSet::DisableControls() { ++disableCount_; }

void TDataSet::EnableControls() {
  if (disableCount_ == 0) return;
  // Calls nest: after two DisableControls and several scrolls, only the second EnableControls
  // sends the single change.
  if (--disableCount_ == 0 && changedWhileDisabled_) {
    changedWhileDisabled_ = false;
    NotifySources(deDataSetChange, 0, false);
  }
}

void TDataSet::DataEvent(TDataEvent event, std::intptr_t info) {
  if (event == deUpdateState) {
    // Links must always learn that the set opened or closed.
    NotifySources(event, info, false);
    return;
  }
  if (ControlsDisabled()) {
    changedWhileDisabled_ = true;
    NotifySources(event, info, true);
    return;
  }
  NotifySources(event, info, false);
}

void TDataSet::NotifySources(TDataEvent event, std::intptr_t info, bool detailsOnly) {
  for (TDataSource* source : std::vector<TDataSource*>(dataSources_)) source->DataEvent(event, info, detailsOnly);
}

void TDataSet::Requery() {
  CheckActive();
  // The first row is read before the new cursor takes over: a statement
  // that fails or is cancelled leaves the records as they were.
  auto cursor = std::make_unique<folian::db::RecordCursor>(InternalOpenCursor());
  cursor->MoveTo(1);
  cursor_ = std::move(cursor);
  GoFirst();
  for (int i = 0; i < fields_.Count(); ++i) fields_[i]->ResetLookup();
  DataEvent(deDataSetChange);
  if (AfterScroll) AfterScroll(this);
}

TField* TDataSet::FieldByName(std::string_view name) const {
  if (TField* field = FindField(name)) return field;
  DatabaseError("Field '" + std::string(name) + "' not found");
}

void TDataSet::GetFieldNames(TStrings* list) const {
  list->BeginUpdate();
  list->Clear();
  if (fields_.Count() > 0) {
    for (int i = 0; i < fields_.Count(); ++i) list->Add(fields_[i]->FieldName());
  } else {
    for (int i = 0; i < fieldDefs_.Count(); ++i) list->Add(fieldDefs_[i].Name());
  }
  list->EndUpdate();
}

std::optional<Cell> TDataSet::Lookup(const std::string&, const std::vector<Cell>&, const std::string&) {
  DatabaseError("This dataset cannot look up values");
}

void TDataSet::AddDataSource(TDataSource* source) { dataSources_.push_back(source); }
void TDataSet::RemoveDataSource(TDataSource* source) { std::erase(dataSources_, source); }

void TDataSet::BeforeDestruction() {
  // Closing here rather than in ~TDataSet lets InternalClose reach the derived class's override;
  // by the time the base destructor runs, the derived part is gone.
  Close();
  TComponent::BeforeDestruction();
}

void TDataSet::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (int i = 0; i < fields_.Count(); ++i)
    if (fields_[i]->Owner() == root) proc(fields_[i]);
}

void TDataSet::SetChildOrder(TComponent* child, int order) {
  if (auto* field = dynamic_cast<TField*>(child)) fields_.Move(fields_.IndexOf(field), order);
}
