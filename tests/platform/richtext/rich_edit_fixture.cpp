#include "tests/platform/richtext/rich_edit_fixture.h"

#include "platform/controls/application.h"
#include "platform/controls/screen.h"
#include "platform/richtext/richtext_startup.h"

namespace folian::test {

namespace {

// Editor windows need the widget application; every test of this program may be
// the first to touch the toolkit, so the layer starts before any of them runs.
class WidgetApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    StartRichText();
    Screen->SetPixelsPerInch(96);
  }
};

// GoogleTest takes ownership of the environment, so it is never deleted here.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new WidgetApplicationEnvironment);

}  // namespace

void RichEditTest::SetUp() {
  edit_ = CreateUnique<TRichEdit>(nullptr);
  edit_->OnChange = [this](TObject*) { ++changes_; };
  edit_->OnSelectionChange = [this](TObject*) { ++selectionChanges_; };
}

void RichEditTest::ShowOnForm() {
  form_ = CreateUnique<TForm>(nullptr);
  form_->SetBorderStyle(bsNone);
  form_->SetBounds(0, 0, 400, 300);
  edit_->SetParent(form_.get());
  edit_->SetBounds(10, 10, 300, 200);
  form_->Show();
  Pump();
  // A failed ASSERT leaves only this function; the calling test goes on unless it checks for fatal
  // failures.
  ASSERT_TRUE(edit_->HandleAllocated());
}

void RichEditTest::Pump() {
  // Handling one message can post another, so a single round might not be enough.
  for (int i = 0; i < 3; ++i) Application->ProcessMessages();
}

}  // namespace folian::test
