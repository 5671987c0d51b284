// SUM, AVERAGE, MAX, MIN and COUNT over a series of records, gathered the
// way a printable does: SetAggregate(True), Value, SetAggregate(False) per
// record, then Value to read the total, Reset to start again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/expressions/function_library.h"
#include "tests/engine/ev_test_support.h"

namespace folian::test {
namespace {

// The value of the current "record", given to expressions as CURRENT.
TQREvResult currentRecord;

// Lets a test feed values into a prepared expression. It takes no arguments and copies the global
// on each evaluation, so the record can change between evaluations without another Prepare.
class CurrentRecordFunction : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override { result = currentRecord; }
};

class AggregateTest : public EvaluatorTest {
 protected:
  // The base fixture is set up first, then CURRENT is registered, so that the name is known before
  // a test prepares an expression that uses it.
  void SetUp() override {
    EvaluatorTest::SetUp();
    RegisterQRFunction(NewElementOf<CurrentRecordFunction>, "CURRENT", "CURRENT|the test record", "tests", "7");
  }

  // Gathers one record. The global has to be set before Value, because that call evaluates
  // CURRENT; its result is dropped here. Switching the aggregate mode off again makes later Value
  // calls plain reads.
  void GatherRecord(const TQREvResult& record) {
    currentRecord = record;
    evaluator.SetAggregate(true);
    evaluator.Value();
    evaluator.SetAggregate(false);
  }

  // Prepares the expression once for the whole series, since preparing again would start the
  // aggregates from nothing. With an empty list nothing is gathered, and the result shows how an
  // aggregate answers before its first value.
  std::string Gather(const std::string& expression, const std::vector<TQREvResult>& records) {
    evaluator.Prepare(expression);
    for (const TQREvResult& record : records) GatherRecord(record);
    // Aggregate mode is off by now, so this reads the total without adding the last record a
    // second time.
    return Describe(evaluator.Value());
  }
};

const TQREvResult I1 = EvInteger(1), I2 = EvInteger(2), I3 = EvInteger(3);
const TQREvResult Yes = EvBoolean(true), No = EvBoolean(false);

// The first value decides the kind of the total. A string among the numbers turns the total into
// an error that a later number does not repair, while a later boolean is skipped. An integer total
// cannot take in 1e20 and becomes an error.
TEST_F(AggregateTest, Sum) {
  EXPECT_EQ(Gather("SUM(CURRENT)", {I1, I2, I3}), "integer 6");
  EXPECT_EQ(Gather("SUM(CURRENT)", {}), "error");
  EXPECT_EQ(Gather("SUM(CURRENT)", {I1, EvString("a"), I3}), "error");
  EXPECT_EQ(Gather("SUM(CURRENT)", {EvDouble(1.5), EvDouble(2.25)}), "double 3.75");
  // Booleans and errors after the first value are ignored.
  EXPECT_EQ(Gather("SUM(CURRENT)", {I1, Yes, EvError(), I2}), "integer 3");
  // A boolean in first place is not skipped as a later one is: the sum stays an error even though
  // a number follows.
  EXPECT_EQ(Gather("SUM(CURRENT)", {Yes, I1}), "error");
  // The total keeps the first value's kind.
  EXPECT_EQ(Gather("SUM(CURRENT)", {I1, EvDouble(2.5)}), "integer 3");
  EXPECT_EQ(Gather("SUM(CURRENT)", {EvDouble(0.5), I2}), "double 2.5");
  EXPECT_EQ(Gather("SUM(CURRENT)", {I1, EvDouble(1e20)}), "error");
  EXPECT_EQ(Gather("SUM(CURRENT, 1)", {I1, I2}), "error");
  // The aggregate is only one operand here: 1 + 2 + 3 gives 6, and 6 * 2 + 1 gives 13.
  EXPECT_EQ(Gather("SUM(CURRENT) * 2 + 1", {I1, I2, I3}), "integer 13");
}

// The result is a double even for integers, as 3 / 2 gives 1.5. A boolean adds nothing to the sum
// but still raises the divisor: 1, True, 2 gives 3 / 3 = 1.
TEST_F(AggregateTest, Average) {
  EXPECT_EQ(Gather("AVERAGE(CURRENT)", {I1, I2}), "double 1.5");
  EXPECT_EQ(Gather("AVERAGE(CURRENT)", {}), "error");
  // Every gathering call counts, whatever its value.
  EXPECT_EQ(Gather("AVERAGE(CURRENT)", {I1, Yes, I2}), "double 1");
  EXPECT_EQ(Gather("AVERAGE(CURRENT)", {I1, EvString("x")}), "error");
}

// The winning value is converted to the kind of the first one, so 2.6 after an integer is kept as
// 3. A later value that cannot be compared, such as a string after an integer, leaves the result
// alone, but an error in first place stays.
TEST_F(AggregateTest, MaxAndMin) {
  const TQREvResult b = EvString("b"), a = EvString("a"), c = EvString("c");
  EXPECT_EQ(Gather("MIN(CURRENT)", {b, a, c}), "string 'a'");
  EXPECT_EQ(Gather("MAX(CURRENT)", {b, a, c}), "string 'c'");
  // The code of 'a' is 97 and that of 'B' is 66, so the lower-case letter is the larger one.
  EXPECT_EQ(Gather("MAX(CURRENT)", {EvString("a"), EvString("B")}), "string 'a'");  // by character codes
  EXPECT_EQ(Gather("MIN(CURRENT)", {Yes, No}), "boolean False");
  EXPECT_EQ(Gather("MAX(CURRENT)", {No, Yes}), "boolean True");
  EXPECT_EQ(Gather("MAX(CURRENT)", {Yes, No}), "boolean True");
  EXPECT_EQ(Gather("MAX(CURRENT)", {I3, EvInteger(7), EvInteger(5)}), "integer 7");
  EXPECT_EQ(Gather("MIN(CURRENT)", {I3, EvInteger(-7), EvInteger(5)}), "integer -7");
  EXPECT_EQ(Gather("MAX(CURRENT)", {EvDouble(1.5), EvDouble(-2.5)}), "double 1.5");
  EXPECT_EQ(Gather("MAX(CURRENT)", {}), "error");
  // The stored value keeps the kind of the first value.
  EXPECT_EQ(Gather("MAX(CURRENT)", {I1, EvDouble(2.6)}), "integer 3");
  EXPECT_EQ(Gather("MIN(CURRENT)", {EvDouble(1.5), I1}), "double 1");
  EXPECT_EQ(Gather("MAX(CURRENT)", {I2, EvString("z")}), "integer 2");
  EXPECT_EQ(Gather("MAX(CURRENT)", {EvError(), I2}), "error");
  EXPECT_EQ(Gather("MAX(CURRENT, 1)", {I2}), "error");
}

// Unlike the other aggregates, COUNT answers 0 and not an error when nothing was gathered. It
// accepts empty parentheses but no argument.
TEST_F(AggregateTest, Count) {
  EXPECT_EQ(Gather("COUNT", {I1, I1, I1, I1, I1}), "integer 5");
  // Reset takes the count back to 0 and keeps the prepared expression, so Value can be called
  // straight away.
  evaluator.Reset();
  EXPECT_EQ(Describe(evaluator.Value()), "integer 0");
  EXPECT_EQ(Gather("COUNT()", {I1, I1}), "integer 2");
  EXPECT_EQ(Gather("COUNT(1)", {I1}), "error");
  EXPECT_EQ(Eval("COUNT"), "integer 0");
}

TEST_F(AggregateTest, OnlyGatheringEvaluationsChangeTheState) {
  evaluator.Prepare("SUM(CURRENT)");
  GatherRecord(I2);
  // The new record is set but not gathered, so two reads in a row must still give 2. Gathering 3
  // afterwards gives 5, with no trace of the 100.
  currentRecord = EvInteger(100);
  EXPECT_EQ(Describe(evaluator.Value()), "integer 2");
  EXPECT_EQ(Describe(evaluator.Value()), "integer 2");
  GatherRecord(I3);
  EXPECT_EQ(Describe(evaluator.Value()), "integer 5");
}

TEST_F(AggregateTest, ResetClearsEveryAggregate) {
  // Four aggregates in one expression each keep a state of their own. For 2 and 4 they give the
  // sum 6, the count 2, the average 3 and the maximum 4. After Reset the aggregates without a
  // value are errors, and these take the whole string with them.
  evaluator.Prepare("STR(SUM(CURRENT)) + '/' + STR(COUNT) + '/' + STR(AVERAGE(CURRENT)) + '/' + STR(MAX(CURRENT))");
  GatherRecord(I2);
  GatherRecord(EvInteger(4));
  EXPECT_EQ(Describe(evaluator.Value()), "string '6/2/3/4'");
  evaluator.Reset();
  EXPECT_EQ(Describe(evaluator.Value()), "error");
  GatherRecord(EvInteger(9));
  EXPECT_EQ(Describe(evaluator.Value()), "string '9/1/9/9'");
  // Preparing again starts from nothing.
  EXPECT_EQ(Gather("SUM(CURRENT)", {}), "error");
}

// The answer is available right after Prepare, with no evaluation. MIN(2) counts although it
// stands in the branch that a TRUE condition does not choose, while the text 'SUM(1)' is a literal
// and does not count.
TEST_F(AggregateTest, IsAggregTellsWhetherAnAggregateTakesPart) {
  const struct {
    const char* expression;
    bool aggregate;
  } cases[] = {{"SUM(CURRENT) > 10", true},   {"1 + 2", false},   {"COUNT", true},
               {"IF(TRUE, 1, MIN(2))", true}, {"CURRENT", false}, {"'SUM(1)'", false}};
  for (const auto& c : cases) {
    evaluator.Prepare(c.expression);
    EXPECT_EQ(evaluator.IsAggreg(), c.aggregate) << c.expression;
  }
}

}  // namespace
}  // namespace folian::test
