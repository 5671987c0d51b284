// The shape, image and database image panels: what their Init shows, lists
// whose text names no value, and the picture file, frame and sizing rules.
#include "designer/panels/shape_panels.h"

#include <gtest/gtest.h>

#include <string>

#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "engine/printables/db_image.h"
#include "engine/printables/image.h"
#include "engine/printables/shape.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/message_dialogs.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/spin_edit.h"
#include "platform/db/dataset.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture.h"
#include "tests/designer/graphic_panels_fixture.h"

namespace folian::test {
namespace {

using ShapePanelsTest = GraphicPanelsTest;

// Each test adds printables to the form, which also selects them, and ShowPanelOf then fills the
// matching panel from the first one selected. Press and Choose work a control as a user would, and
// the test reads the printable, the panel and the editors' shared work values (WorkFrame,
// WorkPicture and the two start colours). Properties are set before ShowPanelOf because that is
// when the panel reads them. Script has to come before a Press that opens a dialog, since the
// press returns only after the dialog has closed.
TEST_F(ShapePanelsTest, TheShapePanelShowsTheFirstSelectedShape) {
  TQRShape* first = Add<TQRShape>("Shape1");
  first->SetShape(qrsTopAndBottom);
  first->Brush()->SetStyle(bsDiagCross);
  first->Brush()->SetColor(clYellow);
  first->Pen()->SetStyle(psDashDot);
  first->Pen()->SetMode(pmNotXor);
  first->Pen()->SetColor(clNavy);
  first->Pen()->SetWidth(4);
  first->Frame()->SetDraw(TQRFrame::kLeft, true);
  // A second selected shape with its initial values: had the panel read the last one selected, the
  // checks below would fail.
  Add<TQRShape>("Shape2");
  ShowPanelOf(*first);
  EXPECT_EQ(On<TDropDown>("QrShapeShape").GetText(), "qrsTopAndBottom");
  EXPECT_EQ(On<TDropDown>("QrShapeShape").Items()->Count(), 6);
  EXPECT_EQ(On<TDropDown>("QrShapeBrushStyle").GetText(), "bsDiagCross");
  EXPECT_EQ(On<TDropDown>("QrShapePenStyle").GetText(), "psDashDot");
  EXPECT_EQ(On<TDropDown>("QrShapePenMode").GetText(), "pmNotXor");
  EXPECT_EQ(On<TSpinEdit>("QrShapePenWidth").Value(), 4);
  // The two colours go to the editors rather than to a control of the panel: the brush's as the
  // back colour, the pen's as the text colour.
  EXPECT_EQ(editors_->BackColorStart, clYellow);
  EXPECT_EQ(editors_->TextColorStart, clNavy);
  EXPECT_TRUE(editors_->WorkFrame().DrawLeft());
  EXPECT_EQ(form_->setModifiedCalls, 0) << "filling the panel applies nothing";
}

TEST_F(ShapePanelsTest, TheImagePanelsShowTheFirstSelectedImage) {
  TQRImage* image = Add<TQRImage>("Image1");
  TBitmap bitmap;
  bitmap.SetSize(7, 5);
  image->Picture()->SetGraphic(&bitmap);
  image->SetCenter(true);
  image->SetStretch(true);
  image->Frame()->SetDraw(TQRFrame::kBottom, true);
  ShowPanelOf(*image);
  EXPECT_EQ(editors_->WorkPicture().Width(), 7);
  EXPECT_TRUE(On<TFolButton>("QrImageCenter").Down());
  EXPECT_FALSE(On<TFolButton>("QrImageAutoSize").Down());
  EXPECT_TRUE(On<TFolButton>("QrImageStretch").Down());
  EXPECT_TRUE(editors_->WorkFrame().DrawBottom());

  // The database image: the window's field list with its own field chosen.
  form_->Selection().Clear();
  TQRDBImage* dbImage = Add<TQRDBImage>("DbImage1");
  dbImage->SetDataSet(ObjectAs<TDataSet>(form_->FindComponent("Table1")));
  dbImage->SetDataField("Name");
  dbImage->SetCenter(false);
  dbImage->SetStretch(true);
  dbImage->Frame()->SetDraw(TQRFrame::kRight, true);
  ShowPanelOf(*dbImage);
  const TDropDown& fields = On<TDropDown>("QrDbImageField");
  ASSERT_EQ(fields.Items()->Count(), 2);
  EXPECT_EQ(fields.Items()->Strings(0), "Table1.Id");
  // The list names each field with its dataset, while the image stores the bare "Name". Init has
  // to join the two to find the entry at index 1.
  EXPECT_EQ(fields.GetText(), "Table1.Name");
  EXPECT_EQ(fields.ItemIndex(), 1);
  EXPECT_FALSE(On<TFolButton>("QrDbImageCenter").Down());
  EXPECT_TRUE(On<TFolButton>("QrDbImageStretch").Down());
  EXPECT_TRUE(editors_->WorkFrame().DrawRight());
  // Both panels use the same WorkFrame, so the bottom side left there by the first image must be
  // gone and not merged with the right side.
  EXPECT_FALSE(editors_->WorkFrame().DrawBottom());
}

TEST_F(ShapePanelsTest, ATextThatNamesNoValueChangesNothing) {
  TQRShape* shape = Add<TQRShape>("Shape1");
  shape->SetShape(qrsHorLine);
  ShowPanelOf(*shape);
  Choose("QrShapeShape", "qrsStar");
  // Empty text is no pen mode either; the pen keeps pmCopy, which the shape had from the start.
  Choose("QrShapePenMode", "");
  EXPECT_EQ(shape->Shape(), qrsHorLine);
  EXPECT_EQ(shape->Pen()->Mode(), pmCopy);
  EXPECT_EQ(On<TDropDown>("QrShapeShape").GetText(), "qrsHorLine") << "the panel is read again";
}

TEST_F(ShapePanelsTest, TheShapeFramePickerOpensOnTheFirstShapesSides) {
  TQRShape* first = Add<TQRShape>("Shape1");
  TQRShape* second = Add<TQRShape>("Shape2");
  first->Frame()->SetDraw(TQRFrame::kRight, true);
  // The second shape draws a different side, so a picker that merged the selection would show
  // another button down besides 5.
  second->Frame()->SetDraw(TQRFrame::kTop, true);
  ShowPanelOf(*first);
  std::string down;
  Script({[&down](TObject& dialog) {
    auto& picker = dynamic_cast<TForm&>(dialog);
    for (int n = 2; n <= 5; ++n) {
      // Collects the digits of the pressed side buttons, so two drawn sides would give two digits.
      if (GraphicPanelsTest::On<TSpeedButton>(picker, "Frame" + std::to_string(n)).Down()) down += std::to_string(n);
    }
    return mrCancel;
  }});
  Press("QrShapeFrame");
  EXPECT_EQ(down, "5") << "the right side only";
  // The picker was cancelled: the second shape keeps its own top side and does not take over the
  // right side it was shown.
  EXPECT_TRUE(second->Frame()->DrawTop());
  EXPECT_FALSE(second->Frame()->DrawRight());
}

TEST_F(ShapePanelsTest, PressingStretchWhileAutoSizeIsDownReleasesAutoSizeInThePanelAndTheImage) {
  TQRImage* image = Add<TQRImage>("Image1");
  image->SetAutoSize(true);
  ShowPanelOf(*image);
  ASSERT_TRUE(On<TFolButton>("QrImageAutoSize").Down());
  // One press has to change two properties. AutoSize must go up in the panel as well as in the
  // image, or the two would disagree.
  Press("QrImageStretch");
  EXPECT_FALSE(On<TFolButton>("QrImageAutoSize").Down());
  EXPECT_FALSE(image->AutoSize());
  EXPECT_TRUE(image->Stretch());

  Press("QrImageStretch");  // both up is allowed
  EXPECT_FALSE(image->Stretch());
  // Releasing Stretch does not bring back the AutoSize that pressing it had released.
  EXPECT_FALSE(image->AutoSize());
}

TEST_F(ShapePanelsTest, ThePictureDialogOffersTheFourPictureKindsAndACancelMarksNothing) {
  TQRImage* first = Add<TQRImage>("Image1");
  Add<TQRImage>("Image2");
  ShowPanelOf(*first);
  std::string title, filter;
  Script({In<TOpenDialog>([&](TOpenDialog& dialog) {
    title = dialog.Title();
    filter = dialog.Filter();
    return mrCancel;
  })});
  Press("QrImagePicture");
  EXPECT_EQ(title, "Read picture");
  // The filter is a chain of description and pattern pairs divided by bars: one entry for all four
  // kinds, then one for each kind.
  EXPECT_EQ(filter,
            "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
            "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");
  EXPECT_EQ(form_->setModifiedCalls, 0);
}

TEST_F(ShapePanelsTest, APictureThatCannotBeReadChangesNothingAndSaysSo) {
  TQRImage* first = Add<TQRImage>("Image1");
  TQRImage* second = Add<TQRImage>("Image2");
  TBitmap bitmap;
  bitmap.SetSize(4, 4);
  first->Picture()->SetGraphic(&bitmap);
  ShowPanelOf(*first);
  const std::string broken = FileIn("broken.bmp");
  WriteBytes(broken, "this is no bitmap");
  std::string message;
  // The steps follow the order of the dialogs: the file is chosen first, and the error message
  // appears once reading it has failed.
  Script({In<TOpenDialog>([&](TOpenDialog& dialog) {
            dialog.SetFileName(broken);
            return mrOk;
          }),
          In<TMessageDialog>([&](TMessageDialog& dialog) {
            message = dialog.Message();
            EXPECT_EQ(dialog.DialogType(), mtError);
            return mrOk;
          })});
  Press("QrImagePicture");
  // Looks for the file name alone, so the rest of the message may be worded freely.
  EXPECT_NE(message.find(broken), std::string::npos) << message;
  EXPECT_EQ(first->Picture()->Width(), 4);
  // The second image never had a graphic, and a failed read must not leave an empty one behind.
  EXPECT_EQ(second->Picture()->Graphic(), nullptr);
  EXPECT_EQ(form_->setModifiedCalls, 0);
  EXPECT_EQ(editors_->WorkPicture().Width(), 4) << "the work picture keeps what Init read";
}

}  // namespace
}  // namespace folian::test
