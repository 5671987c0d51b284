/*
 * Pins down the numbers and names of the field types and the mapping from a column's declared SQL
 * type to a field type, size and precision. The mapping test runs once for each MappingCase row,
 * so a new declaration needs only a new row.
 */
#include "platform/db/field_type.h"

#include <gtest/gtest.h>

#include "tests/support/param_names.h"

namespace folian::db {
namespace {

TEST(FieldType, OrderIsTheClassLibrarysOrder) {
  // The checks compare positions in the enumeration, so a type inserted or moved before one of
  // them shifts its number and fails here.
  EXPECT_EQ(ftUnknown, 0);
  EXPECT_EQ(ftString, 1);
  EXPECT_EQ(ftBCD, 8);
  EXPECT_EQ(ftDateTime, 11);
  EXPECT_EQ(ftAutoInc, 14);
  EXPECT_EQ(ftGraphic, 17);
  EXPECT_EQ(FieldTypeName(ftVarBytes), "ftVarBytes");
  // Parsing a name ignores case.
  EXPECT_EQ(ParseFieldTypeName("FTMEMO"), ftMemo);
}

// One declaration and its expected mapping. For ftBCD, size holds the digits after the point:
// NUMERIC(10,2) gives size 2 and precision 10. For ftString, size is the length.
struct MappingCase {
  const char* declared;
  TFieldType type;
  int size;
  int precision;
};

class DeclaredTypeMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(DeclaredTypeMapping, FollowsTheFixedTable) {
  const auto& c = GetParam();
  const MappedType mapped = MapDeclaredType(c.declared);
  EXPECT_EQ(mapped.type, c.type) << c.declared;
  EXPECT_EQ(mapped.size, c.size) << c.declared;
  EXPECT_EQ(mapped.precision, c.precision) << c.declared;
}

// The rows also cover lower case and spaces inside the declaration, as in "varchar ( 12 )". A text
// type without a length, an empty declaration and an unknown word all end as a string of 255.
INSTANTIATE_TEST_SUITE_P(
    Table, DeclaredTypeMapping,
    ::testing::Values(MappingCase{"INTEGER", ftInteger, 0, 0}, MappingCase{"int", ftInteger, 0, 0},
                      MappingCase{"SMALLINT", ftSmallint, 0, 0}, MappingCase{"BOOLEAN", ftBoolean, 0, 0},
                      MappingCase{"REAL", ftFloat, 0, 0}, MappingCase{"FLOAT", ftFloat, 0, 0},
                      MappingCase{"DOUBLE", ftFloat, 0, 0}, MappingCase{"double precision", ftFloat, 0, 0},
                      MappingCase{"MONEY", ftCurrency, 0, 0}, MappingCase{"NUMERIC(10,2)", ftBCD, 2, 10},
                      MappingCase{"DECIMAL(8, 3)", ftBCD, 3, 8}, MappingCase{"DATE", ftDate, 0, 0},
                      MappingCase{"TIME", ftTime, 0, 0}, MappingCase{"DATETIME", ftDateTime, 0, 0},
                      MappingCase{"TIMESTAMP", ftDateTime, 0, 0}, MappingCase{"CHAR(4)", ftString, 4, 0},
                      MappingCase{"VARCHAR(30)", ftString, 30, 0}, MappingCase{"varchar ( 12 )", ftString, 12, 0},
                      MappingCase{"TEXT", ftString, 255, 0}, MappingCase{"text", ftString, 255, 0},
                      MappingCase{"VARCHAR", ftString, 255, 0}, MappingCase{"MEMO", ftMemo, 0, 0},
                      MappingCase{"CLOB", ftMemo, 0, 0}, MappingCase{"BLOB", ftBlob, 0, 0},
                      MappingCase{"GRAPHIC", ftGraphic, 0, 0}, MappingCase{"", ftString, 255, 0},
                      MappingCase{"WHATEVER", ftString, 255, 0}),
    test::RowNamedBy<&MappingCase::declared>());

}  // namespace
}  // namespace folian::db
