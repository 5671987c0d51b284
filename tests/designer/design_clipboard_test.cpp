// Copy and paste of report controls as component text through the
// clipboard: what goes on it, where pasted objects land, and pasted text
// as outside input (unknown or refused classes, malformed text, a reader
// error answered with Cancel).
#include <gtest/gtest.h>

#include <string>

#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/printables/label.h"
#include "platform/controls/clipboard.h"
#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "platform/rtl/exceptions.h"
#include "tests/designer/design_window_fixture.h"

namespace folian::test {
namespace {

class DesignClipboardTest : public DesignWindowTest {
 protected:
  void SetUp() override {
    DesignWindowTest::SetUp();
    window_ = NewWindow(false);
    bandA_ = AddBand(*window_);
    bandB_ = AddBand(*window_);
    label1_ = AddLabel(*window_, *bandA_, 12, 7, "QRLabel1");
    label1_->SetCaption("Total");
  }
  int Count(TClass cls) const {
    int count = 0;
    for (int i = 0; i < window_->ComponentCount(); ++i) count += window_->Components(i)->InheritsFrom(cls);
    return count;
  }
  void Paste(const std::string& text) {
    Clipboard()->SetAsText(text);
    window_->PasteFromClipboard();
  }

  TfrmFolDesign* window_ = nullptr;
  TQRBand* bandA_ = nullptr;
  TQRBand* bandB_ = nullptr;
  TQRLabel* label1_ = nullptr;
};

TEST_F(DesignClipboardTest, CopyPutsOnlyTheControlsBesideTheFirstSelectedOne) {
  TQRLabel* other = AddLabel(*window_, *bandB_, 3, 3, "QRLabel5");
  window_->Selection().Add(label1_);
  window_->Selection().Add(other);
  window_->CopyToClipboard();
  const std::string text = Clipboard()->AsText();
  EXPECT_EQ(text.rfind("object QRLabel1: TQRLabel\r\n", 0), 0u) << text;
  EXPECT_EQ(text.find("QRLabel5"), std::string::npos);
  EXPECT_NE(text.find("Caption = 'Total'\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 5), "end\r\n");
}

TEST_F(DesignClipboardTest, APastedLabelTakesTheFirstFreeNameOnTheSelectedBand) {
  window_->Selection().Add(label1_);
  window_->CopyToClipboard();
  window_->Selection().Clear();
  window_->Selection().Add(bandB_);
  window_->SetTag(0);
  window_->PasteFromClipboard();
  auto* copy = ObjectAs<TQRLabel>(window_->FindComponent("QRLabel2"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), bandB_);
  EXPECT_EQ(copy->BoundsRect().TopLeft(), (TPoint{12, 7}));
  EXPECT_EQ(copy->Caption(), "Total");
  EXPECT_TRUE(copy->ComponentState().Contains(csDesigning));
  ASSERT_EQ(window_->Selection().Count(), 1);
  EXPECT_EQ(window_->Selection().Items(0)->Control(), copy);
  EXPECT_TRUE(window_->Modified());
}

TEST_F(DesignClipboardTest, EachPastedObjectFindsItsParentByItsOwnClass) {
  window_->Selection().Add(label1_);
  Paste("object QRLabel7: TQRLabel\r\nend\r\nobject QRBand9: TQRBand\r\n  Height = 30\r\nend\r\n");
  EXPECT_EQ(ObjectAs<TControl>(window_->FindComponent("QRLabel7"))->Parent(), bandA_);
  EXPECT_EQ(ObjectAs<TControl>(window_->FindComponent("QRBand9"))->Parent(), window_->Report());
}

struct RefusedPaste {
  std::string name;
  std::string text;
};
void PrintTo(const RefusedPaste& c, std::ostream* os) { *os << c.name; }

class RefusedPasteTest : public DesignClipboardTest, public ::testing::WithParamInterface<RefusedPaste> {};

TEST_P(RefusedPasteTest, NothingIsPastedAndTheReportStaysUnchanged) {
  const int before = window_->ComponentCount();
  window_->SetTag(0);
  Paste(GetParam().text);
  EXPECT_EQ(window_->ComponentCount(), before);
  EXPECT_FALSE(window_->Modified());
  EXPECT_TRUE(boxes_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refused, RefusedPasteTest,
    ::testing::Values(RefusedPaste{"PlainText", "hello"}, RefusedPaste{"Empty", ""},
                      RefusedPaste{"UnknownClass", "object Button1: TButton\r\nend\r\n"},
                      RefusedPaste{"Report", "object QRReport2: TQRReport\r\nend\r\n"},
                      RefusedPaste{"BandNameTag", "object QRName1: TQRName\r\nend\r\n"},
                      RefusedPaste{"UnknownNestedClass",
                                   "object QRBand5: TQRBand\r\n  object X: TButton\r\n  end\r\nend\r\n"}),
    [](const auto& info) { return info.param.name; });

TEST_F(DesignClipboardTest, MalformedTextRaisesAndPastesNothing) {
  const int before = window_->ComponentCount();
  Clipboard()->SetAsText("object QRLabel7: TQRLabel\r\n  Left = \r\n");
  EXPECT_THROW(window_->PasteFromClipboard(), Exception);
  EXPECT_EQ(window_->ComponentCount(), before);
}

TEST_F(DesignClipboardTest, CancelOnAReaderErrorRemovesEverythingThePasteHadRead) {
  const int before = window_->ComponentCount();
  boxAnswer_ = IDCANCEL;
  Paste("object QRLabel7: TQRLabel\r\nend\r\nobject QRLabel8: TQRLabel\r\n  NoSuchProperty = 1\r\nend\r\n");
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(window_->ComponentCount(), before);
  EXPECT_EQ(window_->FindComponent("QRLabel7"), nullptr);
  EXPECT_EQ(window_->Selection().Count(), 0);
}

TEST_F(DesignClipboardTest, APastedTableArrivesClosedWithADataSource) {
  Paste("object Table1: TTable\r\n  Active = True\r\n  DatabaseName = 'NoSuchAlias'\r\n  TableName = 'x'\r\nend\r\n");
  auto* table = ObjectAs<TTable>(window_->FindComponent("Table1"));
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(table->Active());
  EXPECT_EQ(Count(TDataSource::StaticClass()), 1);
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace
}  // namespace folian::test
