/*
 * Converts field types to and from their streamed names, and maps declared SQL types to field
 * types. The mapping splits a declaration into a base name and up to two numbers, then compares
 * the whole base name with fixed lists, so an unlisted spelling falls through to the string
 * default.
 */
#include "platform/db/field_type.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_utils.h"

std::string FieldTypeName(TFieldType type) {
  const std::string& name = TEnumTraits<TFieldType>::Info().NameOf(type);
  return name.empty() ? "ftUnknown" : name;
}

TFieldType ParseFieldTypeName(std::string_view name) {
  const int value = TEnumTraits<TFieldType>::Info().ValueOf(name);
  if (value < 0) throw EDatabaseError("Unknown field type: " + std::string(name));
  return static_cast<TFieldType>(value);
}

namespace folian::db {

MappedType MapDeclaredType(std::string_view declared) {
  const std::string upper = UpperCase(declared);
  // The base name (words before "(") and up to two numbers inside it.
  std::string base;
  int numbers[2] = {0, 0};
  int count = 0;
  const std::size_t open = upper.find('(');
  // Without a "(" the position is npos and substr takes the whole text. Anything after the
  // parenthesis is dropped, so "INT(11) UNSIGNED" has the base INT.
  base = upper.substr(0, open);
  while (!base.empty() && std::isspace(static_cast<unsigned char>(base.back()))) base.pop_back();
  while (!base.empty() && std::isspace(static_cast<unsigned char>(base.front()))) base.erase(0, 1);
  if (open != std::string::npos) {
    const char* p = upper.c_str() + open + 1;
    while (count < 2 && *p) {
      char* end = nullptr;
      const long value = std::strtol(p, &end, 10);
      // Nothing numeric here, as in "VARCHAR(MAX)": count stays 0 and the type's default size
      // applies.
      if (end == p) break;
      // Capped while still a long, so a huge declared length cannot overflow the int.
      numbers[count++] = static_cast<int>(std::min(value, 1000000L));
      p = end;
      while (*p == ' ' || *p == ',') ++p;
    }
  }
  auto is = [&](std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (base == n) return true;
    return false;
  };
  if (is({"INTEGER", "INT", "BIGINT", "MEDIUMINT", "INT4", "INT8", "LONGINT"})) return {ftInteger};
  if (is({"SMALLINT", "TINYINT", "INT2", "SHORTINT"})) return {ftSmallint};
  if (is({"WORD"})) return {ftWord};
  if (is({"AUTOINC", "SERIAL", "COUNTER"})) return {ftAutoInc};
  if (is({"BOOLEAN", "BOOL", "LOGICAL"})) return {ftBoolean};
  if (is({"REAL", "FLOAT", "DOUBLE", "DOUBLE PRECISION", "FLOAT4", "FLOAT8"})) return {ftFloat};
  if (is({"MONEY", "CURRENCY"})) return {ftCurrency};
  // The scale goes into size and the digits into precision: NUMERIC(10,2) gives size 2 and
  // precision 10, NUMERIC(10) gives 0 and 10, and a bare NUMERIC gives 0 for both.
  if (is({"NUMERIC", "DECIMAL"})) return {ftBCD, count > 1 ? numbers[1] : 0, count > 0 ? numbers[0] : 0};
  if (is({"DATE"})) return {ftDate};
  if (is({"TIME"})) return {ftTime};
  if (is({"DATETIME", "TIMESTAMP"})) return {ftDateTime};
  // A string field never cuts its values: without a declared length the
  // size is only the width a grid shows.
  if (is({"CHAR", "VARCHAR", "CHARACTER", "CHARACTER VARYING", "NCHAR", "NVARCHAR", "VARYING CHARACTER"}))
    return {ftString, count > 0 ? std::max(numbers[0], 1) : 255};
  if (is({"TEXT"})) return {ftString, 255};
  if (is({"MEMO", "CLOB"})) return {ftMemo};
  if (is({"BLOB"})) return {ftBlob};
  if (is({"GRAPHIC", "IMAGE"})) return {ftGraphic};
  if (is({"BINARY"})) return {ftBytes, count > 0 ? numbers[0] : 1};
  if (is({"VARBINARY"})) return {ftVarBytes, count > 0 ? numbers[0] : 255};
  // Also reached by an empty declaration, such as that of an expression column.
  return {ftString, 255};
}

}  // namespace folian::db
