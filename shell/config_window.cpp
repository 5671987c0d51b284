/*
 * Moves the designer settings between global variables and the dialog's controls. InitComponents
 * builds the controls and hooks the handlers; FormCreate loads the current values, and OK stores
 * the boxes and grid sizes. The character set takes its own path, straight from the combo box's
 * change handler to DefCharSet. kBoxes pairs check boxes with settings for both directions.
 */
#include "shell/config_window.h"

#include <algorithm>

#include "designer/panels/window_texts.h"
#include "designer/texts/designer_settings.h"
#include "designer/texts/language.h"
#include "designer/widgets/layout_setups.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/spin_edit.h"
#include "platform/graphics/font.h"
#include "shell/dialog_buttons.h"

namespace {

constexpr THelpContext kHelpContext = 1029;

// Controls inside a group box are placed relative to it, so gbCharSet can move without a change to
// cbCharSet's row.
const TLayoutRow kLayout[] = {
    {LayoutClass<TLanguage>, "Language1", "", 0, 0, 0, 0, nullptr, nullptr},
    {LayoutClass<TGroupBox>, "lbMainSettings", "", 8, 8, 281, 165, "", ""},
    {LayoutClass<TCheckBox>, "cbAutoHide", "lbMainSettings", 16, 20, 257, 17, "", ""},
    {LayoutClass<TCheckBox>, "cbKeepInParent", "lbMainSettings", 16, 40, 257, 17, "", ""},
    {LayoutClass<TCheckBox>, "cbGridOn", "lbMainSettings", 16, 60, 257, 17, "", ""},
    {LayoutClass<TCheckBox>, "cbShowNames", "lbMainSettings", 16, 80, 257, 17, "", ""},
    {LayoutClass<TLabel>, "lbGridX", "lbMainSettings", 16, 110, 90, 13, "", ""},
    {LayoutClass<TSpinEdit>, "aGridX", "lbMainSettings", 120, 106, 65, 22, nullptr, ""},
    {LayoutClass<TLabel>, "lbGridY", "lbMainSettings", 16, 138, 90, 13, "", ""},
    {LayoutClass<TSpinEdit>, "aGridY", "lbMainSettings", 120, 134, 65, 22, nullptr, ""},
    {LayoutClass<TGroupBox>, "gbCharSet", "", 8, 180, 281, 53, "", ""},
    {LayoutClass<TComboBox, SortedDropDownList>, "cbCharSet", "gbCharSet", 16, 20, 249, 21, nullptr, ""},
    {LayoutOkButton, "btnOk", "", 52, 244, 75, 25, "", ""},
    {LayoutCancelButton, "btnCancel", "", 133, 244, 75, 25, "", ""},
    {LayoutClass<TButton>, "btnHelp", "", 214, 244, 75, 25, "", ""},
};

// The spin edits take only a hint, as the labels beside them carry the captions. cbCharSet has no
// row; FormCreate fills its items.
const TTextRow kTexts[] = {
    {"", 32337, TTextPart::Caption},
    {"lbMainSettings", 32338, TTextPart::Caption},
    {"cbAutoHide", 32339, TTextPart::CaptionAndHint},
    {"cbKeepInParent", 32341, TTextPart::CaptionAndHint},
    {"cbGridOn", 32344, TTextPart::CaptionAndHint},
    {"lbGridX", 32346, TTextPart::CaptionAndHint},
    {"aGridX", 32347, TTextPart::Hint},
    {"lbGridY", 32348, TTextPart::CaptionAndHint},
    {"aGridY", 32349, TTextPart::Hint},
    {"cbShowNames", 32350, TTextPart::CaptionAndHint},
    {"gbCharSet", 32352, TTextPart::Caption},
};

// The setting each box shows and sets.
struct BoxSetting {
  const char* box;
  // Points at the global itself, so reading and writing through it need no code per box.
  bool* setting;
};

// A new on/off setting needs a row here, one in kLayout and one in kTexts; loading and storing
// then follow from the loops.
const BoxSetting kBoxes[] = {
    {"cbAutoHide", &AutoHide},
    {"cbKeepInParent", &KeepInParent},
    {"cbGridOn", &GridOn},
    {"cbShowNames", &ShowBandNames},
};

}  // namespace

void TfrmConfig::InitComponents() {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetHelpContext(kHelpContext);
  SetClientWidth(297);
  SetClientHeight(277);
  BuildLayout(*this, kLayout);
  LayoutControl<TLanguage>(*this, "Language1")->OnInit = [this](TObject*) { Language1Init(); };
  LayoutControl<TButton>(*this, "btnOk")->OnClick = [this](TObject*) { btnOkClick(); };
  LayoutControl<TComboBox>(*this, "cbCharSet")->OnChange = [this](TObject*) { cbCharSetChange(); };
  ConnectHelpButton(*this);
  // FormCreate looks its controls up by name, so it can run only after BuildLayout has made them.
  OnCreate = [this](TObject*) { FormCreate(); };
}

void TfrmConfig::Language1Init() {
  ApplyWindowTexts(*this, kTexts);
  SetDialogButtonTexts(*this);
}

void TfrmConfig::FormCreate() {
  for (const BoxSetting& box : kBoxes) LayoutControl<TCheckBox>(*this, box.box)->SetChecked(*box.setting);
  LayoutControl<TSpinEdit>(*this, "aGridX")->SetValue(GridX);
  LayoutControl<TSpinEdit>(*this, "aGridY")->SetValue(GridY);
  auto* charSets = LayoutControl<TComboBox>(*this, "cbCharSet");
  for (const std::string& ident : GetCharsetValues()) charSets->Items()->Add(ident);
  // Looked up after all names are added, since the index must be that of the finished list. A
  // DefCharSet missing from the list gives -1, which selects nothing.
  charSets->SetItemIndex(charSets->Items()->IndexOf(DefCharSet));
}

void TfrmConfig::btnOkClick() {
  for (const BoxSetting& box : kBoxes) *box.setting = LayoutControl<TCheckBox>(*this, box.box)->Checked();
  // Entering 0 or -5 stores 1, while 8 stays 8. Naming Integer gives std::max one type for both
  // arguments.
  GridX = std::max<Integer>(1, LayoutControl<TSpinEdit>(*this, "aGridX")->Value());
  GridY = std::max<Integer>(1, LayoutControl<TSpinEdit>(*this, "aGridY")->Value());
}

void TfrmConfig::cbCharSetChange() {
  auto* charSets = LayoutControl<TComboBox>(*this, "cbCharSet");
  // A negative index means no item is selected; the test keeps it from being used as a position
  // and leaves DefCharSet as it was.
  if (charSets->ItemIndex() >= 0) DefCharSet = charSets->Items()->Strings(charSets->ItemIndex());
}

void ShowConfiguration() { ShowModalOnce<TfrmConfig>(); }
