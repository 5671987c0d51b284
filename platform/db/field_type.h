#pragma once
// Field types in the class library's order, and the fixed table that maps
// declared SQL types onto them.
#include <string>
#include <string_view>

#include "platform/classes/properties.h"

FOLIAN_ENUM(TFieldType, ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD,
            ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic);

// The type's name as streams write it ("ftString"); ParseFieldTypeName
// raises EDatabaseError for an unknown name.
std::string FieldTypeName(TFieldType type);
TFieldType ParseFieldTypeName(std::string_view name);

namespace folian::db {

struct MappedType {
  TFieldType type = ftUnknown;
  int size = 0;       // characters of a string, bytes of a byte field, scale of a BCD
  int precision = 0;  // digits of a BCD
};

// Declared type (any case, with its "(n)" or "(p,s)") to field type:
//   INTEGER INT BIGINT MEDIUMINT -> ftInteger, SMALLINT TINYINT -> ftSmallint,
//   WORD -> ftWord, AUTOINC SERIAL -> ftAutoInc, BOOLEAN BOOL -> ftBoolean,
//   REAL FLOAT DOUBLE [PRECISION] -> ftFloat, MONEY CURRENCY -> ftCurrency,
//   NUMERIC DECIMAL -> ftBCD, DATE -> ftDate, TIME -> ftTime,
//   DATETIME TIMESTAMP -> ftDateTime, CHAR(n) VARCHAR(n) CHARACTER [VARYING](n)
//   -> ftString of n, TEXT and those without (n) -> ftString of 255,
//   MEMO CLOB -> ftMemo, BLOB -> ftBlob, GRAPHIC IMAGE -> ftGraphic,
//   BINARY(n) -> ftBytes, VARBINARY(n) -> ftVarBytes.
// Anything else (and no declared type) is a string of 255. The size of a
// string field is the width it shows; its values are never cut.
MappedType MapDeclaredType(std::string_view declared);

}  // namespace folian::db
