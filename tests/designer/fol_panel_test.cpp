// TFolPanel: Init fires OnInit, then focuses the active control.
#include "designer/widgets/fol_panel.h"

#include <vector>

#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "tests/designer/designer_fixture.h"

namespace folian::test {
namespace {

class FolPanelTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    form_ = CreateUnique<TForm>(nullptr);
    panel_ = Create<TFolPanel>(form_.get());
    panel_->SetParent(form_.get());
    edit_ = Create<TEdit>(form_.get());
    edit_->SetParent(panel_);
    other_ = Create<TEdit>(form_.get());
    other_->SetParent(form_.get());
  }

  // form_ is the one owning pointer here. The panel and both edits are created with the form as
  // owner, so they go when it goes and the raw pointers need no Free.
  TObjectPtr<TForm> form_;
  TFolPanel* panel_ = nullptr;
  TEdit* edit_ = nullptr;
  TEdit* other_ = nullptr;
};

TEST_F(FolPanelTest, Defaults) {
  EXPECT_TRUE(panel_->ShowHint());
  EXPECT_TRUE(panel_->MultiSelect());
  EXPECT_EQ(panel_->ActiveControl(), nullptr);
}

TEST_F(FolPanelTest, InitFillsThenFocusesTheActiveEditWithItsTextSelected) {
  std::vector<TWinControl*> activeDuringInit;
  // The handler notes the form's active control while it runs. Seeing other_ there shows that the
  // focus moves after OnInit, not before it.
  panel_->OnInit = [&](TObject* sender) {
    EXPECT_EQ(sender, panel_);
    activeDuringInit.push_back(form_->ActiveControl());
    edit_->SetText("12.5");
  };
  form_->SetActiveControl(other_);
  panel_->SetActiveControl(edit_);
  panel_->Init();
  EXPECT_EQ(activeDuringInit, std::vector<TWinControl*>{other_});
  EXPECT_EQ(form_->ActiveControl(), edit_);
  EXPECT_EQ(edit_->SelStart(), 0);
  // "12.5" is four characters long and is set inside the handler, so a selection of 0 to 4 also
  // shows that the text is selected after it has been filled in.
  EXPECT_EQ(edit_->SelLength(), 4);
}

TEST_F(FolPanelTest, InitWithoutActiveControlOrForm) {
  int inits = 0;
  panel_->OnInit = [&](TObject*) { ++inits; };
  form_->SetActiveControl(other_);
  panel_->Init();
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(form_->ActiveControl(), other_);

  // A panel on no form fires OnInit and focuses nothing.
  TObjectPtr<TFolPanel> loose = CreateUnique<TFolPanel>(nullptr);
  TEdit* edit = Create<TEdit>(loose.get());
  edit->SetParent(loose.get());
  loose->SetActiveControl(edit);
  loose->OnInit = [&](TObject*) { ++inits; };
  loose->Init();
  EXPECT_EQ(inits, 2);
}

TEST_F(FolPanelTest, TheActiveControlReferenceIsClearedWhenTheControlGoes) {
  // other_ sits on the form and not on the panel, so the reference has to be cleared even for a
  // control that is not the panel's child. The last Init then runs without a control to focus.
  panel_->SetActiveControl(other_);
  other_->Free();
  EXPECT_EQ(panel_->ActiveControl(), nullptr);
  panel_->Init();
}

}  // namespace
}  // namespace folian::test
