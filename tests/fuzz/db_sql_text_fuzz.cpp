// The SQL scanner reads query texts from report files: every input must
// scan without a crash, and what it finds must lie inside the text.
#include <algorithm>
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
    // The names a query binds and the markers the driver gets come from
    // the same reading of the text.
    const auto names = folian::db::DistinctParameterNames(sql, dialect);
    folian::db::HasSecondStatement(sql, dialect);
    folian::db::LeadingKeyword(sql, dialect);
    folian::db::IsBlankSql(sql, dialect);
    int markers = 0;
    folian::db::RewriteParameters(sql, dialect, [&markers](int index) {
      markers = std::max(markers, index + 1);
      return "?" + std::to_string(index + 1);
    });
    if (static_cast<std::size_t>(markers) != names.size()) std::abort();
    if (folian::db::WithoutFinalSemicolon(sql, dialect).size() > sql.size()) std::abort();
  }
  return 0;
}
