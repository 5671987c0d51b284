#pragma once
// A scanner for SQL text that knows what is code and what is not (quoted
// strings and identifiers, comments, dollar-quoted bodies), so that
// parameters and statement separators are found only in code.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace folian::db {

enum class SqlDialect { Sqlite, PostgreSql };

// One ":name" in the text. `offset` and `length` cover the colon and name.
struct SqlParameterRef {
  std::string name;
  std::size_t offset = 0;
  std::size_t length = 0;
};

// The ":name" parameters in text order. A colon right after another colon
// or before one (a "::type" cast, ":=") is no parameter; names are letters,
// digits and "_" starting with a letter or "_", or a double-quoted name.
std::vector<SqlParameterRef> ScanParameters(std::string_view sql, SqlDialect dialect);

// The distinct parameter names in order of first use, compared without
// regard to case (a name used twice is one parameter).
std::vector<std::string> DistinctParameterNames(std::string_view sql, SqlDialect dialect);

// True when code follows a ";" (a second statement); a final ";" with only
// blanks and comments after it is allowed.
bool HasSecondStatement(std::string_view sql, SqlDialect dialect);

// The first word of code, in upper case ("" when there is none).
std::string LeadingKeyword(std::string_view sql, SqlDialect dialect);

// The text with every ":name" replaced by marker(index of the distinct
// name, 0-based), comments replaced by one blank and a final ";" removed.
std::string RewriteParameters(std::string_view sql, SqlDialect dialect,
                              const std::function<std::string(int)>& marker);

// An identifier in double quotes, inner quotes doubled.
std::string QuoteIdentifier(std::string_view name);

}  // namespace folian::db

namespace folian::db {
// True when the text holds nothing but blanks, comments and ";".
bool IsBlankSql(std::string_view sql, SqlDialect dialect);
}  // namespace folian::db

namespace folian::db {
// The text without a final ";" (blanks and comments after it stay), so it
// can be embedded in another statement.
std::string WithoutFinalSemicolon(std::string_view sql, SqlDialect dialect);
}  // namespace folian::db
