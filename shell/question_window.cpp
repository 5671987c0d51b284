/*
 * Asks a yes/no/cancel question in a window built from a layout table and hands the answer back as
 * a modal result. Both public questions go through Ask, which narrows the result to three values,
 * and end in FreeAfterQuestion, which releases the window. The OnClose handler shares released_
 * with it, so a window that freed itself on closing is not released again. An instance is spent
 * after one question.
 */
#include "shell/question_window.h"

#include "designer/base/design_form.h"
#include "designer/files/data_module_files.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "designer/texts/control_texts.h"
#include "designer/texts/language.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/format.h"

namespace {

constexpr int kCaptionText = 32257;
constexpr int kReportChangedText = 32027;
constexpr int kDataModuleChangedText = 32336;
constexpr int kYesText = 32253;
constexpr int kNoText = 32255;
constexpr int kCancelText = 32239;

void QuestionPicture(TImage& image) { image.Picture()->Bitmap()->LoadFromResourceName("QUESTION"); }

void WrappedText(TLabel& label) {
  label.SetAutoSize(false);
  label.SetWordWrap(true);
}

template <TModalResult Result>
void ModalButton(TButton& button) {
  button.SetModalResult(Result);
  // True for the mrCancel button alone, so Esc answers Cancel and not Yes or No.
  button.SetCancel(Result == mrCancel);
}

constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TImage, QuestionPicture>, "Image1", "", 8, 16, 37, 37, nullptr, ""},
    {LayoutClass<TLabel, WrappedText>, "Text", "", 56, 16, 175, 49, "", ""},
    {LayoutClass<TButton, ModalButton<mrYes>>, "btnYes", "", 8, 72, 75, 25, "&Yes", ""},
    {LayoutClass<TButton, ModalButton<mrNo>>, "btnNo", "", 86, 72, 75, 25, "&No", ""},
    {LayoutClass<TButton, ModalButton<mrCancel>>, "btnCancel", "", 164, 72, 75, 25, "&Cancel", ""},
};

// Whether a design window among the application's components links the
// datamodule.
bool LinkedByReport(const TFolDataModule* dataModule) {
  for (int i = 0; i < Application->ComponentCount(); ++i) {
    auto* window = ObjectAs<TCustomFolDesignForm>(Application->Components(i));
    if (window != nullptr && HoldsLinkTo(*window, dataModule)) return true;
  }
  return false;
}

std::string DataModuleQuestion(const std::string& name) {
  std::string text = Format(GetResMessage(kDataModuleChangedText), {name});
  // Only the first bar becomes a line break; a text without a bar is returned as formatted.
  if (std::size_t bar = text.find('|'); bar != std::string::npos) text.replace(bar, 1, "\n\r");
  return text;
}

}  // namespace

void TfrmYNC::InitComponents() {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  // btnCancel ends at 164 + 75 = 239, which leaves 8 pixels on the right, as on the left.
  SetClientWidth(247);
  SetClientHeight(99);
  BuildLayout(*this, kLayout);
  auto* language = Create<TLanguage>(this);
  language->SetName("Language1");
  language->OnInit = [this](TObject*) { Language1Init(); };
  // Covers a window that really closes. When a dialog hook answers without closing it, released_
  // stays false and FreeAfterQuestion does the release instead.
  OnClose = [this](TObject*, TCloseAction& action) {
    action = caFree;
    released_ = true;
  };
}

void TfrmYNC::Language1Init() {
  SetCaption(GetResText(kCaptionText));
  TextLabel()->SetCaption(GetResMessage(kReportChangedText));
  SetControlCaptionHint(YesButton(), kYesText);
  SetControlCaptionHint(NoButton(), kNoText);
  SetControlCaptionHint(CancelButton(), kCancelText);
}

TLabel* TfrmYNC::TextLabel() const { return LayoutControl<TLabel>(*this, "Text"); }
TImage* TfrmYNC::QuestionImage() const { return LayoutControl<TImage>(*this, "Image1"); }
TButton* TfrmYNC::YesButton() const { return LayoutControl<TButton>(*this, "btnYes"); }
TButton* TfrmYNC::NoButton() const { return LayoutControl<TButton>(*this, "btnNo"); }
TButton* TfrmYNC::CancelButton() const { return LayoutControl<TButton>(*this, "btnCancel"); }

TModalResult TfrmYNC::Ask() {
  const TModalResult result = RunDialog(*this, [this] { return ShowModal(); });
  return result == mrYes || result == mrNo ? result : mrCancel;
}

void TfrmYNC::FreeAfterQuestion() {
  if (released_) return;
  released_ = true;
  Release();
}

TModalResult TfrmYNC::Execute() {
  const TModalResult result = Ask();
  FreeAfterQuestion();
  return result;
}

Integer TfrmYNC::QueryCloseDataModule(TFolDataModule* dataModule) {
  // Holds mrYes or mrCancel only. The answer No matches neither branch below and leaves mrYes, so
  // that closing goes on without a save.
  Integer result = mrYes;
  if (IsModifiedTag(dataModule)) {
    TextLabel()->SetCaption(DataModuleQuestion(dataModule->Name()));
    const TModalResult answer = Ask();
    if (answer == mrCancel) {
      result = mrCancel;
    } else if (answer == mrYes) {
      try {
        result = SaveDataModuleFile(dataModule) ? mrYes : mrCancel;
      } catch (const Exception& e) {
        Application->ShowException(e);
        result = mrCancel;
      }
    }
  }
  // Comes after the save: answering Yes for a datamodule that a design window still links writes
  // the file and yet returns mrCancel. An earlier mrCancel skips the search.
  if (result == mrYes && LinkedByReport(dataModule)) result = mrCancel;
  FreeAfterQuestion();
  return result;
}
