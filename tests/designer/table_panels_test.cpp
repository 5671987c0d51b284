// The graphic table's panels: the header's colours, styles, widths and
// frame with inside lines, and the header list of its lines and footers.
#include "designer/panels/table_panels.h"

#include <gtest/gtest.h>

#include <string>

#include "designer/base/control_tags.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "engine/printables/label.h"
#include "engine/printables/table_printables.h"
#include "platform/controls/shapes.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/spin_edit.h"
#include "tests/designer/graphic_panels_fixture.h"

namespace folian::test {
namespace {

// Tests the panels of the table header and of the lines and footers linked to one. Add creates a
// printable and selects it, while headers that should merely exist for the lists are built with
// Create and stay out of the selection. ShowPanelOf fills the panel from the first selected
// object; Press and Choose then apply to the selection, with dialogs answered by the steps given
// to Script beforehand. Colours are read from the panel's swatches, the frame and inside lines
// from the editors' work values.
class TablePanelsTest : public GraphicPanelsTest {
 protected:
  TColor SwatchColor(const std::string& name) { return On<TShape>(name).Brush()->Color(); }
};

TEST_F(TablePanelsTest, TheHeaderPanelShowsTheFirstSelectedHeader) {
  TQrHeader* header = Add<TQrHeader>("Header1");
  header->SetColumnColor1(clRed);
  header->SetColumnColor2(clLime);
  header->SetLineColor1(clBlue);
  header->SetLineColor2(clAqua);
  header->SetLineColors(true);
  header->SetHeaderStyle(hsColor);
  header->Frame()->SetWidth(3);
  header->Frame()->SetDraw(TQRFrame::kTop, true);
  header->LineHorzPen()->SetWidth(2);
  header->SetLineHorz(false);
  // A second header with its initial values shows that the panel reads the first one selected.
  Add<TQrHeader>("Header2");
  ShowPanelOf(*header);
  EXPECT_FALSE(On<TFolButton>("QrHeaderColumnColors").Down());
  EXPECT_TRUE(On<TFolButton>("QrHeaderLineColors").Down());
  EXPECT_EQ(SwatchColor("QrHeaderC1"), clRed);
  EXPECT_EQ(SwatchColor("QrHeaderC2"), clLime);
  EXPECT_EQ(SwatchColor("QrHeaderC3"), clBlue);
  EXPECT_EQ(SwatchColor("QrHeaderC4"), clAqua);
  EXPECT_EQ(On<TDropDown>("QrHeaderHeaderStyle").GetText(), "hsColor");
  // Two widths from two sources: the outer one is the frame's, the inner one that of the
  // horizontal line's pen.
  EXPECT_EQ(On<TSpinEdit>("qrHeaderOLineWidth").Value(), 3);
  EXPECT_EQ(On<TSpinEdit>("qrHeaderILineWidth").Value(), 2);
  EXPECT_TRUE(editors_->WorkFrame().DrawTop());
  // The inside lines are no part of the frame, so the editors hold them in two flags beside
  // WorkFrame.
  EXPECT_FALSE(editors_->WorkLineHorz);
  EXPECT_TRUE(editors_->WorkLineVert);
  EXPECT_EQ(form_->setModifiedCalls, 0);
}

TEST_F(TablePanelsTest, TheRowPanelsListTheOwnersHeadersAndShowTheirOwn) {
  // The headers belong to the form, which is where the list finds them. They are not selected, so
  // the line is the first selected object.
  TQrHeader* header1 = Create<TQrHeader>(form_);
  header1->SetName("Header1");
  header1->SetParent(band_);
  TQrHeader* header2 = Create<TQrHeader>(form_);
  header2->SetName("Header2");
  header2->SetParent(band_);
  TQrLine* line = Add<TQrLine>("Line1");
  line->SetHeader(header2);
  ShowPanelOf(*line);
  const TDropDown& list = On<TDropDown>("QrLineHeader");
  ASSERT_EQ(list.Items()->Count(), 2);
  EXPECT_EQ(list.Items()->Strings(0), "Header1");
  EXPECT_EQ(list.GetText(), "Header2");
  EXPECT_EQ(list.ItemIndex(), 1);

  // The line is not told to drop its header here; the next reading of the panel must cope with a
  // link whose target is gone.
  header2->Free();  // a line whose header was deleted shows no header
  ShowPanelOf(*line);
  EXPECT_EQ(list.GetText(), "");
  EXPECT_EQ(list.ItemIndex(), -1);

  form_->Selection().Clear();
  TQrFooter* footer = Add<TQrFooter>("Footer1");
  footer->SetHeader(header1);
  ShowPanelOf(*footer);
  EXPECT_EQ(On<TDropDown>("QrFooterHeader").GetText(), "Header1");
  Choose("QrFooterHeader", "");  // clearing the text unlinks the footer
  EXPECT_EQ(footer->Header(), nullptr);
  // The footer is already unlinked, so a link made to the band by mistake would show up as a
  // header that is not null.
  Choose("QrFooterHeader", "DetailBand1");  // a name that is no header links nothing
  EXPECT_EQ(footer->Header(), nullptr);
}

TEST_F(TablePanelsTest, TheColumnAndLineColourSwitchesReleaseEachOther) {
  TQrHeader* header = Add<TQrHeader>("Header1");
  ShowPanelOf(*header);
  Press("QrHeaderColumnColors");
  EXPECT_TRUE(header->ColumnColors());
  // ColumnColors was just switched on, so this press has to set one flag and clear the other, in
  // the panel and in the header alike.
  Press("QrHeaderLineColors");
  EXPECT_FALSE(On<TFolButton>("QrHeaderColumnColors").Down());
  EXPECT_TRUE(header->LineColors());
  EXPECT_FALSE(header->ColumnColors());
}

TEST_F(TablePanelsTest, TheSwatchDialogsFollowEachOtherAndTheHeaderColourStartsFromEachHeader) {
  TQrHeader* first = Add<TQrHeader>("Header1");
  TQrHeader* second = Add<TQrHeader>("Header2");
  first->SetColumnColor1(clYellow);
  first->SetHeaderColor(clNavy);
  second->SetColumnColor1(clGreen);
  second->SetHeaderColor(clMaroon);
  ShowPanelOf(*first);
  TColor offered1 = clNone, offered2 = clNone;
  // One press opens a dialog for each selected header. The second starts from the first answer,
  // clRed, and not from its own header's clGreen.
  Script({Answer(clRed, &offered1), Answer(clBlue, &offered2)});
  Press("QrHeaderColumnColor1");
  EXPECT_EQ(offered1, clYellow) << "from the swatch";
  EXPECT_EQ(offered2, clRed) << "from the first answer";
  EXPECT_EQ(first->ColumnColor1(), clRed);
  EXPECT_EQ(second->ColumnColor1(), clBlue);
  EXPECT_EQ(SwatchColor("QrHeaderC1"), clRed) << "read again from the first header";

  // Here the second dialog is cancelled after the first was accepted: the first header keeps its
  // new colour, and only the second is left alone.
  Script({Answer(clRed, &offered1), Cancel()});
  Press("QrHeaderHeaderColor");
  EXPECT_EQ(offered1, clNavy);
  EXPECT_EQ(first->HeaderColor(), clRed);
  EXPECT_EQ(second->HeaderColor(), clMaroon) << "a cancelled dialog keeps the header's own colour";
}

// What the picker shows down among its inside-line buttons, then the user
// clicks one of them.
GraphicPanelsTest::DialogStep SeeingLines(std::string& down, int click) {
  // `down` is captured by reference and filled when the picker opens, so the caller's string has
  // to outlive the step. `click` is copied because the parameter is gone by then.
  return [&down, click](TObject& dialog) {
    auto& picker = dynamic_cast<TForm&>(dialog);
    const std::pair<int, const char*> lines[] = {{8, "horizontal"}, {9, "vertical"}};
    for (const auto& [n, name] : lines) {
      if (GraphicPanelsTest::On<TSpeedButton>(picker, "Frame" + std::to_string(n)).Down()) down += name;
    }
    GraphicPanelsTest::On<TSpeedButton>(picker, "Frame" + std::to_string(click)).Click();
    // Hands back the result that the clicked button gave the picker, so the click both chooses and
    // closes.
    return picker.ModalResult();
  };
}

TEST_F(TablePanelsTest, TheFramePickersInsideLineButtonsSwitchTheLinesTheyShow) {
  TQrHeader* header = Add<TQrHeader>("Header1");
  header->SetLineHorz(true);
  header->SetLineVert(false);
  ShowPanelOf(*header);
  std::string down;
  // A click reverses one line and keeps the other. Button 9 turns the vertical lines from off to
  // on here; button 8 then turns the horizontal ones off.
  Script({SeeingLines(down, 9)});
  Press("QrHeaderFrame");
  EXPECT_EQ(down, "horizontal");
  EXPECT_TRUE(header->LineVert()) << "the vertical-lines button";
  EXPECT_TRUE(header->LineHorz());

  // The step appends to the string, so text from the first picker would otherwise run into the
  // second.
  down.clear();
  Script({SeeingLines(down, 8)});
  Press("QrHeaderFrame");
  EXPECT_EQ(down, "horizontalvertical");
  EXPECT_FALSE(header->LineHorz()) << "the horizontal-lines button";
  EXPECT_TRUE(header->LineVert());
}

TEST_F(TablePanelsTest, ACancelledHeaderFramePickerAppliesNothing) {
  TQrHeader* header = Add<TQrHeader>("Header1");
  ShowPanelOf(*header);
  Script({Cancel()});
  Press("QrHeaderFrame");
  EXPECT_EQ(form_->setModifiedCalls, 0);
  EXPECT_TRUE(header->LineHorz());
}

TEST_F(TablePanelsTest, AutoColumnsBuildsTheLinkedHeadersColumnsOfEachLineReached) {
  TQrHeader* header = Create<TQrHeader>(form_);
  header->SetName("Header1");
  header->SetParent(band_);
  // A known starting text for both headers, so that a rebuilt column list can be told from an
  // untouched one.
  header->SetColumns("50");
  TQrHeader* blockedHeader = Create<TQrHeader>(form_);
  blockedHeader->SetName("Header2");
  blockedHeader->SetParent(band_);
  blockedHeader->SetColumns("50");
  TQrLine* line = Add<TQrLine>("Line1");
  line->SetHeader(header);
  // The tag locks this line. It is selected with the other one, but the button must pass over it
  // and so leave its header alone.
  TQrLine* blocked = Add<TQrLine>("Line2", kTagCannotEdit);
  blocked->SetHeader(blockedHeader);
  // Two labels on the band, at the line's left edge and 50 to the right of it, give the button
  // something to build columns from.
  for (Integer left : {0, 50}) {
    auto* label = Create<TQRLabel>(form_);
    label->SetParent(band_);
    label->SetLeft(line->Left() + left);
  }
  ShowPanelOf(*line);
  Press("QrLineAutoColumns");
  EXPECT_NE(header->Columns(), "50");
  EXPECT_EQ(blockedHeader->Columns(), "50");
  // Two lines are selected, but only the one that may be edited counts as a change.
  EXPECT_EQ(form_->setModifiedCalls, 1);
}

}  // namespace
}  // namespace folian::test
