/*
 * Checks that a detail dataset shows just the rows belonging to its master's current record. A
 * table detail is linked through an index and master fields, a query detail through a parameter
 * that carries the master field's name, and both reach the master through a data source. Most
 * tests set the links while the datasets are closed, open the master, then the detail, and read
 * the detail again at each master record. The rest cover how the links survive streaming and how a
 * chain that leads back to itself is refused.
 */
#include <gtest/gtest.h>

#include "platform/classes/component_streams.h"
#include "platform/classes/data_module.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/stream.h"
#include "tests/platform/db/dataset_fixture.h"
#include "tests/platform/db/shop_checks.h"

namespace folian::test {
namespace {

// The order numbers of the detail's records, in order.
std::vector<int> Numbers(TDataSet* detail) {
  // Moves the detail's own cursor and leaves it at the end; a master record without details gives
  // an empty vector.
  std::vector<int> numbers;
  for (detail->First(); !detail->Eof(); detail->Next()) numbers.push_back(detail->FieldByName("no")->AsInteger());
  return numbers;
}

// The master is set up but left closed, so each test can finish its links first and decide when
// the master opens.
class MasterDetailTest : public DatasetTest {
 protected:
  void SetUp() override {
    DatasetTest::SetUp();
    master_ = Make<TTable>("Customers");
    master_->SetDatabaseName(kAlias);
    master_->SetTableName("cust");
    source_ = Make<TDataSource>("CustomersSource");
    source_->SetDataSet(master_);
  }

  // What each master record selects, walking the master.
  std::vector<std::vector<int>> Walk(TDataSet* detail) {
    // The master must be open. Nothing here refreshes the detail: moving the master has to do
    // that, or each entry would repeat the first one.
    std::vector<std::vector<int>> result;
    for (master_->First(); !master_->Eof(); master_->Next()) result.push_back(Numbers(detail));
    return result;
  }

  TTable* master_ = nullptr;
  TDataSource* source_ = nullptr;
};

TEST_F(MasterDetailTest, DetailsFollowTheMaster) {
  EXPECT_EQ(WalkOrdersByCustomer(owner_.get(), kAlias, DetailKind::Table), kOrdersByCustomer);
  EXPECT_EQ(WalkOrdersByCustomer(owner_.get(), kAlias, DetailKind::Query), kOrdersByCustomer);
}

TEST_F(MasterDetailTest, WithoutAnOpenMasterATableDetailHoldsEveryRow) {
  auto* orders = Make<TTable>("Orders");
  orders->SetDatabaseName(kAlias);
  orders->SetTableName("ord");
  orders->SetIndexName("ByCust");
  orders->SetMasterFields("id");
  orders->SetMasterSource(source_);
  master_->Open();
  orders->Open();
  // The first customer has three of the five orders.
  EXPECT_EQ(orders->RecordCount(), 3);
  master_->Close();
  // Closing the master leaves the detail open and lifts its restriction, so the count goes from 3
  // to 5.
  EXPECT_EQ(orders->RecordCount(), 5);
}

TEST_F(MasterDetailTest, BoundParametersWinOverTheMaster) {
  auto* orders = Make<TQuery>("OrdersQuery");
  orders->SetDatabaseName(kAlias);
  orders->SQL()->SetText("SELECT no, amount FROM ord WHERE custno = :id ORDER BY no");
  orders->SetDataSource(source_);
  ASSERT_EQ(orders->ParamCount(), 1);
  EXPECT_FALSE(orders->ParamByName("id")->Bound());
  // Setting a value marks the parameter as bound, which stops the master's id from filling it.
  orders->ParamByName("id")->SetAsInteger(2);
  master_->Open();
  orders->Open();
  // Customer 2 has order 11 alone, so each of the four master records shows it.
  EXPECT_EQ(Walk(orders), (std::vector<std::vector<int>>{{11}, {11}, {11}, {11}}));
}

TEST_F(MasterDetailTest, DetailsFollowWhileTheMastersControlsAreDisabled) {
  auto* orders = Make<TTable>("Orders");
  orders->SetDatabaseName(kAlias);
  orders->SetTableName("ord");
  // One master field is given, so id is matched with custno, and no just orders the rows within a
  // customer.
  orders->SetIndexFieldNames("custno;no");
  orders->SetMasterFields("id");
  orders->SetMasterSource(source_);
  master_->Open();
  orders->Open();
  // Disabled controls must not cut the detail off from the master's moves.
  master_->DisableControls();
  EXPECT_EQ(Walk(orders), kOrdersByCustomer);
  master_->EnableControls();
}

TEST_F(DatasetTest, MasterDetailLinksStreamWithTheirDatasets) {
  auto module = CreateUnique<TDataModule>(nullptr);
  module->SetName("Shop");
  auto* customers = Create<TTable>(module.get());
  customers->SetName("Customers");
  customers->SetDatabaseName(kAlias);
  customers->SetTableName("cust");
  auto* source = Create<TDataSource>(module.get());
  source->SetName("CustomersSource");
  source->SetDataSet(customers);
  auto* orders = Create<TTable>(module.get());
  orders->SetName("Orders");
  orders->SetDatabaseName(kAlias);
  orders->SetTableName("ord");
  orders->SetIndexName("ByCust");
  orders->SetMasterFields("id");
  orders->SetMasterSource(source);
  customers->Open();
  orders->Open();  // open sets stream as Active and open again when read

  TMemoryStream stream;
  WriteComponentStream(stream, module.get());
  // With the original gone, whatever is found below can come from the stream alone.
  module.reset();
  stream.SetPosition(0);
  auto copy = CreateUnique<TDataModule>(nullptr);
  ReadComponentStream(stream, copy.get());
  auto* orders2 = dynamic_cast<TTable*>(copy->FindComponent("Orders"));
  auto* customers2 = dynamic_cast<TTable*>(copy->FindComponent("Customers"));
  ASSERT_NE(orders2, nullptr);
  ASSERT_NE(customers2, nullptr);
  // The reference must lead to the copy's own data source.
  EXPECT_EQ(orders2->MasterSource(), copy->FindComponent("CustomersSource"));
  EXPECT_EQ(orders2->IndexName(), "ByCust");
  EXPECT_TRUE(customers2->Active());
  EXPECT_TRUE(orders2->Active());
  // From the first customer to the second: the restored link has to work, not merely be set.
  customers2->Next();
  EXPECT_EQ(orders2->RecordCount(), 1);
  EXPECT_EQ(orders2->FieldByName("no")->AsInteger(), 11);
}

TEST_F(MasterDetailTest, CircularLinksAreRefused) {
  auto* a = Make<TTable>("A");
  auto* b = Make<TQuery>("B");
  auto* sourceA = Make<TDataSource>("SourceA");
  auto* sourceB = Make<TDataSource>("SourceB");
  sourceA->SetDataSet(a);
  sourceB->SetDataSet(b);
  EXPECT_THROW(a->SetMasterSource(sourceA), EDatabaseError);  // itself
  // Legal by itself: b reads from a, and a has no master yet.
  b->SetDataSource(sourceA);
  try {
    a->SetMasterSource(sourceB);  // a -> b -> a
    FAIL() << "a circular link was accepted";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Circular datalinks are not allowed");
  }
  // The refused assignment left no link behind.
  EXPECT_EQ(a->MasterSource(), nullptr);
  auto* c = Make<TTable>("C");
  c->SetMasterSource(sourceB);       // c -> b -> a
  auto* sourceC = Make<TDataSource>("SourceC");
  sourceC->SetDataSet(c);
  EXPECT_THROW(b->SetDataSource(sourceC), EDatabaseError);  // b -> c -> b
  // Pointing a master's source at one of its details closes the circle too.
  EXPECT_THROW(sourceA->SetDataSet(c), EDatabaseError);
  // The refusal keeps the old dataset. With c in its place, b would read from c while c reads from
  // b.
  EXPECT_EQ(sourceA->DataSet(), a);
}

}  // namespace
}  // namespace folian::test
