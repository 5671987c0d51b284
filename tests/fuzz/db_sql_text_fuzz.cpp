// The SQL scanner reads query texts from report files: every input must
// scan without a crash, and what it finds must lie inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/db/sql_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string sql(reinterpret_cast<const char*>(data), size);
  for (auto dialect : {folian::db::SqlDialect::Sqlite, folian::db::SqlDialect::PostgreSql}) {
    for (const auto& ref : folian::db::ScanParameters(sql, dialect))
      if (ref.offset + ref.length > sql.size() || sql[ref.offset] != ':' || ref.name.empty()) std::abort();
    folian::db::DistinctParameterNames(sql, dialect);
    folian::db::HasSecondStatement(sql, dialect);
    folian::db::LeadingKeyword(sql, dialect);
    folian::db::IsBlankSql(sql, dialect);
    folian::db::RewriteParameters(sql, dialect, [](int index) { return "?" + std::to_string(index + 1); });
    if (folian::db::WithoutFinalSemicolon(sql, dialect).size() > sql.size()) std::abort();
  }
  return 0;
}
