#pragma once
// Names for the rows of parameterised tests. A row's name must say what the
// row is and stay the same from build to build, so that filters and reruns
// find it again.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace folian::test {

// gtest allows only letters, digits and '_' in a name: keeps those, turns a
// blank into '_' and spells every other character as a word ("2+3" gives
// "2Plus3"), so rows that differ in one character keep distinct names.
std::string ParamName(std::string_view text);

// A name generator for INSTANTIATE_TEST_SUITE_P: the row's text fields,
// each through ParamName, joined by '_'.
//   INSTANTIATE_TEST_SUITE_P(Cases, SqlTest, ValuesIn(kCases), RowNamedBy<&SqlCase::sql>());
template <auto... Fields>
struct RowNamedBy {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    std::string name;
    ((name += (name.empty() ? "" : "_") + ParamName(info.param.*Fields)), ...);
    return name;
  }
};

}  // namespace folian::test
