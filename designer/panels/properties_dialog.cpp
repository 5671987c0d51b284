/*
 * Runs the properties dialog of one component and later carries its sizes to others.
 * InitComponents builds the controls from tables and attaches the handlers; Execute fills the
 * fields from the component and shows the window. Name, hint and Tag bits go into the component
 * from the handlers, while a size edit merely raises its flag in changed_. ApplyChangedSizes reads
 * those flags and the edits' texts afterwards, so the window must still exist and must not have
 * been refilled by then.
 */
#include "designer/panels/properties_dialog.h"

#include "designer/panels/expr_builder.h"
#include "designer/panels/window_texts.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/layout_setups.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/band.h"
#include "engine/model/band_size.h"
#include "engine/model/printable.h"
#include "engine/model/printable_size.h"
#include "platform/controls/buttons.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/window_functions.h"
#include "platform/rtl/convert.h"

TActiveDesignRootHook ActiveDesignRootHook;

namespace {

// The same bit is stored in the cbCantMove box and tested by ApplyChangedSizes, so both use this
// constant.
constexpr Integer kCantMove = 4;

// Stores the box's bit in the box's own Tag. ShowComponent and BlockingClicked take it from there
// and need no table of boxes and bits.
template <Integer Bit>
void BlockingBit(TCheckBox& box) {
  box.SetTag(Bit);
}


void ExpressionButton(TFolButton& button) { button.LoadGlyph("FOL_EDITOR"); }

// Rows that name "Sizes" as their parent are placed from the group's corner: edTop at 18 in a
// group at 162 stands 180 below the top of the window.
const TLayoutRow kLayout[] = {
    {LayoutClass<TLabel>, "lbName", "", 8, 8, 60, 13, nullptr, ""},
    {LayoutClass<TEdit>, "Edit1", "", 8, 24, 230, 21, "", ""},
    {LayoutClass<TLabel>, "lbHint", "", 8, 52, 60, 13, nullptr, ""},
    {LayoutClass<TEdit>, "Expression", "", 8, 68, 204, 21, "", ""},
    {LayoutClass<TFolButton, ExpressionButton>, "btnExpression", "", 215, 67, 23, 23, nullptr, ""},
    {LayoutClass<TCheckBox, BlockingBit<1>>, "cbCantDelete", "", 8, 98, 230, 17, nullptr, ""},
    {LayoutClass<TCheckBox, BlockingBit<2>>, "cbCantEdit", "", 8, 118, 230, 17, nullptr, ""},
    {LayoutClass<TCheckBox, BlockingBit<kCantMove>>, "cbCantMove", "", 8, 138, 230, 17, nullptr, ""},
    {LayoutClass<TGroupBox>, "Sizes", "", 8, 162, 230, 84, "Sizes", ""},
    {LayoutClass<TLabel>, "lbTop", "Sizes", 8, 22, 40, 13, nullptr, ""},
    {LayoutClass<TEdit>, "edTop", "Sizes", 50, 18, 60, 21, "", ""},
    {LayoutClass<TLabel>, "lbLeft", "Sizes", 120, 22, 40, 13, nullptr, ""},
    {LayoutClass<TEdit>, "edLeft", "Sizes", 162, 18, 60, 21, "", ""},
    {LayoutClass<TLabel>, "lbWidth", "Sizes", 8, 52, 40, 13, nullptr, ""},
    {LayoutClass<TEdit>, "edWidth", "Sizes", 50, 48, 60, 21, "", ""},
    {LayoutClass<TLabel>, "lbHeight", "Sizes", 120, 52, 40, 13, nullptr, ""},
    {LayoutClass<TEdit>, "edHeight", "Sizes", 162, 48, 60, 21, "", ""},
    {LayoutClass<TButton, OkButton>, "btnOk", "", 246, 24, 75, 25, nullptr, ""},
};

const TTextRow kTexts[] = {
    {"", 32482, TTextPart::Caption},
    {"lbName", 32480, TTextPart::Caption},
    {"lbHint", 32481, TTextPart::Caption},
    {"btnExpression", 32485, TTextPart::Hint},
    {"cbCantDelete", 32474, TTextPart::CaptionAndHint},
    {"cbCantMove", 32476, TTextPart::CaptionAndHint},
    {"cbCantEdit", 32478, TTextPart::CaptionAndHint},
    {"btnOk", 32237, TTextPart::CaptionAndHint},
    {"lbTop", 32486, TTextPart::Caption},
    {"lbLeft", 32487, TTextPart::Caption},
    {"lbWidth", 32488, TTextPart::Caption},
    {"lbHeight", 32489, TTextPart::Caption},
};

constexpr const char* kBlockingBoxes[] = {"cbCantDelete", "cbCantEdit", "cbCantMove"};

// One size field: its label and edit, its changed flag and the value of a
// printable's size object it shows.
struct SizeField {
  const char* label;
  const char* edit;
  // A pointer to member, so one loop can raise, test and compare the flag of any field. ShowSizes
  // also uses it to recognise the height row.
  bool TChangedSizes::*changed;
  int printableValue;
  // True for the position alone: a control that can't be moved may still be resized.
  bool blockedByCantMove;
};

constexpr SizeField kSizeFields[] = {
    {"lbTop", "edTop", &TChangedSizes::Top, TQRPrintableSize::kTop, true},
    {"lbLeft", "edLeft", &TChangedSizes::Left, TQRPrintableSize::kLeft, true},
    {"lbWidth", "edWidth", &TChangedSizes::Width, TQRPrintableSize::kWidth, false},
    {"lbHeight", "edHeight", &TChangedSizes::Height, TQRPrintableSize::kHeight, false},
};

// Fixed notation with three decimals, so 12.5 is shown with the decimals 500. The text is rounded,
// which is one reason why untouched fields are not written back.
std::string ThreeDecimals(Extended value) { return FloatToStrF(value, ffFixed, 15, 3); }

// The edit's text as a number, or nothing.
bool NumberIn(const TEdit& edit, Extended& value) { return TryStrToFloat(edit.Text(), value); }

}  // namespace

void TfrmProperties::InitComponents() {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetShowHint(true);
  SetClientWidth(330);
  SetClientHeight(254);
  BuildLayout(*this, kLayout);
  ApplyWindowTexts(*this, kTexts);

  auto* name = LayoutControl<TEdit>(*this, "Edit1");
  // The name is applied while it is being typed: entering "Ab" into an empty field names the
  // component "A" first and then "Ab". Leaving the field applies the text once more.
  name->OnChange = [this](TObject*) { NameChanged(); };
  name->OnExit = [this](TObject*) { NameChanged(); };
  // Entering the field brings back the component's real name, which replaces a text that was
  // refused before.
  name->OnEnter = [this, name](TObject*) { name->SetText(component_ != nullptr ? component_->Name() : ""); };
  auto* expression = LayoutControl<TEdit>(*this, "Expression");
  expression->OnChange = [this](TObject*) { ExpressionChanged(); };
  expression->OnExit = [this](TObject*) { ExpressionChanged(); };
  expression->OnEnter = [expression, this](TObject*) {
    const auto* control = ObjectAs<TControl>(component_);
    expression->SetText(control != nullptr ? control->Hint() : "");
  };
  LayoutControl<TFolButton>(*this, "btnExpression")->OnClick = [this](TObject*) { BuildExpression(); };
  for (const char* boxName : kBlockingBoxes) {
    auto* box = LayoutControl<TCheckBox>(*this, boxName);
    box->OnClick = [this, box](TObject*) { BlockingClicked(*box); };
  }
  for (const SizeField& field : kSizeFields) {
    // The member pointer is copied into the handler, which runs long after this loop has ended.
    bool TChangedSizes::*changed = field.changed;
    LayoutControl<TEdit>(*this, field.edit)->OnChange = [this, changed](TObject*) { changed_.*changed = true; };
  }
}

void TfrmProperties::SetComponent(TComponent* component) {
  // Setting the same component again must not drop or repeat the registration. Otherwise the old
  // component is released before the new one is watched, so just the current one reports its end.
  if (component == component_) return;
  if (component_ != nullptr) component_->RemoveFreeNotification(this);
  component_ = component;
  if (component_ != nullptr) component_->FreeNotification(this);
}

void TfrmProperties::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  // The component is being destroyed, so the pointer is dropped at once. The handlers test for
  // null and then do nothing.
  if (operation == opRemove && component == component_) component_ = nullptr;
}

TModalResult TfrmProperties::Execute() {
  ShowComponent();
  return RunDialog(*this, [this] { return ShowModal(); });
}

void TfrmProperties::ShowComponent() {
  LayoutControl<TEdit>(*this, "Edit1")->SetText(component_ != nullptr ? component_->Name() : "");
  const auto* control = ObjectAs<TControl>(component_);
  LayoutControl<TEdit>(*this, "Expression")->SetText(control != nullptr ? control->Hint() : "");
  // Without a component the tag counts as 0 and all boxes are clear. A tag of 5 (1 + 4) checks
  // cbCantDelete and cbCantMove and leaves cbCantEdit clear.
  const Integer tag = component_ != nullptr ? component_->Tag() : 0;
  for (const char* boxName : kBlockingBoxes) {
    auto* box = LayoutControl<TCheckBox>(*this, boxName);
    box->SetChecked((tag & box->Tag()) != 0);
  }
  // The expression is a band's print condition, so for other components its label, edit and button
  // are disabled, though a control's hint is still shown.
  const bool band = ObjectAs<TQRCustomBand>(component_) != nullptr;
  for (const char* name : {"lbHint", "Expression", "btnExpression"})
    LayoutControl<TControl>(*this, name)->SetEnabled(band);
  ShowSizes();
  // Comes last because setting the texts above may run the OnChange handlers, which raise the
  // flags. Left raised, they would make ApplyChangedSizes write fields the user never touched.
  changed_ = {};
}

void TfrmProperties::ShowSizes() {
  const auto* printable = ObjectAs<TQRPrintable>(component_);
  const auto* band = ObjectAs<TQRCustomBand>(component_);
  LayoutControl<TGroupBox>(*this, "Sizes")->SetEnabled(printable != nullptr || band != nullptr);
  for (const SizeField& field : kSizeFields) {
    // A band offers its height and nothing else; the other three fields stay empty and disabled
    // for it.
    const bool isHeight = field.changed == &TChangedSizes::Height;
    const bool shown = printable != nullptr || (band != nullptr && isHeight);
    std::string text;
    if (printable != nullptr) text = ThreeDecimals(printable->Size()->GetValue(field.printableValue));
    if (band != nullptr && isHeight) text = ThreeDecimals(band->Size()->Height());
    LayoutControl<TEdit>(*this, field.edit)->SetText(text);
    LayoutControl<TEdit>(*this, field.edit)->SetEnabled(shown);
    LayoutControl<TLabel>(*this, field.label)->SetEnabled(shown);
  }
}

void TfrmProperties::NameChanged() {
  auto* edit = LayoutControl<TEdit>(*this, "Edit1");
  // An empty field is passed over, so clearing it to type a new name leaves the component with its
  // last valid one.
  if (component_ == nullptr || edit->Text().empty()) return;
  try {
    // SetName throws EComponentError for a name that is not valid or already taken. The component
    // then keeps its old name, and the red field shows that the text was not accepted.
    component_->SetName(edit->Text());
  } catch (const EComponentError&) {
    edit->SetColor(clRed);
    edit->Font()->SetColor(clWhite);
    MessageBeep(0);
    return;
  }
  // Takes the warning colours away again as soon as a name is accepted.
  edit->SetColor(clWindow);
  edit->Font()->SetColor(clWindowText);
}

void TfrmProperties::ExpressionChanged() {
  if (auto* control = ObjectAs<TControl>(component_))
    control->SetHint(LayoutControl<TEdit>(*this, "Expression")->Text());
}

void TfrmProperties::BuildExpression() {
  // The hook may not be installed, and it may return null when no design window is active; in both
  // cases the builder is not opened.
  TComponent* root = ActiveDesignRootHook ? ActiveDesignRootHook() : nullptr;
  if (root == nullptr) return;
  auto* expression = LayoutControl<TEdit>(*this, "Expression");
  std::string text = expression->Text();
  // Works on a copy of the text, so the edit changes only when the builder reports success.
  if (ExecuteExprBuilder(kCreateExpressionCaption, text, root)) expression->SetText(text);
}

void TfrmProperties::BlockingClicked(const TCheckBox& box) {
  if (component_ == nullptr) return;
  const Integer tag = component_->Tag();
  // Changes one bit and keeps the rest of the Tag: with 5, clearing cbCantMove (4) gives 1, and
  // checking cbCantEdit (2) gives 7.
  component_->SetTag(box.Checked() ? tag | box.Tag() : tag & ~box.Tag());
}

void TfrmProperties::ApplyChangedSizes(TComponent& component) const {
  Extended value = 0;
  if (auto* printable = ObjectAs<TQRPrintable>(&component)) {
    // Read from the component passed in, not from the one shown, so in a selection each control's
    // own bit decides whether it is moved.
    const bool cantMove = (component.Tag() & kCantMove) != 0;
    for (const SizeField& field : kSizeFields) {
      // Fields the user did not change are skipped, so controls of different sizes keep what they
      // don't share with the dialog.
      if (!(changed_.*field.changed) || (field.blockedByCantMove && cantMove)) continue;
      if (NumberIn(*LayoutControl<TEdit>(*this, field.edit), value))
        printable->Size()->SetValue(field.printableValue, value);
    }
  } else if (auto* band = ObjectAs<TQRCustomBand>(&component)) {
    if (changed_.Height && NumberIn(*LayoutControl<TEdit>(*this, "edHeight"), value)) band->Size()->SetHeight(value);
  }
}
