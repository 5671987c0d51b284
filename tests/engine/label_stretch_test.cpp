// Text printables in whole runs of the band engine: AutoStretch grows the
// band line by line and continues on the next page.
#include <gtest/gtest.h>

#include "engine/model/printable_size.h"
#include "engine/printables/label.h"
#include "engine/printables/memo.h"
#include "platform/rtl/string_list.h"
#include "tests/engine/printables_support.h"

namespace folian::test {
namespace {

constexpr TColor kRed = 0x0000FF;

// A report with one record, a three-line memo in the detail band and a label in the summary band.
// The memo has room for one line, so growth and page breaks can be read from the exported
// positions.
class LabelStretchTest : public PrintablesTest {
 protected:
  void SetUp() override {
    PrintablesTest::SetUp();
    // True on the first call only, which gives one record per run. A further run needs records_
    // set back to 0 or it has no data.
    Report().OnNeedData = [this](TObject*, bool& more) { more = records_++ == 0; };
    Report().SetUnits(TQRUnit::Native);
    Report().SetShowProgress(false);
    Band().Size()->SetHeight(200);
    memo_ = &Add<TQRMemo>("Memo1");
    memo_->SetAutoSize(false);
    TStringList lines;
    for (const char* line : {"one", "two", "three"}) lines.Add(line);
    memo_->SetLines(&lines);
    // One printed line high: the height of "W" at 96 pixels per inch.
    lineHeight_ = Report().TextHeight(memo_->Font(), "W") * 254.0L / 96;
    memo_->Size()->SetLeft(0);
    memo_->Size()->SetTop(0);
    memo_->Size()->SetWidth(529);
    // One line and a tenth of a millimetre: enough for "one", too little for "two".
    memo_->Size()->SetHeight(lineHeight_ + 1);
    // The summary follows the detail band, so this label's position shows where the band ended.
    after_ = &Add<TQRLabel>("After", Report().CreateBand(rbSummary));
    after_->SetCaption("After");
  }
  std::vector<ExportedLine> Export() {
    records_ = 0;
    ExportRecorder recorder;
    RunExport(Report(), recorder);
    return recorder.lines;
  }
  // Gives the first match or null. The pointer leads into the caller's vector, which has to stay
  // alive while it is used.
  const ExportedLine* Find(const std::vector<ExportedLine>& lines, const std::string& text) {
    for (const ExportedLine& line : lines)
      if (line.Text == text) return &line;
    return nullptr;
  }

  TQRMemo* memo_ = nullptr;
  TQRLabel* after_ = nullptr;
  // In tenths of a millimetre, converted from pixels.
  Extended lineHeight_ = 0;
  int records_ = 0;
};

TEST_F(LabelStretchTest, EachLineBeyondTheControlGrowsTheBandByOneLine) {
  memo_->SetAutoStretch(true);
  const std::vector<ExportedLine> lines = Export();
  ASSERT_NE(Find(lines, "three"), nullptr);
  // The page's top margin is 100, so the first line starts there.
  EXPECT_DOUBLE_EQ(static_cast<double>(Find(lines, "one")->Y), 100.0);
  EXPECT_NEAR(static_cast<double>(Find(lines, "two")->Y), static_cast<double>(100 + lineHeight_), 1e-9);
  EXPECT_NEAR(static_cast<double>(Find(lines, "three")->Y), static_cast<double>(100 + 2 * lineHeight_), 1e-9);
  ASSERT_NE(Find(lines, "After"), nullptr);
  // Two of the three lines are added, and the band's new height is rounded to a whole number
  // before the summary is placed.
  EXPECT_DOUBLE_EQ(static_cast<double>(Find(lines, "After")->Y),
                   static_cast<double>(100 + RoundToInteger(200 + 2 * lineHeight_)));
}

TEST_F(LabelStretchTest, WithoutAutoStretchOneLinePrintsAndTheBandKeepsItsHeight) {
  const std::vector<ExportedLine> lines = Export();
  EXPECT_NE(Find(lines, "one"), nullptr);
  EXPECT_EQ(Find(lines, "two"), nullptr);
  EXPECT_EQ(Find(lines, "three"), nullptr);
  // 100 for the margin and 200 for the unchanged band.
  EXPECT_DOUBLE_EQ(static_cast<double>(Find(lines, "After")->Y), 300.0);
}

TEST_F(LabelStretchTest, NearThePageBottomTheRestContinuesOnTheNextPage) {
  memo_->SetAutoStretch(true);
  Band().Size()->SetHeight(100);
  // 160 left for the detail band: room for one added line, not two.
  TQRCustomBand* title = Report().CreateBand(rbTitle);
  // Page height less two margins of 100 leaves 2770; the title takes 2610 of it. The band itself
  // uses 100 of the remaining 160, so it can grow by 60.
  title->Size()->SetHeight(2970 - 100 - 100 - 160);
  const std::vector<ExportedLine> lines = Export();
  ASSERT_NE(Find(lines, "three"), nullptr);
  EXPECT_EQ(Find(lines, "one")->Page, 1);
  EXPECT_EQ(Find(lines, "two")->Page, 1);
  EXPECT_EQ(Find(lines, "three")->Page, 2);
  EXPECT_DOUBLE_EQ(static_cast<double>(Find(lines, "three")->Y), 100.0);
}

TEST_F(LabelStretchTest, TheBackgroundOfEveryAddedLineCoversTheControlWidth) {
  memo_->SetAutoStretch(true);
  memo_->SetColor(kRed);
  for (TAlignment alignment : {taLeftJustify, taRightJustify, taCenter}) {
    memo_->SetAlignment(alignment);
    // This run does not go through Export, so the record counter is reset here.
    records_ = 0;
    TObjectPtr<TQRPrinter> printer = RunIntoPages(Report());
    TObjectPtr<TMetafile> page = printer->GetPage(1);
    ASSERT_TRUE(page);
    std::unique_ptr<TBitmap> bitmap = Render(*page, page->Width(), page->Height());
    // The memo spans x 100 .. 629 (0.1 mm): pixels 38 .. 237.
    for (int line = 1; line < 3; ++line) {
      const Integer y = RoundToInteger((100 + (line + 0.5L) * lineHeight_) * 96 / 254);
      auto [first, last] = InkExtent(*bitmap, TRect{0, y, 400, y + 1});
      EXPECT_EQ(first, 38) << alignment << " line " << line;
      EXPECT_EQ(last, 237) << alignment << " line " << line;
      // Of 200 pixels more than 100 must be red, so the extent found above comes from the
      // background and not from letters alone.
      EXPECT_GT(CountColor(*bitmap, kRed, TRect{38, y, 238, y + 1}), 100);
    }
  }
}

}  // namespace
}  // namespace folian::test
