// TLanguage: a form's texts are set from OnInit, which runs from Loaded in
// the form's construction, after its controls exist and before OnCreate.
#include "designer/texts/language.h"

#include <string>
#include <vector>

#include "designer/texts/control_texts.h"
#include "platform/classes/component_streams.h"
#include "platform/classes/object_text.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "tests/designer/designer_fixture.h"

namespace folian::test {
namespace {

// What the form saw, in order.
std::vector<std::string> g_events;

// A form built in code, as the program's windows are: controls first, then
// the language component whose OnInit sets the texts.
class TCodeForm : public TForm {
 public:
  explicit TCodeForm(TComponent* owner) : TForm(owner) {
    // The handler reads caption_, so it relies on InitComponents having run by then. It logs the
    // caption as it stands at that moment, which shows whether the texts were already set.
    OnCreate = [this](TObject*) { g_events.push_back("create: " + caption_->Caption()); };
  }

  // Created with the form as owner, so this is a plain pointer that must not be deleted here.
  TLabel* caption_ = nullptr;

 protected:
  void InitComponents() override {
    // The label has to exist before the language component's handler runs, since that handler
    // writes to it.
    caption_ = Create<TLabel>(this);
    caption_->SetParent(this);
    TLanguage* language = Create<TLanguage>(this);
    language->SetName("Language1");
    language->OnInit = [this](TObject* sender) {
      // Logging the sender's name proves that the handler receives the language component, and not
      // the form.
      g_events.push_back(std::string("init by ") + static_cast<TComponent*>(sender)->Name());
      SetControlCaption(this, 32000);
      // One number supplies both texts of the label: 32000 gives the caption "Folian" and the hint
      // "2.0.2 English".
      SetControlCaptionHint(caption_, 32000);
    };
  }
};

// A form read from its text form, with the handler bound by name.
class TStreamedForm : public TForm {
 public:
  explicit TStreamedForm(TComponent* owner) : TForm(owner) {
    OnCreate = [this](TObject*) {
      // The label comes out of the stream and has no member, so it is found by its name.
      auto* label = static_cast<TLabel*>(FindComponent("Label1"));
      g_events.push_back("create: " + label->Caption() + " / " + label->Hint());
    };
  }

 protected:
  void InitComponents() override {
    // The handler must be registered before the stream is read, because the text below refers to
    // it just by the name Language1Init.
    RegisterEventHandler<void(TObject*)>("Language1Init", [this](TObject*) {
      g_events.push_back("init");
      // The label arrives with the caption 'from the stream'. The test expects "None" instead, so
      // the handler must run after the label's properties are read.
      SetControlCaptionHint(static_cast<TLabel*>(FindComponent("Label1")), 32031);
    });
    const std::string text =
        "object StreamedForm: TStreamedForm\r\n"
        "  object Label1: TLabel\r\n"
        "    Caption = 'from the stream'\r\n"
        "  end\r\n"
        "  object Language1: TLanguage\r\n"
        "    OnInit = Language1Init\r\n"
        "  end\r\n"
        "end\r\n";
    TBytesStream input(text.data(), static_cast<Int64>(text.size()));
    TMemoryStream binary;
    ObjectTextToBinary(input, binary);
    // After the conversion the stream stands at its end; without going back to 0 the reader would
    // find nothing to read.
    binary.SetPosition(0);
    ReadComponentStream(binary, this);
  }
};

class LanguageTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    // The list is global and outlives a test, so events of an earlier test would otherwise appear
    // in the next one.
    g_events.clear();
  }
};

TEST_F(LanguageTest, OnInitSetsTheTextsBeforeOnCreate) {
  TObjectPtr<TCodeForm> form = CreateUnique<TCodeForm>(nullptr);
  EXPECT_EQ(g_events, (std::vector<std::string>{"init by Language1", "create: Folian"}));
  EXPECT_EQ(form->Caption(), "Folian");
  EXPECT_EQ(form->caption_->Hint(), "2.0.2 English");
}

TEST_F(LanguageTest, AStreamedLanguageRunsItsBoundHandlerOnceBeforeOnCreate) {
  TObjectPtr<TStreamedForm> form = CreateUnique<TStreamedForm>(nullptr);
  // The whole list is compared, so a second run of the handler would fail as well as a late one.
  EXPECT_EQ(g_events, (std::vector<std::string>{"init", "create: None / Untitled"}));
}

TEST_F(LanguageTest, NoOnInitInDesignStateOrWithoutHandler) {
  TObjectPtr<TLanguage> language = CreateUnique<TLanguage>(nullptr);
  language->OnInit = [](TObject*) { g_events.push_back("init"); };
  language->SetDesigning(true);
  language->Loaded();
  EXPECT_TRUE(g_events.empty());
  // The same object with the same handler now fires, which shows that the design state alone kept
  // it quiet before.
  language->SetDesigning(false);
  language->Loaded();
  EXPECT_EQ(g_events, std::vector<std::string>{"init"});

  TObjectPtr<TLanguage> bare = CreateUnique<TLanguage>(nullptr);
  // With no handler assigned the call must simply return; the count stays at the one event from
  // above.
  bare->Loaded();
  EXPECT_EQ(g_events.size(), 1u);
}

}  // namespace
}  // namespace folian::test
