// The designer's widgets stream with the forms they sit on: their published
// properties go out and come back through the class registry.
#include <string>

#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_panel.h"
#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "tests/designer/designer_fixture.h"

namespace folian::test {
namespace {

// Adds nothing to the designer fixture; it only gives these tests a suite name of their own.
class WidgetStreamingTest : public DesignerTest {};

// Turns a component tree into its readable form in two steps, binary first and then text. The test
// calls it on both the original form and the copy, so the two can be compared as strings.
std::string AsText(TComponent* root) {
  TMemoryStream binary, text;
  WriteComponentStream(binary, root);
  // Writing leaves the position at the end of the stream, so the converter needs it moved back to
  // the start to find any data.
  binary.SetPosition(0);
  ObjectBinaryToText(binary, text);
  return text.ToString();
}

TEST_F(WidgetStreamingTest, PanelAndDropDownPropertiesSurviveARoundTrip) {
  TObjectPtr<TForm> form = CreateUnique<TForm>(nullptr);
  form->SetName("PanelForm");
  TFolPanel* panel = Create<TFolPanel>(form.get());
  panel->SetName("BandPanel");
  panel->SetParent(form.get());
  panel->SetMultiSelect(false);
  TEdit* edit = Create<TEdit>(form.get());
  edit->SetName("Edit1");
  edit->SetParent(panel);
  // A reference to another component goes out as that component's name. The reader must then tie
  // it to the copy's own Edit1, which the comparison with FindComponent checks further down.
  panel->SetActiveControl(edit);
  TDropDown* dropDown = Create<TDropDown>(form.get());
  dropDown->SetName("BandType");
  dropDown->SetParent(panel);
  dropDown->Items()->Add("Title");
  dropDown->Items()->Add("Detail");
  dropDown->SetButtonWidth(11);

  const std::string text = AsText(form.get());
  EXPECT_NE(text.find("MultiSelect = False"), std::string::npos) << text;
  EXPECT_NE(text.find("ActiveControl = Edit1"), std::string::npos) << text;
  EXPECT_EQ(text.find("BorderWidth"), std::string::npos) << "the default is not written";
  // Edit1 is written as "object Edit1: TEdit" and does not match this text. Only an edit without a
  // name would, which is what a leaked inner edit of the drop-down would look like.
  EXPECT_EQ(text.find("object TEdit"), std::string::npos) << "the inner edit belongs to the drop-down";

  TMemoryStream binary;
  WriteComponentStream(binary, form.get());
  binary.SetPosition(0);
  form.reset();  // the copy takes the root's name
  TObjectPtr<TForm> copy = CreateUnique<TForm>(nullptr);
  ReadComponentStream(binary, copy.get());
  auto* panelCopy = dynamic_cast<TFolPanel*>(copy->FindComponent("BandPanel"));
  ASSERT_NE(panelCopy, nullptr);
  EXPECT_FALSE(panelCopy->MultiSelect());
  EXPECT_EQ(panelCopy->ActiveControl(), copy->FindComponent("Edit1"));
  auto* dropDownCopy = dynamic_cast<TDropDown*>(copy->FindComponent("BandType"));
  ASSERT_NE(dropDownCopy, nullptr);
  EXPECT_EQ(dropDownCopy->Items()->CommaText(), "Title,Detail");
  EXPECT_EQ(dropDownCopy->ButtonWidth(), 11);
  EXPECT_EQ(dropDownCopy->Edit()->Left(), 4);
  EXPECT_EQ(dropDownCopy->Edit()->Width(), 81);
  // Comparing the whole text also catches a difference in a property that has no check of its own
  // above.
  EXPECT_EQ(AsText(copy.get()), text);
}

}  // namespace
}  // namespace folian::test
