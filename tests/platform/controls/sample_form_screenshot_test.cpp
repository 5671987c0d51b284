// A sample form with most controls, grabbed to a PNG for looking at. Runs
// only when FOLIAN_SCREENSHOT_DIR names a folder; meant for a real X
// server:  FOLIAN_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a
//          folian_tests_controls --gtest_filter='*SampleForm*'
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <iostream>
#include <filesystem>

#include "platform/controls/buttons.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/menus.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panels.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/qt_user_input.h"
#include "platform/controls/shapes.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/spin_edit.h"
#include "platform/controls/splitter.h"
#include "platform/controls/status_bar.h"
#include "tests/platform/controls/std_controls_fixture.h"

namespace folian::test {

using namespace folian::controls;
namespace {

// Fills one form with a menu, toolbar, status bar, side panel and tabbed pages, shows it and saves
// what Qt renders as a PNG. The look is not checked, only that the picture could be saved. Put
// makes the form the owner of every control it creates, whatever the parent, so form_ has to be
// set before its first use. Aligned controls get part of their bounds from the layout, which is
// why some sizes passed to Put are zero.
class SampleFormTest : public StdControlsTest {
 protected:
  // The returned pointer is borrowed: the control goes with the form. Left and top are relative to
  // the given parent, not to the form.
  template <typename T>
  T* Put(TWinControl& parent, Integer left, Integer top, Integer width, Integer height) {
    auto* control = Create<T>(form_.get());
    control->SetParent(&parent);
    control->SetBounds(left, top, width, height);
    return control;
  }
  // A 16 x 16 glyph: a coloured square on a transparent (olive) ground.
  static void DrawGlyph(TBitmap& glyph, TColor color) {
    // The olive fills all 16 x 16 pixels first; the ellipse from 2 to 14 then leaves it showing on
    // every side.
    glyph.SetSize(16, 16);
    glyph.Canvas()->Brush()->SetColor(clOlive);
    glyph.Canvas()->FillRect({0, 0, 16, 16});
    glyph.Canvas()->Brush()->SetColor(color);
    glyph.Canvas()->Pen()->SetColor(clBlack);
    glyph.Canvas()->Ellipse(2, 2, 14, 14);
  }
  TObjectPtr<TForm> form_;
};

TEST_F(SampleFormTest, SampleFormScreenshot) {
  const char* folder = std::getenv("FOLIAN_SCREENSHOT_DIR");
  // Unset and empty count alike. The skip returns from the test here, before a form is created.
  if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "set FOLIAN_SCREENSHOT_DIR to take the screenshot";
  form_ = CreateUnique<TForm>(nullptr);
  TForm& form = *form_;
  form.SetCaption("Sample controls");
  form.SetBounds(40, 40, 660, 500);

  auto* menu = Create<TMainMenu>(&form);
  for (const char* caption : {"&File", "&Edit", "&Help"}) {
    auto* item = Create<TMenuItem>(&form);
    item->SetCaption(caption);
    // These entries have no items below them, as only the bar itself appears in the picture.
    menu->Items()->Add(item);
  }
  form.SetMenu(menu);

  // Only the height of 33 matters; alTop supplies the width.
  auto* toolbar = Put<TPanel>(form, 0, 0, 0, 33);
  toolbar->SetAlign(alTop);
  toolbar->SetCaption("");
  const TColor colors[] = {clRed, clLime, clBlue, clYellow};
  for (int i = 0; i < 4; ++i) {
    // The buttons touch: they start at 4, 29, 54 and 79, and the last ends at 104, short of the
    // label at 120.
    auto* button = Put<TSpeedButton>(*toolbar, 4 + 25 * i, 4, 25, 25);
    TBitmap glyph;
    DrawGlyph(glyph, colors[i]);
    button->SetGlyph(&glyph);
    // The first three form one group with the second pressed, while the fourth stands alone and
    // flat, so both looks are in the picture.
    button->SetGroupIndex(i < 3 ? 1 : 0);
    button->SetDown(i == 1);
    button->SetFlat(i == 3);
  }
  auto* label = Create<TLabel>(&form);
  label->SetParent(toolbar);
  label->SetBounds(120, 10, 100, 16);
  label->SetCaption("&Speed buttons");

  auto* status = Put<TStatusBar>(form, 0, 0, 0, 19);
  // The panels must exist before their texts are set by index; the third stays empty.
  for (Integer width : {120, 60, 50}) status->Panels()->Add()->SetWidth(width);
  status->Panels()->Items(0)->SetText("Line 1, col 1");
  status->Panels()->Items(1)->SetText("Modified");
  status->Panels()->Items(1)->SetAlignment(taCenter);

  // With alLeft the width of 180 counts and the height comes from the form.
  auto* left = Put<TPanel>(form, 0, 0, 180, 0);
  left->SetAlign(alLeft);
  left->SetBevelOuter(bvLowered);
  left->SetCaption("");
  // Starts at 180, where the left panel ends, so it sits between that panel and the pages.
  auto* splitter = Put<extctrls::TSplitter>(form, 180, 0, 4, 0);
  splitter->SetBeveled(true);
  auto* list = Put<TListBox>(*left, 6, 6, 166, 150);
  list->Items()->SetCommaText("Report,Group,Expression,Band,Childband,Subdetail,Textlabel");
  list->SetItemIndex(2);
  auto* owner = Put<TListBox>(*left, 6, 162, 166, 120);
  owner->SetStyle(lbOwnerDrawFixed);
  owner->SetItemHeight(30);
  owner->Items()->SetCommaText("QRLabel,QRDBText,QRShape,QRImage");
  owner->SetItemIndex(1);
  // The handler reaches the canvas and the items through the captured list, so it is valid only as
  // long as the list.
  owner->OnDrawItem = [owner](TWinControl*, Integer index, TRect rect, TOwnerDrawState) {
    TCanvas& canvas = *owner->Canvas();
    canvas.FillRect(rect);
    // A square of 28 inside a row of 30 leaves one pixel free above and below.
    TRect square{rect.Left + 1, rect.Top + 1, rect.Left + 29, rect.Top + 29};
    // Keeps the row colour the list prepared. It is put back before the text is drawn, so the
    // text's ground matches the row, selected or not.
    const TColor face = canvas.Brush()->Color();
    canvas.Brush()->SetColor(clBtnFace);
    canvas.FillRect(square);
    canvas.Brush()->SetColor(index % 2 == 0 ? clTeal : clMaroon);
    // From 6 to 24 in a row of 30, which centres the disc in the square.
    canvas.Ellipse(rect.Left + 6, rect.Top + 6, rect.Left + 24, rect.Top + 24);
    canvas.Brush()->SetColor(face);
    canvas.TextOut(rect.Left + 34, rect.Top + 8, owner->Items()->Get(index));
  };
  // The lists above end at 156 and 282, so 290 leaves a gap of 8.
  auto* progress = Put<TProgressBar>(*left, 6, 290, 166, 16);
  progress->SetPosition(60);

  auto* pages = Put<TPageControl>(form, 190, 40, 460, 380);
  // Takes the space the other aligned controls leave, so the bounds given above do not last.
  pages->SetAlign(alClient);
  TTabSheet* sheets[3];
  for (int i = 0; i < 3; ++i) {
    sheets[i] = Create<TTabSheet>(&form);
    sheets[i]->SetCaption(i == 0 ? "&Controls" : i == 1 ? "Lists" : "Other");
    // Joining in loop order sets the order of the tabs. The second and third sheets stay empty.
    sheets[i]->SetPageControl(pages);
  }
  TTabSheet& page = *sheets[0];
  auto* edit = Put<TEdit>(page, 10, 10, 150, 21);
  edit->SetText("An edit line");
  auto* combo = Put<TComboBox>(page, 10, 40, 150, 21);
  combo->Items()->SetCommaText("A4,Letter,Legal");
  combo->SetItemIndex(0);
  auto* listOnly = Put<TComboBox>(page, 10, 70, 150, 21);
  listOnly->SetStyle(csDropDownList);
  // The index set next picks "Landscape", the second of these.
  listOnly->Items()->SetCommaText("Portrait,Landscape");
  listOnly->SetItemIndex(1);
  auto* spin = Put<TSpinEdit>(page, 10, 100, 80, 22);
  spin->SetValue(3);
  auto* memo = Put<TMemo>(page, 10, 130, 190, 80);
  memo->Lines()->SetText("A memo with\r\nthree lines\r\nof text");
  memo->SetScrollBars(ssVertical);
  auto* check = Put<TCheckBox>(page, 180, 10, 120, 17);
  check->SetCaption("Print first header");
  check->SetChecked(true);
  auto* grey = Put<TCheckBox>(page, 180, 30, 120, 17);
  grey->SetAllowGrayed(true);
  // Shows the third state, neither checked nor clear.
  grey->SetState(cbGrayed);
  grey->SetCaption("Grey");
  auto* radio = Put<TRadioButton>(page, 180, 50, 120, 17);
  radio->SetCaption("A radio button");
  radio->SetChecked(true);
  auto* group = Put<TRadioGroup>(page, 220, 80, 210, 80);
  group->SetCaption("Report type");
  // The quotes keep a text with a space together as one item. Four items in two columns make two
  // rows.
  group->Items()->SetCommaText("\"Simple report\",\"Mailing labels\",Table,Query");
  group->SetColumns(2);
  group->SetItemIndex(0);
  auto* box = Put<TGroupBox>(page, 220, 170, 210, 90);
  box->SetCaption("&Pageframe");
  auto* shape = Create<TShape>(&form);
  shape->SetParent(box);
  shape->SetBounds(10, 20, 50, 50);
  shape->SetShape(stRoundRect);
  shape->Brush()->SetColor(clAqua);
  auto* bevel = Create<TBevel>(&form);
  bevel->SetParent(box);
  // The shape ends at 60, so the bevel starts ten pixels to its right.
  bevel->SetBounds(70, 20, 60, 50);
  auto* ok = Put<TBitBtn>(page, 10, 270, 80, 25);
  // No caption is set for this button or the next; the kind supplies it.
  ok->SetKind(bkOK);
  auto* cancel = Put<TBitBtn>(page, 100, 270, 80, 25);
  cancel->SetKind(bkCancel);
  auto* plain = Put<TButton>(page, 190, 270, 80, 25);
  plain->SetCaption("&Help");

  form.Show();
  // Handling events can queue more of them, such as layout and then painting, so one pass may not
  // be enough for a finished picture.
  for (int i = 0; i < 20; ++i) Pump();
  QWidget& window = WindowWidgetOf(form);
  const std::filesystem::path file = std::filesystem::path(folder) / "sample_form.png";
  // Saving does not create the folder, so a missing or unwritable one fails the test here.
  ASSERT_TRUE(window.grab().save(QString::fromStdString(file.string()), "PNG"));
  std::cout << "screenshot: " << file << "\n";
}

}  // namespace
}  // namespace folian::test
