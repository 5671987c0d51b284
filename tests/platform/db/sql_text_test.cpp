/*
 * Checks the helpers that read SQL as text, with no database involved: finding and rewriting :name
 * parameters, spotting a second statement, reading the first keyword and quoting identifiers. They
 * share one difficulty, telling code from literals, quoted names and comments, and the dialect
 * argument decides which quoting forms count. Table-driven rows cover what needs no special
 * quoting, and single tests cover the dialects' own forms.
 */
#include "platform/db/sql_text.h"

#include <gtest/gtest.h>

#include "tests/support/param_names.h"

namespace folian::db {
namespace {

struct ParameterCase {
  const char* sql;
  std::vector<std::string> names;  // distinct, in order of first use
};

class ParameterParsing : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ParameterParsing, FindsOnlyParametersInCode) {
  const auto& c = GetParam();
  EXPECT_EQ(DistinctParameterNames(c.sql, SqlDialect::Sqlite), c.names) << c.sql;
  EXPECT_EQ(DistinctParameterNames(c.sql, SqlDialect::PostgreSql), c.names) << c.sql;
}

// A colon starts a parameter when a letter, an underscore or a double-quoted name follows, so
// "::int", ":1", ": nope" and ":=" give none. A doubled quote stays inside its literal, which
// hides :no in 'it''s :no'. An unterminated literal runs to the end of the text and hides :a,
// while a quote inside a comment opens nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterParsing,
    ::testing::Values(
        ParameterCase{"SELECT * FROM t WHERE a = :a AND b = :b", {"a", "b"}},
        ParameterCase{"SELECT * FROM t WHERE a = :A OR c = :a", {"A"}},  // repeated name, any case
        ParameterCase{"SELECT ':x', \":y\" FROM t WHERE a = :z", {"z"}},
        ParameterCase{"SELECT 'it''s :no' FROM t WHERE a = :yes", {"yes"}},
        ParameterCase{"SELECT a::int, b FROM t WHERE c = :c::text", {"c"}},
        ParameterCase{"SELECT 1 -- :comment\n, :real /* :block */", {"real"}},
        ParameterCase{"SELECT :\"odd name\", :_under1", {"odd name", "_under1"}},
        ParameterCase{"SELECT : nope, :1, x:=2", {}},
        ParameterCase{"SELECT * FROM t WHERE a = :a -- unterminated ' quote", {"a"}},
        ParameterCase{"SELECT 'unterminated :a", {}}),
    test::RowNamedBy<&ParameterCase::sql>());

// Dollar quotes hide their contents in PostgreSQL, with or without a tag; brackets and backticks
// do so in SQLite. This plain TEST can share the suite's name because the parameterised one is
// registered with the prefix "Cases/".
TEST(ParameterParsing, DialectSpecificQuotes) {
  EXPECT_TRUE(DistinctParameterNames("SELECT $$ :a $$, :b", SqlDialect::PostgreSql) ==
              std::vector<std::string>{"b"});
  EXPECT_TRUE(DistinctParameterNames("SELECT $tag$ ; :a $tag$ WHERE x = :b", SqlDialect::PostgreSql) ==
              std::vector<std::string>{"b"});
  EXPECT_TRUE(DistinctParameterNames("SELECT [:a], `:b`, :c", SqlDialect::Sqlite) == std::vector<std::string>{"c"});
  EXPECT_FALSE(HasSecondStatement("SELECT $x$ ; DROP $x$", SqlDialect::PostgreSql));
}

// The marker callback gets a zero-based index, so :b and :B both become ?1 and :a becomes ?2. The
// closing semicolon and what follows it are dropped. A comment shrinks to one blank, which keeps
// the words around it apart; with its two neighbours that makes the three blanks expected below.
TEST(ParameterParsing, RewriteGivesEachDistinctNameOneMarker) {
  auto marker = [](int i) { return "?" + std::to_string(i + 1); };
  EXPECT_EQ(RewriteParameters("SELECT :b, ':a', :B, :a; -- end", SqlDialect::Sqlite, marker),
            "SELECT ?1, ':a', ?1, ?2");
  EXPECT_EQ(RewriteParameters("SELECT x::int /* c */ FROM t", SqlDialect::PostgreSql, marker),
            "SELECT x::int   FROM t");
}

struct StatementCase {
  const char* sql;
  bool second;
};

class StatementSplitting : public ::testing::TestWithParam<StatementCase> {};

TEST_P(StatementSplitting, DetectsASecondStatement) {
  EXPECT_EQ(HasSecondStatement(GetParam().sql, SqlDialect::Sqlite), GetParam().second) << GetParam().sql;
}

// Blanks, comments and further semicolons after the first statement do not count as a second one,
// but any other token does, even a lone literal as in "SELECT 1;'x'".
INSTANTIATE_TEST_SUITE_P(Cases, StatementSplitting,
                         ::testing::Values(StatementCase{"SELECT 1", false}, StatementCase{"SELECT 1;", false},
                                           StatementCase{"SELECT 1; -- done\n", false},
                                           StatementCase{"SELECT 1;;  /* x */", false},
                                           StatementCase{"SELECT ';' FROM t", false},
                                           StatementCase{"SELECT \"a;b\" FROM t", false},
                                           StatementCase{"SELECT 1; DROP TABLE t", true},
                                           StatementCase{"SELECT 1;'x'", true},
                                           StatementCase{"SELECT 1 /* ; */; SELECT 2", true}),
                         test::RowNamedBy<&StatementCase::sql>());

// The keyword comes back in upper case whatever its spelling. A text that starts with a
// parenthesis has no leading keyword and gives an empty string.
TEST(LeadingKeyword, SkipsBlanksAndComments) {
  EXPECT_EQ(LeadingKeyword("  -- note\n /* x */ select 1", SqlDialect::Sqlite), "SELECT");
  EXPECT_EQ(LeadingKeyword("with x as (select 1) select * from x", SqlDialect::PostgreSql), "WITH");
  EXPECT_EQ(LeadingKeyword("(select 1)", SqlDialect::Sqlite), "");
}

// Doubling keeps an inner quote from ending the identifier early: a"b becomes "a""b".
TEST(QuoteIdentifier, DoublesInnerQuotes) { EXPECT_EQ(QuoteIdentifier("a\"b"), "\"a\"\"b\""); }

}  // namespace
}  // namespace folian::db
