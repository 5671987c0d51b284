#pragma once
// TSession and TDatabase: the default session knows the aliases and keeps
// the open database connections; a dataset names its database by alias.
// A name that is no alias is an error: nothing creates a database file by
// being named.
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/component.h"
#include "platform/db/pg_connection.h"

class TStrings;
class TSession;

namespace folian::db {
class Connection;
}

class TDatabase : public TComponent {
  FOLIAN_CLASS(TDatabase, TComponent)

 public:
  explicit TDatabase(TComponent* owner);
  ~TDatabase() override;

  // The alias this database connects to.
  const std::string& DatabaseName() const { return databaseName_; }
  void SetDatabaseName(const std::string& name);
  bool Connected() const { return connection_ != nullptr; }
  // Raises EDatabaseError for an unknown alias or a refused connection.
  void Open();
  void Close();
  // Made by the session's OpenDatabase and freed by its last CloseDatabase.
  bool Temporary() const { return temporary_; }
  // The open connection; raises EDatabaseError when not connected.
  folian::db::Connection& Connection() const;

 private:
  friend class TSession;
  std::string databaseName_;
  std::unique_ptr<folian::db::Connection> connection_;
  bool temporary_ = false;
  int references_ = 0;
};

class TSession : public TComponent {
  FOLIAN_CLASS(TSession, TComponent)

 public:
  explicit TSession(TComponent* owner);

  // The demo alias and the configured aliases, sorted.
  void GetAliasNames(TStrings* list) const;
  // The aliases and the names of the session's databases, sorted.
  void GetDatabaseNames(TStrings* list) const;
  // The tables of a database whose names match `pattern` ("" and "*.*":
  // all; "*" and "?" wildcards, any case). SQL databases have no file
  // extensions, so `extensions` changes nothing. Raises EDatabaseError
  // for an unknown database.
  void GetTableNames(const std::string& databaseName, const std::string& pattern, bool extensions, bool systemTables,
                     TStrings* list);
  bool IsAlias(const std::string& name) const;

  // The open database of that name, opened (as a temporary database) when
  // needed; each call needs one CloseDatabase.
  TDatabase* OpenDatabase(const std::string& databaseName);
  void CloseDatabase(TDatabase* database);
  TDatabase* FindDatabase(const std::string& databaseName) const;

  // Asked for a password when a server wants one and the driver's own
  // password file gives none (the controls layer installs the prompt).
  // The answer is used for that connection only and never stored.
  folian::db::PasswordPrompt OnPassword;
};

// The default session, made on first use.
TSession* Session();
