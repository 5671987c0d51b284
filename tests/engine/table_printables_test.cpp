/*
 * Checks table headers, rows and footers that share one layout. The header holds the column
 * boundaries, colours, pens and frame; lines and footers point to it and take their look from it,
 * and a line with auto columns writes boundaries back into it. Most tests paint a control into a
 * bitmap and probe single pixels or count a colour, while the alternation of row colours is
 * checked on rendered pages from real runs. Deleting a header and saving and loading a form check
 * that the links between them hold or clear.
 */
#include "engine/printables/table_printables.h"

#include <gtest/gtest.h>

#include "engine/model/printable_size.h"
#include "engine/printables/label.h"
#include "platform/controls/form.h"
#include "tests/engine/printables_support.h"

namespace folian::test {
namespace {

// TColor keeps red in the lowest byte and blue in the third, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;

class TablePrintablesTest : public PrintablesTest {
 protected:
  TQrHeader& Header(Integer width = 200) {
    TQrHeader& header = Add<TQrHeader>("Header1");
    // Alignment is off so that the bounds set next hold and percentages can be worked out against
    // a known width.
    header.SetAlignToBand(false);
    header.SetBounds(0, 0, width, 20);
    return header;
  }
  std::vector<Integer> Edges(TQrHeader& header) {
    std::vector<Integer> edges;
    // Runs up to and including ColumnEdgeCount, since that index is the right edge: one boundary
    // at 50 gives a count of 2 and the three edges 0, 100, 200.
    for (Integer i = 0; i <= header.ColumnEdgeCount(); ++i) edges.push_back(header.ColumnEdge(i));
    return edges;
  }
  // The colour each of `rows` prints of a line on the band.
  std::vector<TColor> PrintedRowColours(TQrLine& line, int rows) {
    std::vector<TColor> colours;
    for (int i = 0; i < rows; ++i) {
      TObjectPtr<TMetafile> page;
      {
        // Each row gets a run of its own, and the page is fetched after Finish and kept beyond the
        // run's scope for rendering. Colours that still alternate therefore cannot come from state
        // held by the run.
        ManualRun run(Report(), false);
        line.Prepare();
        line.Print(254, 254);
        line.Unprepare();
        run.Finish();
        page = run.Page(1);
      }
      std::unique_ptr<TBitmap> bitmap = Render(*page, page->Width(), page->Height());
      // The print position 254, 254 falls on pixel 96, 96 of the rendered page, so this samples 50
      // across and 10 down inside the line.
      colours.push_back(bitmap->Canvas()->Pixel(96 + 50, 96 + 10));
    }
    return colours;
  }
};

TEST_F(TablePrintablesTest, ColumnBoundariesFollowTheColumnsText) {
  TQrHeader& header = Header();
  EXPECT_EQ(header.Columns(), "50");
  EXPECT_EQ(Edges(header), (std::vector<Integer>{0, 100, 200}));
  header.SetColumns("25;50;75");
  EXPECT_EQ(Edges(header), (std::vector<Integer>{0, 50, 100, 150, 200}));
  header.SetColumns("");
  EXPECT_EQ(Edges(header), (std::vector<Integer>{0, 200}));
  // Either decimal separator reads; what is no number counts as 0.
  header.SetColumns("28,5;x;78.000");
  // Percentages of the width 200: 28.5 gives 57, "x" gives 0 and 78 gives 156. The boundaries stay
  // in text order, so the 0 follows 57 unsorted.
  EXPECT_EQ(Edges(header), (std::vector<Integer>{0, 57, 0, 156, 200}));
}

TEST_F(TablePrintablesTest, DefaultHeaderDrawsOneVerticalRuleInTheMiddle) {
  TQrHeader& header = Header();
  header.LineVertPen()->SetColor(kRed);
  std::unique_ptr<TBitmap> view = PaintControl(header);
  EXPECT_EQ(view->Canvas()->Pixel(100, 10), kRed);
  // Counts over the whole header, so a second rule or a wider one would raise the number above the
  // 19 pixels of a single thin rule.
  EXPECT_EQ(CountColor(*view, kRed, TRect{0, 0, 200, 20}), 19);
  header.SetColumns("");
  view = PaintControl(header);
  EXPECT_EQ(CountColor(*view, kRed), 0);
}

// Switching one mode on switches the other off, so the last one set wins.
TEST_F(TablePrintablesTest, LineAndColumnColoursExcludeEachOther) {
  TQrHeader& header = Header();
  header.SetLineColors(true);
  header.SetColumnColors(true);
  EXPECT_FALSE(header.LineColors());
  header.SetLineColors(true);
  EXPECT_FALSE(header.ColumnColors());
}

TEST_F(TablePrintablesTest, HeaderColoursFillTheHeaderAndItsColumns) {
  TQrHeader& header = Header();
  header.SetColumnColor1(kRed);
  header.SetColumnColor2(kBlue);
  header.SetColumnColors(true);
  header.SetLineVert(false);
  std::unique_ptr<TBitmap> view = PaintControl(header);
  // Column 0 takes ColumnColorOf(1), column 1 ColumnColorOf(2).
  EXPECT_EQ(view->Canvas()->Pixel(50, 10), kRed);
  EXPECT_EQ(view->Canvas()->Pixel(150, 10), kBlue);
  header.SetHeaderStyle(hsColor);
  header.SetHeaderColor(0x00FF00);
  view = PaintControl(header);
  // The header colour wins even though column colours are still switched on.
  EXPECT_EQ(view->Canvas()->Pixel(50, 10), 0x00FF00);
  EXPECT_EQ(view->Canvas()->Pixel(150, 10), 0x00FF00);
}

TEST_F(TablePrintablesTest, RowsFollowTheirHeaderAndAlternateItsColours) {
  TQrHeader& header = Header(200);
  header.SetLeft(30);
  TQRCustomBand* detail = Report().CreateBand(rbSubDetail);
  TQrLine& line = Add<TQrLine>("Line1", detail);
  line.SetHeader(&header);
  EXPECT_EQ(line.Left(), 30);
  EXPECT_EQ(line.Width(), 200);
  EXPECT_EQ(line.Height(), detail->Height());
  header.SetLeft(40);
  header.SetColumns("30");  // a change of the header realigns its rows
  // Read only after SetColumns, so this shows the new Left arriving with the column change, not
  // with SetLeft alone.
  EXPECT_EQ(line.Left(), 40);

  header.SetLineColor1(kRed);
  header.SetLineColor2(kBlue);
  header.SetLineColors(true);
  header.SetLineVert(false);
  // The first printed row takes LineColor2. Three rows give blue, red, blue, which leaves red for
  // the next row printed.
  EXPECT_EQ(PrintedRowColours(line, 3), (std::vector<TColor>{kBlue, kRed, kBlue}));
  // The alternation is the header's and goes on in the next run.
  EXPECT_EQ(PrintedRowColours(line, 1), (std::vector<TColor>{kRed}));
  // The design view shows LineColor1.
  std::unique_ptr<TBitmap> view = PaintControl(line);
  // Four rows have printed by now, so the next would be blue; red shows that painting does not
  // follow the alternation.
  EXPECT_EQ(view->Canvas()->Pixel(50, 10), kRed);
}

TEST_F(TablePrintablesTest, FootersCloseTheTableWithTheHeaderFrame) {
  TQrHeader& header = Header();
  header.Frame()->SetDraw(TQRFrame::kBottom, true);
  header.Frame()->SetDraw(TQRFrame::kLeft, true);
  header.Frame()->SetColor(kRed);
  // Both rules are off, so red pixels in the views can only come from the header's frame.
  header.SetLineHorz(false);
  header.SetLineVert(false);
  TQRCustomBand* summary = Report().CreateBand(rbSummary);
  TQrFooter& footer = Add<TQrFooter>("Footer1", summary);
  footer.SetHeader(&header);
  TQrLine& line = Add<TQrLine>("Line1", Report().CreateBand(rbSubDetail));
  line.SetHeader(&header);
  std::unique_ptr<TBitmap> footerView = PaintControl(footer);
  std::unique_ptr<TBitmap> lineView = PaintControl(line);
  const Integer bottom = footer.Height() - 1;
  EXPECT_EQ(footerView->Canvas()->Pixel(100, bottom), kRed);
  EXPECT_EQ(footerView->Canvas()->Pixel(0, 5), kRed);
  // An ordinary row takes the frame's left side but leaves out the bottom, which only the footer
  // draws.
  EXPECT_NE(lineView->Canvas()->Pixel(100, line.Height() - 1), kRed);
  EXPECT_EQ(lineView->Canvas()->Pixel(0, 5), kRed);
}

TEST_F(TablePrintablesTest, AutoColumnsComeFromThePrintablesOnTheBand) {
  TQrHeader& header = Add<TQrHeader>("Header1", Report().CreateBand(rbColumnHeader));
  TQrLine& line = Add<TQrLine>("Line1");
  line.SetHeader(&header);
  line.SetAlignToBand(false);
  line.SetBounds(0, 0, 200, 20);
  for (Integer left : {10, 160, 60}) {
    TQRLabel& label = Add<TQRLabel>("Label" + std::to_string(left));
    label.SetLeft(left);
  }
  line.SetAutoColumns(true);
  // The first in the band's order (at 10) gives no boundary; the rest sort.
  EXPECT_EQ(header.Columns(), "28.000;78.000");
  EXPECT_FALSE(line.ColumnLeft() < 0);
  // A negative value is not kept; 4 takes its place.
  line.SetColumnLeft(-3);
  EXPECT_EQ(line.ColumnLeft(), 4);
  // The entry left out is the first in order, not the leftmost: 60 is dropped, then (5 - 4) / 200
  // gives 0.5 and (14 - 4) / 200 gives 5.
  EXPECT_EQ(AutoColumnsText({60, 5, 14}, 0, 200, 4), "0.500;5.000");
}

TEST_F(TablePrintablesTest, DeletingTheHeaderLeavesItsRowsWithout) {
  TQrHeader* header = &Header();
  TQrLine& line = Add<TQrLine>("Line1");
  line.SetHeader(header);
  TQrFooter& footer = Add<TQrFooter>("Footer1");
  footer.SetHeader(header);
  // Lines and footers must forget a deleted header. The painting below would otherwise go through
  // a dangling pointer; without a header the line comes out white over its full area.
  delete header;
  EXPECT_EQ(line.Header(), nullptr);
  EXPECT_EQ(footer.Header(), nullptr);
  std::unique_ptr<TBitmap> view = PaintControl(line);
  EXPECT_EQ(CountColor(*view, clWhite), line.Width() * line.Height());
}

TEST_F(TablePrintablesTest, TablesSurviveSaveAndLoad) {
  TQrHeader& header = Header();
  header.SetColumns("25;75");
  header.SetLineColors(true);
  header.SetLineColor2(kRed);
  header.LineHorzPen()->SetWidth(2);
  TQrLine& line = Add<TQrLine>("Line1", Report().CreateBand(rbSubDetail));
  line.SetHeader(&header);
  line.SetColumnLeft(6);
  const std::string text = WriteForm(&Form());
  // AutoColumns was left off, and an unchanged value is not written to the form's text.
  EXPECT_EQ(text.find("AutoColumns"), std::string::npos);
  TObjectPtr<TForm> form = ReadForm(text);
  auto* loadedHeader = dynamic_cast<TQrHeader*>(form->FindComponent("Header1"));
  auto* loadedLine = dynamic_cast<TQrLine*>(form->FindComponent("Line1"));
  ASSERT_NE(loadedHeader, nullptr);
  ASSERT_NE(loadedLine, nullptr);
  EXPECT_EQ(loadedHeader->Columns(), "25;75");
  EXPECT_TRUE(loadedHeader->LineColors());
  EXPECT_EQ(loadedHeader->LineColor2(), kRed);
  EXPECT_EQ(loadedHeader->LineHorzPen()->Width(), 2);
  // The link has to lead to the header of the loaded form, not to the original one, which still
  // exists under the same name.
  EXPECT_EQ(loadedLine->Header(), loadedHeader);
  EXPECT_EQ(loadedLine->ColumnLeft(), 6);
}

}  // namespace
}  // namespace folian::test
