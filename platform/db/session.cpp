/*
 * Resolves database names to connections and shares them by counting references. OpenDatabase
 * looks for a database component the session owns, makes a temporary one when the name is an
 * alias, and connects it; each successful call must be matched by one CloseDatabase. The last
 * close frees a temporary database, while one that was not made here stays connected. The listing
 * methods collect names first and hand them over sorted through FillSorted.
 */
#include "platform/db/session.h"

#include <algorithm>

#include "platform/db/alias_store.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

namespace {

// "*" any run, "?" one character; without regard to case.
bool Matches(std::string_view pattern, std::string_view name) {
  // `star` is the position of the last "*" and `mark` the place in the name where the text after
  // it is being tried. On a mismatch that "*" swallows one more character and matching resumes
  // behind it. With "a*c" and "abcc", "c" is tried at "b", then at the first "c", which leaves a
  // character over, then at the last one, which fits.
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Trailing stars match an empty run, so only other leftover pattern characters make the match
  // fail.
  return p == pattern.size();
}

// Sorting happens in a separate list that drops duplicates, such as an alias that also has an open
// database; the caller's list keeps its own settings and changes inside one update.
void FillSorted(TStrings* list, const std::vector<std::string>& names) {
  TStringList sorted;
  sorted.SetSorted(true);
  sorted.SetDuplicates(dupIgnore);
  for (const auto& name : names) sorted.Add(name);
  list->BeginUpdate();
  list->Clear();
  list->AddStrings(sorted);
  list->EndUpdate();
}

}  // namespace

TDatabase::TDatabase(TComponent* owner) : TComponent(owner) {}

TDatabase::~TDatabase() = default;

void TDatabase::SetDatabaseName(const std::string& name) {
  if (Connected()) throw EDatabaseError("Cannot change the name of a connected database");
  databaseName_ = name;
}

void TDatabase::Open() {
  if (Connected()) return;
  auto alias = folian::db::FindAlias(databaseName_);
  if (!alias) throw EDatabaseError("Unknown database: " + databaseName_);
  // The password prompt comes from the owning session; a database with another owner, or none,
  // connects with an empty prompt.
  TSession* session = dynamic_cast<TSession*>(Owner());
  connection_ = folian::db::ConnectAlias(*alias, session ? session->OnPassword : folian::db::PasswordPrompt());
}

void TDatabase::Close() { connection_.reset(); }

folian::db::Connection& TDatabase::Connection() const {
  if (!connection_) throw EDatabaseError("Database " + databaseName_ + " is not connected");
  return *connection_;
}

TSession::TSession(TComponent* owner) : TComponent(owner) {}

void TSession::GetAliasNames(TStrings* list) const {
  std::vector<std::string> names;
  for (const auto& alias : folian::db::AllAliases()) names.push_back(alias.name);
  FillSorted(list, names);
}

void TSession::GetDatabaseNames(TStrings* list) const {
  std::vector<std::string> names;
  for (const auto& alias : folian::db::AllAliases()) names.push_back(alias.name);
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* database = dynamic_cast<TDatabase*>(Components(i))) names.push_back(database->DatabaseName());
  FillSorted(list, names);
}

bool TSession::IsAlias(const std::string& name) const { return folian::db::FindAlias(name).has_value(); }

void TSession::GetTableNames(const std::string& databaseName, const std::string& pattern, bool, bool systemTables,
                             TStrings* list) {
  TDatabase* database = OpenDatabase(databaseName);
  std::vector<std::string> names;
  try {
    const bool all = pattern.empty() || pattern == "*.*" || pattern == "*";
    for (auto& name : database->Connection().TableNames(systemTables))
      if (all || Matches(pattern, name)) names.push_back(name);
  } catch (...) {
    // The reference is given back on failure too, otherwise a temporary database would stay open
    // for good.
    CloseDatabase(database);
    throw;
  }
  CloseDatabase(database);
  FillSorted(list, names);
}

TDatabase* TSession::FindDatabase(const std::string& databaseName) const {
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* database = dynamic_cast<TDatabase*>(Components(i)))
      if (SameText(database->DatabaseName(), databaseName)) return database;
  return nullptr;
}

TDatabase* TSession::OpenDatabase(const std::string& databaseName) {
  TDatabase* database = FindDatabase(databaseName);
  if (!database) {
    // Checked before the component is made, so an unknown name leaves nothing behind in the
    // session.
    if (!IsAlias(databaseName)) throw EDatabaseError("Unknown database: " + databaseName);
    database = Create<TDatabase>(this);
    database->temporary_ = true;
    database->SetDatabaseName(databaseName);
  }
  try {
    database->Open();
  } catch (...) {
    // Only a temporary database that nobody else holds is freed; a database owned by the session
    // from before survives a failed open.
    if (database->temporary_ && database->references_ == 0) database->Free();
    throw;
  }
  // Counted only after Open succeeded, so a call that raised needs no CloseDatabase.
  ++database->references_;
  return database;
}

void TSession::CloseDatabase(TDatabase* database) {
  if (!database || database->references_ == 0) return;
  if (--database->references_ == 0 && database->temporary_) database->Free();
}

TSession* Session() {
  static TObjectPtr<TSession> session(Create<TSession>(nullptr));
  return session.get();
}
