/*
 * Shows a modal list of open documents and acts on the one chosen. Each row carries its document
 * as the item's object, and the object's type later decides which picture is drawn and whether the
 * choice raises a design window or goes to the datamodule hook. The list is filled once, when the
 * window is created, so it does not follow documents opened or closed after that.
 */
#include "shell/window_list.h"

#include "designer/base/design_form.h"
#include "designer/base/main_form_base.h"
#include "designer/files/fol_data_module.h"
#include "designer/panels/window_texts.h"
#include "designer/texts/language.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/report.h"
#include "platform/controls/image.h"
#include "platform/controls/list_box.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "platform/rtl/files.h"
#include "shell/dialog_buttons.h"

TShowDataModuleHook ShowDataModuleHook;

namespace {

constexpr THelpContext kHelpContext = 1027;

void OwnerDrawnList(TListBox& list) {
  list.SetStyle(lbOwnerDrawFixed);
  list.SetItemHeight(20);
}

// Taking the resource name as a template argument gives each layout row its own plain setup
// function. The pictures stay hidden because they merely hold the bitmaps that
// FormsAndModulesDrawItem paints.
template <const char* Glyph>
void HiddenPicture(TImage& image) {
  image.SetVisible(false);
  image.Picture()->Bitmap()->LoadFromResourceName(Glyph);
  image.Picture()->Bitmap()->SetTransparent(true);
}

constexpr char kReportGlyph[] = "WLREPORT";
constexpr char kDataModuleGlyph[] = "WLDATAMODULE";

const TLayoutRow kLayout[] = {
    {LayoutClass<TLanguage>, "Language1", "", 0, 0, 0, 0, nullptr, nullptr},
    {LayoutClass<TListBox, OwnerDrawnList>, "FormsAndModules", "", 8, 8, 297, 184, nullptr, ""},
    {LayoutClass<TImage, HiddenPicture<kReportGlyph>>, "Report", "", 8, 200, 16, 16, nullptr, ""},
    {LayoutClass<TImage, HiddenPicture<kDataModuleGlyph>>, "DataModule", "", 28, 200, 16, 16, nullptr, ""},
    {LayoutOkButton, "btnOk", "", 68, 200, 75, 25, "", ""},
    {LayoutCancelButton, "btnCancel", "", 149, 200, 75, 25, "", ""},
    {LayoutClass<TButton>, "btnHelp", "", 230, 200, 75, 25, "", ""},
};

const TTextRow kTexts[] = {
    {"", 32483, TTextPart::Caption},
    {"FormsAndModules", 32484, TTextPart::Hint},
};

TListBox* ListOf(const TForm& window) { return LayoutControl<TListBox>(window, "FormsAndModules"); }

// A window without a report counts as one without a title, so its file name is used.
std::string DesignWindowText(TCustomFolDesignForm& window) {
  const std::string title = window.Report() != nullptr ? window.Report()->ReportTitle() : "";
  return title.empty() ? window.FileName() : title;
}

// A file "C:\Data\orders.fdm" with the component name Orders reads "orders.fdm  :  Orders".
std::string DataModuleText(const TFolDataModule& dataModule) {
  const std::string file = dataModule.FileName.empty() ? "[ ???? ]" : ExtractFileName(dataModule.FileName);
  return file + "  :  " + dataModule.Name();
}

// The window is made visible first, since a hidden one cannot take the focus.
void BringForward(TCustomFolDesignForm& window) {
  window.SetVisible(true);
  window.BringToFront();
  window.SetFocus();
}

}  // namespace

void TfrmSelectWindow::InitComponents() {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetHelpContext(kHelpContext);
  SetClientWidth(313);
  SetClientHeight(233);
  BuildLayout(*this, kLayout);
  LayoutControl<TLanguage>(*this, "Language1")->OnInit = [this](TObject*) { Language1Init(); };
  LayoutControl<TButton>(*this, "btnOk")->OnClick = [this](TObject*) { btnOkClick(); };
  ConnectHelpButton(*this);
  TListBox* list = ListOf(*this);
  list->OnDrawItem = [this](TWinControl*, Integer index, TRect rect, TOwnerDrawState) {
    FormsAndModulesDrawItem(index, rect);
  };
  list->OnDblClick = [this](TObject*) {
    btnOkClick();
    // btnOkClick does not set a modal result, so the double click sets it here to close the list.
    SetModalResult(mrOk);
  };
  OnCreate = [this](TObject*) { FormCreate(); };
}

void TfrmSelectWindow::Language1Init() {
  ApplyWindowTexts(*this, kTexts);
  SetDialogButtonTexts(*this);
}

void TfrmSelectWindow::FormCreate() {
  TListBox* list = ListOf(*this);
  list->Clear();
  // Without a main window the list stays empty, datamodules included.
  if (FolMainForm == nullptr) return;
  // Stays -1, no selection, when the active form is not one of the design windows.
  Integer active = -1;
  for (TCustomFolDesignForm* window : FolMainForm->DesignForms()) {
    const int index = list->Items()->AddObject(DesignWindowText(*window), window);
    if (window == FolMainForm->ActiveForm()) active = index;
  }
  // The index found above stays right, as the datamodules go in after the design windows.
  list->SetItemIndex(active);
  for (int i = Application->ComponentCount() - 1; i >= 0; --i) {
    if (auto* dataModule = ObjectAs<TFolDataModule>(Application->Components(i)))
      list->Items()->AddObject(DataModuleText(*dataModule), dataModule);
  }
}

void TfrmSelectWindow::FormsAndModulesDrawItem(Integer index, const TRect& rect) {
  TListBox* list = ListOf(*this);
  TCanvas* canvas = list->Canvas();
  canvas->FillRect(rect);
  const bool isReport = ObjectAs<TCustomFolDesignForm>(list->Items()->Objects(index)) != nullptr;
  TImage* picture = LayoutControl<TImage>(*this, isReport ? "Report" : "DataModule");
  canvas->Draw(rect.Left + 2, rect.Top + 2, picture->Picture()->Graphic());
  // The 16-pixel picture starts at 2 and ends at 18, so text at 20 leaves a gap of 2.
  canvas->TextOut(rect.Left + 20, rect.Top + 4, list->Items()->Strings(index));
}

void TfrmSelectWindow::btnOkClick() {
  TListBox* list = ListOf(*this);
  if (list->ItemIndex() < 0) return;
  TObject* chosen = list->Items()->Objects(list->ItemIndex());
  if (auto* window = ObjectAs<TCustomFolDesignForm>(chosen)) {
    BringForward(*window);
  } else if (auto* dataModule = ObjectAs<TFolDataModule>(chosen); dataModule != nullptr && ShowDataModuleHook) {
    ShowDataModuleHook(*dataModule);
  }
}

void ShowWindowList() { ShowModalOnce<TfrmSelectWindow>(); }
