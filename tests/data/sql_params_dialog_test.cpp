// The design-time parameter dialog: its layout and texts, showing a
// parameter (which changes nothing), and a type, a value source and a value
// given to several selected parameters at once, each change reported as a
// modification; worked through the user's input.
#include "data/sql_params_dialog.h"

#include <string>
#include <vector>

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/user_input.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "tests/data/data_fixture.h"

namespace folian::test {
namespace {

class SqlParamsTest : public DataManagerTest {
 protected:
  void SetUp() override {
    DataManagerTest::SetUp();
    query_ = NewQuery("Orders", "FolianDemo",
                      "SELECT * FROM \"ORDERS\" WHERE \"CustNo\" = :CustNo AND \"EmpNo\" = :EmpNo "
                      "AND \"ShipVia\" = :ShipVia AND \"Freight\" > :Least");
    Param("CustNo")->SetAsInteger(1221);  // Bound, with a value
    Param("EmpNo")->SetDataType(ftInteger);
    Param("EmpNo")->SetBound(false);
    Param("ShipVia")->SetAsString("Van");
    Param("ShipVia")->SetBound(false);  // keeps its value, from the master
    dialog_ = CreateUnique<TfrmSQLParams>(nullptr);
    dialog_->OnModified = [this](TObject*) { ++modified_; };
    dialog_->SetQuery(query_);
    dialog_->Show();
  }
  void TearDown() override {
    dialog_.reset();
    DataManagerTest::TearDown();
  }
  TParam* Param(const std::string& name) const { return query_->ParamByName(name); }
  void ClickItem(int index, TShiftState shift = {}) {
    TListBox& list = *dialog_->ParamList();
    const TRect rect = list.ItemRect(index);
    DeliverClick(list, {rect.Left + 5, rect.Top + 3}, mbLeft, shift);
  }
  // A click into a control focuses it under a window system; a delivered
  // click does not, so the tests move the focus as that click would.
  static void Focus(TWinControl& control) { control.SetFocus(); }
  std::vector<std::string> Types() const {
    std::vector<std::string> types;
    for (int i = 0; i < query_->ParamCount(); ++i)
      types.push_back(FieldTypeName(query_->Params()->Items(i)->DataType()));
    return types;
  }

  TQuery* query_ = nullptr;
  TObjectPtr<TfrmSQLParams> dialog_;
  int modified_ = 0;
};

TEST_F(SqlParamsTest, TheDialogIsLaidOutWithItsTexts) {
  EXPECT_EQ(dialog_->Caption(), "SQL Parameters");
  EXPECT_EQ(dialog_->Width(), 315);
  EXPECT_EQ(dialog_->Height(), 230);
  EXPECT_EQ(dialog_->HelpContext(), 1150);
  EXPECT_EQ(dialog_->DataTypeBox()->Items()->CommaText(),
            "\"Binary Coded Decimal\",Boolean,Currency,Date,\"Date Time\",Float,Integer,\"Small integer\",String,"
            "Time,Word");
  EXPECT_EQ(dialog_->ValueSource()->Items()->CommaText(), "\"Value at runtime\",\"Field from master\"");
  EXPECT_EQ(dialog_->OkButton()->Caption(), "&Ok");
  EXPECT_EQ(dialog_->OkButton()->ModalResult(), mrOk);
  EXPECT_TRUE(dialog_->OkButton()->Default());
  EXPECT_EQ(dialog_->HelpButton()->Caption(), "&Help");
  EXPECT_EQ(dialog_->ParamList()->Items()->CommaText(), "CustNo,EmpNo,ShipVia,Least");
  EXPECT_TRUE(dialog_->ParamList()->MultiSelect());
}

TEST_F(SqlParamsTest, ShowingAParameterChangesNothing) {
  // The first parameter is shown by SetQuery.
  EXPECT_EQ(dialog_->DataTypeBox()->Text(), "Integer");
  EXPECT_EQ(dialog_->ValueSource()->ItemIndex(), 0);
  EXPECT_EQ(dialog_->ValueEdit()->Text(), "1221");

  // Adding a parameter from the master to the selection shows it, and
  // leaves the bound one as it was.
  ClickItem(2, {ssCtrl});
  EXPECT_EQ(dialog_->ParamList()->SelCount(), 2);
  EXPECT_EQ(dialog_->DataTypeBox()->Text(), "String");
  EXPECT_EQ(dialog_->ValueSource()->ItemIndex(), 1);
  EXPECT_EQ(dialog_->ValueEdit()->Text(), "");
  ClickItem(3);
  EXPECT_EQ(dialog_->DataTypeBox()->ItemIndex(), -1) << "a type the box does not offer";
  EXPECT_EQ(dialog_->ValueSource()->ItemIndex(), 1);

  EXPECT_TRUE(Param("CustNo")->Bound());
  EXPECT_EQ(Param("CustNo")->AsString(), "1221");
  EXPECT_EQ(Param("ShipVia")->AsString(), "Van");
  EXPECT_FALSE(Param("ShipVia")->Bound());
  EXPECT_EQ(modified_, 0);
}

TEST_F(SqlParamsTest, ATypeChosenGoesToEverySelectedParameter) {
  ClickItem(0);
  ClickItem(1, {ssCtrl});
  ClickItem(3, {ssCtrl});
  ASSERT_EQ(dialog_->ParamList()->SelCount(), 3);
  // Least is current and has no type: one step down chooses the first.
  DeliverClick(*dialog_->DataTypeBox(), {5, 5});
  dialog_->DataTypeBox()->SetDroppedDown(false);
  DeliverKey(*dialog_->DataTypeBox(), VK_DOWN);
  EXPECT_EQ(dialog_->DataTypeBox()->Text(), "Binary Coded Decimal");
  EXPECT_EQ(Types(), (std::vector<std::string>{"ftBCD", "ftBCD", "ftString", "ftBCD"}));
  EXPECT_EQ(modified_, 1);
}

TEST_F(SqlParamsTest, TheValueSourceAndTheValueGoToEverySelectedParameter) {
  ClickItem(1);
  ClickItem(0, {ssCtrl});  // CustNo is current: "Value at runtime"
  DeliverClick(*dialog_->ValueSource()->Buttons(1), {5, 5});
  EXPECT_FALSE(Param("CustNo")->Bound());
  EXPECT_TRUE(Param("CustNo")->IsNull()) << "a value from the master has none of its own";
  EXPECT_FALSE(Param("EmpNo")->Bound());
  EXPECT_EQ(dialog_->ValueEdit()->Text(), "");
  EXPECT_EQ(modified_, 1);

  DeliverClick(*dialog_->ValueSource()->Buttons(0), {5, 5});
  EXPECT_TRUE(Param("CustNo")->Bound());
  EXPECT_TRUE(Param("EmpNo")->Bound());
  EXPECT_EQ(modified_, 2);

  Focus(*dialog_->ValueEdit());
  DeliverText(*dialog_->ValueEdit(), "42");
  Focus(*dialog_->ParamList());
  EXPECT_EQ(Param("CustNo")->AsString(), "42");
  EXPECT_EQ(Param("EmpNo")->AsString(), "42");
  EXPECT_EQ(Param("ShipVia")->AsString(), "Van");
  EXPECT_EQ(modified_, 3);

  // A value that does not convert beeps and changes nothing.
  Focus(*dialog_->ValueEdit());
  dialog_->ValueEdit()->SelectAll();
  DeliverText(*dialog_->ValueEdit(), "x");
  Focus(*dialog_->ParamList());
  EXPECT_EQ(beeps_, 2) << "one beep for each selected parameter";
  EXPECT_EQ(dialog_->ActiveControl(), dialog_->ValueEdit());
  EXPECT_EQ(Param("CustNo")->AsString(), "42");
  EXPECT_EQ(modified_, 3);
}

}  // namespace
}  // namespace folian::test
