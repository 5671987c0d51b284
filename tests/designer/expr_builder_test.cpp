// The expression builder: elements appended with the evaluator's spacing,
// undo, functions with their arguments built in nested builders, the
// categories and details of the function list, the datasets and fields,
// and ExecuteExprBuilder's result.
#include "designer/panels/expr_builder.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/expressions/function_library.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/db/table.h"
#include "platform/rtl/string_list.h"
#include "tests/designer/panels_fixture.h"

namespace folian::test {
namespace {

using Step = std::function<TModalResult(TFolExprBuilder&)>;

// Copies the items out in list order, so one comparison with a vector checks the names, their
// order and their number together.
std::vector<std::string> ItemsOf(const TStrings& items) {
  std::vector<std::string> result;
  for (int i = 0; i < items.Count(); ++i) result.push_back(items.Get(i));
  return result;
}

class ExprBuilderTest : public PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    // As the design window lists them: the root's datasets by plain name.
    DataSetListHook = [this](TComponent* root, bool flag) {
      // Counted before anything is built, so a test can tell a box that was refilled from one that
      // was left alone.
      ++listsMade_;
      flags_.push_back(flag);
      // The names go in component order, and a null root gives an empty list. Sorting is not done
      // here: Orders is created after Table1, yet the activation test finds it first.
      auto list = std::make_unique<TStringList>();
      for (int i = 0; root != nullptr && i < root->ComponentCount(); ++i)
        if (auto* dataSet = ObjectAs<TDataSet>(root->Components(i))) list->AddObject(dataSet->Name(), dataSet);
      return list;
    };
  }

  // A builder on the report window, activated as when it comes up.
  TObjectPtr<TFolExprBuilder> NewBuilder() {
    // The builder has no owner, so the returned pointer alone keeps it alive. The root has to be
    // set before the activation, because the activation asks for the datasets and lists nothing
    // without a root.
    auto builder = CreateUnique<TFolExprBuilder>(nullptr);
    builder->SetRoot(window_.get());
    Activate(*builder);
    return builder;
  }

  static void Click(TFolExprBuilder& builder, const std::string& button) { On<TButton>(builder, button).Click(); }

  // Kind 0 passes the text on as typed, so a nested answer can supply quotes of its own, as
  // "'abc'" does for COPY.
  static void AddConstant(TFolExprBuilder& builder, const std::string& text, Integer kind = 0) {
    On<TComboBox>(builder, "ConstantType").SetItemIndex(kind);
    On<TEdit>(builder, "aConstant").SetText(text);
    Click(builder, "ConstantAdd");
  }

  static void ChooseFunction(TFolExprBuilder& builder, const std::string& name) {
    auto& list = On<TListBox>(builder, "AvailableFunc");
    const int index = list.Items()->IndexOf(name);
    // The assertion returns from this helper only. The calling test records the failure and
    // carries on with the earlier selection.
    ASSERT_GE(index, 0) << name;
    list.SetItemIndex(index);
    list.Click();
  }

  static void ChooseField(TFolExprBuilder& builder, const std::string& name) {
    auto& fields = On<TListBox>(builder, "DataField");
    fields.SetItemIndex(fields.Items()->IndexOf(name));
  }

  // A nested builder's answer: the text typed as a constant, then the button.
  static Step Answer(const std::string& text, TModalResult button = mrOk) {
    // Text and button are captured by value because the step runs later, when a nested builder
    // comes up, long after Answer has returned.
    return [text, button](TFolExprBuilder& builder) {
      AddConstant(builder, text);
      return button;
    };
  }

  // Every builder that comes up takes the next step; the prompt each one
  // shows is kept.
  void Builders(std::vector<Step> steps) {
    // Steps are used in the order in which builders open, not in which they close. For DIV the
    // outer builder takes the first step, and while that step is still inside its FunctionAdd
    // click the two arguments take the second and third.
    std::vector<DialogStep> dialogSteps;
    for (Step& step : steps) {
      dialogSteps.push_back(In<TFolExprBuilder>([this, step = std::move(step)](TFolExprBuilder& builder) {
        // Kept before the step runs, so the outer prompt always precedes those of the builders
        // nested in it.
        prompts_.push_back(On<TLabel>(builder, "CurrentExpr").Caption());
        return step(builder);
      }));
    }
    Script(std::move(dialogSteps));
  }

  // Calls of DataSetListHook since SetUp; the flag passed with each call is at the same position
  // in flags_.
  int listsMade_ = 0;
  std::vector<bool> flags_;
  // Filled by scripted builders only; a builder from NewBuilder adds nothing here, which is why an
  // empty vector can prove that no nested one opened.
  std::vector<std::string> prompts_;
};

TEST_F(ExprBuilderTest, ConstantOperatorAndFieldMakeTheTextAndUndoWalksBackToEmpty) {
  auto builder = NewBuilder();
  AddConstant(*builder, "12");
  Click(*builder, "OpPlus");
  // The activation in NewBuilder has already chosen Table1, and that choice supplies the prefix in
  // "Table1.Name".
  EXPECT_EQ(On<TComboBox>(*builder, "DataSet").Text(), "Table1");
  ChooseField(*builder, "Name");
  Click(*builder, "DataFieldAdd");
  EXPECT_EQ(builder->Expression(), "12 + Table1.Name");
  EXPECT_EQ(On<TEdit>(*builder, "aConstant").Text(), "") << "the constant's edit is emptied";

  auto& undo = On<TButton>(*builder, "btnUndo");
  // Three additions made three steps, and each undo restores the whole text from before one
  // addition: first the field goes, then the operator, then the constant.
  for (const char* earlier : {"12 + ", "12", ""}) {
    EXPECT_TRUE(undo.Enabled());
    undo.Click();
    EXPECT_EQ(builder->Expression(), earlier);
  }
  EXPECT_FALSE(undo.Enabled());
  // A further click with no step left must be harmless.
  undo.Click();
  EXPECT_EQ(builder->Expression(), "");
}

TEST_F(ExprBuilderTest, ClearEmptiesTheTextButLeavesTheUndoSteps) {
  auto builder = NewBuilder();
  AddConstant(*builder, "7");
  Click(*builder, "OpPlus");
  Click(*builder, "btnClear");
  EXPECT_EQ(builder->Expression(), "");
  // The text was "7 + " when it was cleared. Undo gives "7", the text before the plus, so clearing
  // neither records a step of its own nor discards the older ones.
  Click(*builder, "btnUndo");
  EXPECT_EQ(builder->Expression(), "7");
}

// One row of the constant test; the name becomes the suffix of the generated test's name, so it
// must be unique and made of letters, digits or underscores.
struct ConstantCase {
  const char* name;
  Integer kind;  // 0 Numeric, 1 String
  const char* typed;
  const char* added;
};

class ExprBuilderConstantTest : public ExprBuilderTest, public ::testing::WithParamInterface<ConstantCase> {};

TEST_P(ExprBuilderConstantTest, AddsTheConstantAsItsKindWants) {
  const ConstantCase& c = GetParam();
  auto builder = NewBuilder();
  AddConstant(*builder, c.typed, c.kind);
  EXPECT_EQ(builder->Expression(), c.added);
}

// The string kind puts one pair of quotes around the text and leaves inner quotes alone, so it's
// becomes 'it's'. An empty string still adds a constant, the two quotes.
INSTANTIATE_TEST_SUITE_P(Kinds, ExprBuilderConstantTest,
                         ::testing::Values(ConstantCase{"NumericAsTyped", 0, "12.5", "12.5"},
                                           ConstantCase{"StringQuoted", 1, "abc", "'abc'"},
                                           ConstantCase{"StringQuotesNotDoubled", 1, "it's", "'it's'"},
                                           ConstantCase{"EmptyString", 1, "", "''"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExprBuilderTest, EnterInTheConstantEditAddsIt) {
  auto builder = NewBuilder();
  auto& edit = On<TEdit>(*builder, "aConstant");
  edit.SetText("abc");
  // The kind is chosen after the text is typed, so the quoting has to depend on the kind at the
  // moment of Enter.
  On<TComboBox>(*builder, "ConstantType").SetItemIndex(1);
  edit.Perform(WM_CHAR, VK_RETURN);
  EXPECT_EQ(builder->Expression(), "'abc'");
  EXPECT_EQ(edit.Text(), "");
}

TEST_F(ExprBuilderTest, EveryOperatorButtonAppendsItsOperatorWithABlankOnBothSides) {
  const std::pair<const char*, const char*> operators[] = {
      {"OpPlus", " + "},       {"OpMinus", " - "},         {"OpTimes", " * "},   {"OpDivide", " / "},
      {"OpEqual", " = "},      {"OpLess", " < "},          {"OpGreater", " > "}, {"OpNotEqual", " <> "},
      {"OpLessEqual", " <= "}, {"OpGreaterEqual", " >= "}, {"OpNot", " NOT "},   {"OpAnd", " AND "},
      {"OpOr", " OR "}};
  auto builder = NewBuilder();
  for (const auto& [button, text] : operators) {
    // Without clearing, the operators would pile up in the text and only the first comparison
    // could hold. Undo steps do pile up, but nothing here looks at them.
    Click(*builder, "btnClear");
    Click(*builder, button);
    EXPECT_EQ(builder->Expression(), text) << button;
  }
}

TEST_F(ExprBuilderTest, AFunctionAsksForEachArgumentInANestedBuilder) {
  std::string expr;
  // The FunctionAdd click returns only once both answers are in. The prompt grows with them:
  // "DIV(<Expr>" before the 7, "DIV(7, <Expr>" after it, and the closing parenthesis comes with
  // the last argument.
  Builders({[](TFolExprBuilder& builder) {
              ChooseFunction(builder, "DIV");
              Click(builder, "FunctionAdd");
              return mrOk;
            },
            Answer("7"), Answer("2")});
  EXPECT_TRUE(ExecuteExprBuilder(kCreateExpressionCaption, expr, window_.get()));
  EXPECT_EQ(expr, "DIV(7, 2)");
  EXPECT_EQ(prompts_, (std::vector<std::string>{"Create an expression", "DIV(<Expr>", "DIV(7, <Expr>"}));
}

TEST_F(ExprBuilderTest, CancellingAnArgumentDropsTheWholeFunction) {
  std::string expr = "1 + ";
  Builders({[](TFolExprBuilder& builder) {
              ChooseFunction(builder, "COPY");
              Click(builder, "FunctionAdd");
              // Runs after the nested builders have closed. The starting text is unchanged and
              // undo is disabled, so neither the abandoned function nor the text handed in left a
              // step.
              EXPECT_EQ(builder.Expression(), "1 + ");
              EXPECT_FALSE(On<TButton>(builder, "btnUndo").Enabled());
              return mrOk;
            },
            Answer("'abc'"), Answer("2", mrCancel)});
  EXPECT_TRUE(ExecuteExprBuilder(kCreateExpressionCaption, expr, window_.get()));
  EXPECT_EQ(expr, "1 + ");
  EXPECT_EQ(prompts_.back(), "COPY('abc', <Expr>") << "the third argument is never asked for";
}

TEST_F(ExprBuilderTest, AFunctionWithoutArgumentsIsAddedAsItsBareName) {
  auto builder = NewBuilder();
  ChooseFunction(*builder, "TRUE");
  Click(*builder, "FunctionAdd");
  EXPECT_EQ(builder->Expression(), "TRUE");
  EXPECT_TRUE(prompts_.empty()) << "no nested builder";
}

TEST_F(ExprBuilderTest, ParenthesesWrapANestedBuilderResultWithoutAnUndoStep) {
  std::string expr;
  Builders({[](TFolExprBuilder& builder) {
              AddConstant(builder, "12");
              Click(builder, "OpTimes");
              Click(builder, "Parentheses");
              EXPECT_EQ(builder.Expression(), "12 * (3)");
              Click(builder, "Parentheses");
              EXPECT_EQ(builder.Expression(), "12 * (3)") << "a cancelled part adds nothing";
              // The last recorded step is the one from OpTimes, holding "12". Restoring it removes
              // the operator and the parentheses at once.
              Click(builder, "btnUndo");
              EXPECT_EQ(builder.Expression(), "12") << "undo skips the parentheses";
              return mrOk;
            },
            Answer("3"), Answer("4", mrCancel)});
  EXPECT_TRUE(ExecuteExprBuilder(kCreateExpressionCaption, expr, window_.get()));
  EXPECT_EQ(expr, "12");
  // Entry 0 is the outer builder's prompt, so entry 1 belongs to the first click on Parentheses.
  EXPECT_EQ(prompts_[1], "12 * (<Expression>)");
}

TEST_F(ExprBuilderTest, CancelHandsTheTextBackWithFalse) {
  std::string expr = "1";
  Builders({[](TFolExprBuilder& builder) {
    EXPECT_EQ(builder.Expression(), "1");
    Click(builder, "OpPlus");
    return mrCancel;
  }});
  EXPECT_FALSE(ExecuteExprBuilder("Print condition", expr, window_.get()));
  // The string is overwritten even on cancel, so a caller that wants to keep the old expression
  // must test the result or pass a copy.
  EXPECT_EQ(expr, "1 + ");
  EXPECT_EQ(prompts_, std::vector<std::string>{"Print condition"});
}

TEST_F(ExprBuilderTest, ACategoryListsItsFunctionsSorted) {
  auto builder = NewBuilder();
  auto& category = On<TComboBox>(*builder, "FunctionType");
  auto& functions = On<TListBox>(*builder, "AvailableFunc");
  EXPECT_EQ(category.ItemIndex(), 0);
  EXPECT_EQ(functions.Items()->Count(), FunctionLibrary->Count()) << "All lists every function";
  // The categories are addressed by position: 5 is Logical, and 1 holds the date and time
  // functions. Reordering the combo box breaks this test.
  category.UserChose(5);
  EXPECT_EQ(category.Text(), "Logical");
  EXPECT_EQ(ItemsOf(*functions.Items()), (std::vector<std::string>{"FALSE", "IF", "TRUE"}));
  EXPECT_EQ(On<TLabel>(*builder, "FunctionName").Caption(), "FALSE") << "the first entry's details";
  category.UserChose(1);
  EXPECT_EQ(ItemsOf(*functions.Items()), (std::vector<std::string>{"DATE", "TIME"}));
}

TEST_F(ExprBuilderTest, AFunctionsDescriptionSplitsAtTheFirstBar) {
  auto builder = NewBuilder();
  auto& name = On<TLabel>(*builder, "FunctionName");
  auto& description = On<TLabel>(*builder, "FunctionDescript");
  EXPECT_EQ(name.Caption(), "AVERAGE(<X>)") << "the first function at creation";
  ChooseFunction(*builder, "FOLSET");
  EXPECT_EQ(name.Caption(), "FOLSET(<X>, <St>)");
  // Only the first bar separates name from description; the later ones in "A|B|C" stay in the
  // text.
  EXPECT_EQ(description.Caption(), "<St> values seperated by | example \"A|B|C\"");
  ChooseFunction(*builder, "DIV");
  // The parts around the bar are not trimmed: DIV keeps the blank before it in the name and a
  // single blank as its description.
  EXPECT_EQ(name.Caption(), "DIV(<X>, <Y> ");
  EXPECT_EQ(description.Caption(), " ");
}

TEST_F(ExprBuilderTest, EachActivationAsksForAFreshDataSetListAndChoosesTheFirst) {
  auto* orders = Create<TTable>(window_.get());
  orders->SetName("Orders");
  auto builder = NewBuilder();
  auto& dataSets = On<TComboBox>(*builder, "DataSet");
  EXPECT_EQ(ItemsOf(*dataSets.Items()), (std::vector<std::string>{"Orders", "Table1"}));
  EXPECT_EQ(dataSets.Text(), "Orders");
  EXPECT_EQ(ItemsOf(*On<TListBox>(*builder, "DataField").Items()), std::vector<std::string>{})
      << "a closed table without persistent fields has none";
  dataSets.UserChose(1);
  EXPECT_EQ(ItemsOf(*On<TListBox>(*builder, "DataField").Items()), (std::vector<std::string>{"Id", "Name"}));
  // The builder is deactivated first so that the next activation is a real change of state.
  builder->Perform(WM_ACTIVATE, WA_INACTIVE);
  Activate(*builder);
  EXPECT_EQ(dataSets.Text(), "Orders") << "activation chooses the first again";
  // One list per activation; choosing Table1 in between refilled the fields without asking for
  // another.
  EXPECT_EQ(listsMade_, 2);
  EXPECT_EQ(flags_, (std::vector<bool>{true, true}));
}

TEST_F(ExprBuilderTest, EnteringTheEmptyDataFieldGroupFillsItAndChoosesTheFirstField) {
  // Not activated on purpose: here the list has to come from focus entering the group.
  auto builder = CreateUnique<TFolExprBuilder>(nullptr);
  builder->SetRoot(window_.get());
  auto& fields = On<TListBox>(*builder, "DataField");
  builder->SetFocusedControl(&On<TComboBox>(*builder, "DataSet"));
  EXPECT_EQ(On<TComboBox>(*builder, "DataSet").Text(), "Table1");
  EXPECT_EQ(fields.ItemIndex(), 0);
  // Focus leaves the group, so that focusing the field list below enters it a second time. The box
  // is filled by then, and the choice of index 1 survives.
  builder->SetFocusedControl(&On<TEdit>(*builder, "aConstant"));
  fields.SetItemIndex(1);
  builder->SetFocusedControl(&fields);
  EXPECT_EQ(fields.ItemIndex(), 1) << "a filled box is left alone";
  EXPECT_EQ(listsMade_, 1);
}

TEST_F(ExprBuilderTest, WithoutRootOrFieldNothingIsListedOrAdded) {
  auto builder = CreateUnique<TFolExprBuilder>(nullptr);
  Activate(*builder);
  EXPECT_EQ(listsMade_, 0);
  // With no field selected the click adds no text and records no undo step.
  Click(*builder, "DataFieldAdd");
  EXPECT_EQ(builder->Expression(), "");
  EXPECT_FALSE(On<TButton>(*builder, "btnUndo").Enabled());
}

TEST_F(ExprBuilderTest, TheRootIsForgottenWhenItGoes) {
  auto builder = NewBuilder();
  // The window is destroyed while the builder still refers to it. The root must become null, so
  // the second activation asks for no list and the count stays at the one from NewBuilder.
  window_.reset();
  EXPECT_EQ(builder->Root(), nullptr);
  builder->Perform(WM_ACTIVATE, WA_INACTIVE);
  Activate(*builder);
  EXPECT_EQ(listsMade_, 1);
}

}  // namespace
}  // namespace folian::test
