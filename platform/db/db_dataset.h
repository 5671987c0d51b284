#pragma once
// TDBDataSet: a dataset whose records come from a database named by alias
// (DatabaseName) through the default session.
#include <string>
#include <vector>

#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/sql_text.h"

class TDatabase;

namespace folian::db {
class Connection;
}

class TDBDataSet : public TDataSet {
  FOLIAN_CLASS(TDBDataSet, TDataSet)

 public:
  explicit TDBDataSet(TComponent* owner) : TDataSet(owner) {}
  static void DefineClass(TPropertyBuilder<TDBDataSet>& p);

  const std::string& DatabaseName() const { return databaseName_; }
  // Raises EDatabaseError while open.
  void SetDatabaseName(const std::string& name);
  // The database while the set is open (or prepared), else null.
  TDatabase* Database() const { return database_; }
  // The connection's dialect, or the alias's while not connected.
  folian::db::SqlDialect Dialect() const;

  std::optional<folian::db::Cell> Lookup(const std::string& keyFields, const std::vector<folian::db::Cell>& keyValues,
                                         const std::string& resultField) override;

 protected:
  // The connection; while the set is closed the database is opened for
  // the caller's operation only (see ConnectionUse).
  class ConnectionUse {
   public:
    explicit ConnectionUse(TDBDataSet& dataSet);
    ~ConnectionUse();
    ConnectionUse(const ConnectionUse&) = delete;
    ConnectionUse& operator=(const ConnectionUse&) = delete;
    folian::db::Connection& operator*() const;
    folian::db::Connection* operator->() const { return &**this; }

   private:
    TDBDataSet& dataSet_;
    bool acquired_ = false;
  };

  // Runs when DatabaseName has changed.
  virtual void DatabaseNameChanged() {}
  // Keeps the database open until ReleaseDatabase.
  void AcquireDatabase();
  void ReleaseDatabase();
  void InternalOpen() override { AcquireDatabase(); }
  void InternalClose() override { ReleaseDatabase(); }

  // Whether a query must give the records in the dataset's order; a count
  // does not, and an ORDER BY keeps the database from counting cheaply.
  enum class TRowOrder { Ordered, Unordered };
  // The SELECT whose rows are the records, and the values of its :name
  // parameters in order of first use.
  virtual void RecordQuery(std::string& sql, std::vector<folian::db::Cell>& values, TRowOrder order) = 0;
  std::unique_ptr<folian::db::Statement> InternalOpenCursor() override;
  Integer InternalRecordCount() override;

  // Raises EDatabaseError "Circular datalinks are not allowed" when
  // `source` leads back to this dataset.
  void CheckMasterSource(TDataSource* source) const;

 private:
  std::string databaseName_;
  TDatabase* database_ = nullptr;
  int databaseUses_ = 0;
};

// The link a detail dataset keeps to its master's data source: any change
// of the master runs `changed`.
class TMasterDataLink : public TDataLink {
 public:
  TMasterDataLink(TDataSet* detail, std::function<void()> changed)
      : detail_(detail), changed_(std::move(changed)) {}
  bool FollowsDisabledControls() const override { return true; }
  TDataSet* DetailDataSet() const override { return detail_; }

 protected:
  void ActiveChanged() override { changed_(); }
  void DataSetChanged() override { changed_(); }
  void DataSetScrolled(int) override { changed_(); }

 private:
  TDataSet* detail_;
  std::function<void()> changed_;
};
