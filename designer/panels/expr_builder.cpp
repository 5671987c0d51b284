/*
 * Runs a modal dialog in which the user composes a report expression from constants, dataset
 * fields, functions and operators. The expression lives in the caption of one label; most buttons
 * append a piece to it through AddElement, which first saves the old text for undo. Function
 * arguments and parentheses open a further builder of the same kind and insert its result.
 * ExecuteExprBuilder is the entry point: it sets the root and the starting text before showing the
 * form, because the dataset list is filled from the root on activation.
 */
#include "designer/panels/expr_builder.h"

#include "designer/panels/dataset_list_hook.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/layout_setups.h"
#include "designer/widgets/window_layout.h"
#include "engine/expressions/function_library.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/shapes.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/rtl/string_list.h"

// A function list entry's library entry, as the list's object.
class TFolExprBuilder::TFunctionItem : public TObject {
 public:
  explicit TFunctionItem(const TQRLibraryEntry& entry) : entry(entry) {}
  // A reference, not a copy, so the library entry must outlive the list item.
  const TQRLibraryEntry& entry;
};

namespace {

constexpr int kExpressionText = 36198;

// The order matters: AddConstant treats index 1 as a string.
void ConstantKinds(TComboBox& box) {
  DropDownList(box);
  box.Items()->SetCommaText("Numeric,String");
}

// An entry's position is its category number: 0 lists everything, and 1 to 7 are compared with the
// digit that CategoryOf returns. The quotes keep names with spaces together as one item.
void FunctionCategories(TComboBox& box) {
  DropDownList(box);
  box.Items()->SetCommaText("All,\"Date & time\",\"Math & trig\",Statistical,Database,Logical,Information,Other");
}

// With accelerator characters off, an ampersand in a text is shown as it is instead of underlining
// the next letter.
void FixedLabel(TLabel& label) {
  label.SetAutoSize(false);
  label.SetShowAccelChar(false);
}

void WrappedLabel(TLabel& label) {
  FixedLabel(label);
  label.SetWordWrap(true);
}

// The label must be opaque and detached from its parent's colour for its own white to show.
void ExpressionDisplay(TLabel& label) {
  WrappedLabel(label);
  label.SetTransparent(false);
  label.SetParentColor(false);
  label.SetColor(clWhite);
}

void CancelButton(TButton& button) { button.SetModalResult(mrCancel); }

// The names in these rows are looked up as strings by InitComponents, ConnectHandlers and
// ExecuteExprBuilder, and the third column repeats the name of the enclosing group, so a rename
// has to be made in all these places.
const TLayoutRow kLayout[] = {
    {LayoutClass<TGroupBox>, "ConstantGroup", "", 8, 4, 200, 72, "Constant", ""},
    {LayoutClass<TEdit>, "aConstant", "ConstantGroup", 8, 18, 184, 21, "", ""},
    {LayoutClass<TComboBox, ConstantKinds>, "ConstantType", "ConstantGroup", 8, 44, 104, 21, nullptr, ""},
    {LayoutClass<TButton>, "ConstantAdd", "ConstantGroup", 120, 43, 72, 23, "Add", ""},

    {LayoutClass<TGroupBox>, "DataFieldGroup", "", 8, 80, 200, 160, "Data field", ""},
    {LayoutClass<TLabel>, "DataSetLabel", "DataFieldGroup", 8, 16, 60, 13, "Dataset", ""},
    {LayoutClass<TComboBox, SortedDropDownList>, "DataSet", "DataFieldGroup", 8, 30, 184, 21, nullptr, ""},
    {LayoutClass<TLabel>, "DataFieldLabel", "DataFieldGroup", 8, 54, 60, 13, "Field", ""},
    {LayoutClass<TListBox>, "DataField", "DataFieldGroup", 8, 68, 184, 58, nullptr, ""},
    {LayoutClass<TButton>, "DataFieldAdd", "DataFieldGroup", 120, 130, 72, 23, "Add", ""},

    {LayoutClass<TGroupBox>, "FunctionGroup", "", 216, 4, 209, 236, "Function", ""},
    {LayoutClass<TLabel>, "FunctionTypeLabel", "FunctionGroup", 8, 16, 60, 13, "Category", ""},
    {LayoutClass<TComboBox, FunctionCategories>, "FunctionType", "FunctionGroup", 8, 30, 193, 21, nullptr, ""},
    {LayoutClass<TLabel>, "AvailableFuncLabel", "FunctionGroup", 8, 54, 120, 13, "Available functions", ""},
    {LayoutClass<TListBox, SortedListBox>, "AvailableFunc", "FunctionGroup", 8, 68, 193, 82, nullptr, ""},
    {LayoutClass<TLabel, FixedLabel>, "FunctionName", "FunctionGroup", 8, 154, 193, 13, "", ""},
    {LayoutClass<TLabel, WrappedLabel>, "FunctionDescript", "FunctionGroup", 8, 170, 193, 34, "", ""},
    {LayoutClass<TButton>, "FunctionAdd", "FunctionGroup", 129, 208, 72, 23, "Add", ""},

    {LayoutClass<TGroupBox>, "OperatorGroup", "", 8, 244, 417, 46, "Operators", ""},
    {LayoutClass<TButton>, "OpPlus", "OperatorGroup", 8, 16, 26, 23, "+", ""},
    {LayoutClass<TButton>, "OpMinus", "OperatorGroup", 36, 16, 26, 23, "-", ""},
    {LayoutClass<TButton>, "OpTimes", "OperatorGroup", 64, 16, 26, 23, "*", ""},
    {LayoutClass<TButton>, "OpDivide", "OperatorGroup", 92, 16, 26, 23, "/", ""},
    {LayoutClass<TButton>, "OpEqual", "OperatorGroup", 120, 16, 26, 23, "=", ""},
    {LayoutClass<TButton>, "OpLess", "OperatorGroup", 148, 16, 26, 23, "<", ""},
    {LayoutClass<TButton>, "OpGreater", "OperatorGroup", 176, 16, 26, 23, ">", ""},
    {LayoutClass<TButton>, "OpNotEqual", "OperatorGroup", 204, 16, 26, 23, "<>", ""},
    {LayoutClass<TButton>, "OpLessEqual", "OperatorGroup", 232, 16, 26, 23, "<=", ""},
    {LayoutClass<TButton>, "OpGreaterEqual", "OperatorGroup", 260, 16, 26, 23, ">=", ""},
    {LayoutClass<TButton>, "OpNot", "OperatorGroup", 288, 16, 26, 23, "Not", ""},
    {LayoutClass<TButton>, "OpAnd", "OperatorGroup", 316, 16, 26, 23, "And", ""},
    {LayoutClass<TButton>, "OpOr", "OperatorGroup", 344, 16, 26, 23, "Or", ""},
    {LayoutClass<TButton>, "Parentheses", "OperatorGroup", 372, 16, 37, 23, "(  )", ""},

    {LayoutClass<TLabel, FixedLabel>, "CurrentExpr", "", 8, 296, 337, 13, "Expression", ""},
    {LayoutClass<TBevel>, "ElementBevel", "", 8, 312, 337, 47, nullptr, ""},
    {LayoutClass<TLabel, ExpressionDisplay>, "Element", "", 10, 314, 333, 43, "", ""},
    {LayoutClass<TButton, DisabledButton>, "btnUndo", "", 352, 296, 73, 23, "Undo", ""},
    {LayoutClass<TButton>, "btnClear", "", 352, 322, 73, 23, "Clear", ""},
    {LayoutClass<TButton, OkButton>, "btnOk", "", 352, 348, 73, 23, "OK", ""},
    {LayoutClass<TButton, CancelButton>, "btnCancel", "", 352, 374, 73, 23, "Cancel", ""},
};

// What each operator button appends.
struct OperatorText {
  // Must equal the name of a button in kLayout, since the handler is attached by that name.
  const char* button;
  // Carries its own spaces, so operands can be appended directly on either side.
  const char* text;
};

constexpr OperatorText kOperators[] = {
    {"OpPlus", " + "},       {"OpMinus", " - "},         {"OpTimes", " * "},   {"OpDivide", " / "},
    {"OpEqual", " = "},      {"OpLess", " < "},          {"OpGreater", " > "}, {"OpNotEqual", " <> "},
    {"OpLessEqual", " <= "}, {"OpGreaterEqual", " >= "}, {"OpNot", " NOT "},   {"OpAnd", " AND "},
    {"OpOr", " OR "},
};

// The category digit of a library entry; -1 without one.
int CategoryOf(const TQRLibraryEntry& entry) {
  // Data starts with the category digit, followed by one character per argument: "3NN" is category
  // 3 with two arguments. An entry without a digit gets -1, which equals no category, so it is
  // listed under "All" only.
  if (entry.Data.empty() || entry.Data[0] < '0' || entry.Data[0] > '9') return -1;
  return entry.Data[0] - '0';
}

}  // namespace

TFolExprBuilder::TFolExprBuilder(TComponent* owner) : TForm(owner), undoList_(std::make_unique<TStringList>()) {}

TFolExprBuilder::~TFolExprBuilder() = default;

// The layout has to exist before its controls can be looked up, and the lookups must precede
// ConnectHandlers and FillFunctions, which use the stored pointers. The function list is filled
// explicitly for category 0, matching the index selected afterwards.
void TFolExprBuilder::InitComponents() {
  SetCaption("Folian Expression builder");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetWindowState(wsMaximized);
  SetClientWidth(433);
  SetClientHeight(403);
  BuildLayout(*this, kLayout);
  constant_ = LayoutControl<TEdit>(*this, "aConstant");
  constantType_ = LayoutControl<TComboBox>(*this, "ConstantType");
  functionType_ = LayoutControl<TComboBox>(*this, "FunctionType");
  functions_ = LayoutControl<TListBox>(*this, "AvailableFunc");
  functionName_ = LayoutControl<TLabel>(*this, "FunctionName");
  functionDescript_ = LayoutControl<TLabel>(*this, "FunctionDescript");
  dataSet_ = LayoutControl<TComboBox>(*this, "DataSet");
  dataField_ = LayoutControl<TListBox>(*this, "DataField");
  element_ = LayoutControl<TLabel>(*this, "Element");
  undo_ = LayoutControl<TButton>(*this, "btnUndo");
  ConnectHandlers();
  FillFunctions(0);
  functionType_->SetItemIndex(0);
  constantType_->SetItemIndex(0);
}

void TFolExprBuilder::ConnectHandlers() {
  LayoutControl<TButton>(*this, "ConstantAdd")->OnClick = [this](TObject*) { AddConstant(); };
  constant_->OnKeyPress = [this](TObject*, char& key) {
    if (key != '\r') return;
    // Clearing the key marks Enter as handled, so the edit does not process it as input.
    key = '\0';
    AddConstant();
  };
  LayoutControl<TButton>(*this, "DataFieldAdd")->OnClick = [this](TObject*) { AddDataField(); };
  dataField_->OnDblClick = [this](TObject*) { AddDataField(); };
  dataSet_->OnChange = [this](TObject*) { FillFields(); };
  // The group itself gets no focus: entering it is entering one of its controls.
  for (TWinControl* control : {static_cast<TWinControl*>(dataSet_), static_cast<TWinControl*>(dataField_),
                               static_cast<TWinControl*>(LayoutControl<TButton>(*this, "DataFieldAdd"))})
    control->OnEnter = [this](TObject*) { EnterDataFieldGroup(); };
  LayoutControl<TButton>(*this, "FunctionAdd")->OnClick = [this](TObject*) { AddFunction(); };
  functions_->OnDblClick = [this](TObject*) { AddFunction(); };
  functions_->OnClick = [this](TObject*) { ShowFunctionDetails(functions_->ItemIndex()); };
  functionType_->OnChange = [this](TObject*) { FillFunctions(functionType_->ItemIndex()); };
  // Each handler keeps its own copy of the text to append.
  for (const OperatorText& op : kOperators) {
    const std::string text = op.text;
    LayoutControl<TButton>(*this, op.button)->OnClick = [this, text](TObject*) { AddElement(text); };
  }
  LayoutControl<TButton>(*this, "Parentheses")->OnClick = [this](TObject*) { AddParentheses(); };
  undo_->OnClick = [this](TObject*) { Undo(); };
  LayoutControl<TButton>(*this, "btnClear")->OnClick = [this](TObject*) { SetExpression(""); };
}

// Registers for the root's destruction, so that root_ can be cleared in time. The old root's
// registration is withdrawn first; null is accepted and means no root.
void TFolExprBuilder::SetRoot(TComponent* root) {
  if (root == root_) return;
  if (root_ != nullptr) root_->RemoveFreeNotification(this);
  root_ = root;
  if (root_ != nullptr) root_->FreeNotification(this);
}

void TFolExprBuilder::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  // The root is being destroyed, so the pointer is dropped before the dataset code or a nested
  // builder can use it.
  if (operation == opRemove && component == root_) root_ = nullptr;
}

// The label's caption is the only store of the expression; there is no separate copy to keep in
// step.
std::string TFolExprBuilder::Expression() const { return element_->Caption(); }

// Replaces the whole text without recording an undo step; AddElement is the path that records one.
void TFolExprBuilder::SetExpression(const std::string& text) { element_->SetCaption(text); }

// The undo list is a stack with the newest text at index 0. Adding "A" and then " + " to an empty
// expression leaves "A" and "" in it, in that order, and two undos lead back to the empty text.
void TFolExprBuilder::AddElement(const std::string& element) {
  undoList_->Insert(0, Expression());
  SetExpression(Expression() + element);
  undo_->SetEnabled(true);
}

void TFolExprBuilder::Undo() {
  if (undoList_->Count() > 0) {
    SetExpression(undoList_->Get(0));
    undoList_->Delete(0);
  }
  // Disables the button as soon as the last saved text has been used.
  undo_->SetEnabled(undoList_->Count() > 0);
}

void TFolExprBuilder::AddConstant() {
  const std::string text = constant_->Text();
  // With the string type chosen, abc is appended as 'abc'; any other choice appends the text
  // unchanged.
  AddElement(constantType_->ItemIndex() == 1 ? "'" + text + "'" : text);
  constant_->Clear();
}

// Appends the dataset and field joined by a dot, such as Orders.Total. Without a chosen field or a
// dataset text nothing happens, so no undo step arises either.
void TFolExprBuilder::AddDataField() {
  const Integer field = dataField_->ItemIndex();
  if (field < 0 || dataSet_->Text().empty()) return;
  AddElement(dataSet_->Text() + "." + dataField_->Items()->Get(field));
}

// The inner expression is built in a second dialog that starts empty and has the same root. With
// "A + " so far and "B - C" entered there, the result is "A + (B - C)"; cancelling leaves the
// expression as it was.
void TFolExprBuilder::AddParentheses() {
  std::string inner;
  const std::string prompt = Expression() + "(<" + GetResText(kExpressionText) + ">)";
  if (ExecuteExprBuilder(prompt, inner, root_)) SetExpression(Expression() + "(" + inner + ")");
}

// Asks for each argument in a builder of its own and appends the finished call as one element, so
// a single undo removes all of it. For a function F with two arguments the prompts are "F(<Expr>"
// and, after entering a, "F(a, <Expr>"; entering b then appends "F(a, b)".
void TFolExprBuilder::AddFunction() {
  const Integer index = functions_->ItemIndex();
  if (index < 0) return;
  const TQRLibraryEntry& entry = static_cast<TFunctionItem*>(functions_->Items()->Objects(index))->entry;
  // The first character is the category, so the rest counts the arguments; the test for empty Data
  // keeps the unsigned subtraction from wrapping around.
  const std::size_t argumentCount = entry.Data.empty() ? 0 : entry.Data.size() - 1;
  // A function without arguments is appended as its bare name, without parentheses.
  if (argumentCount == 0) return AddElement(entry.Name);
  std::string arguments;
  for (std::size_t i = 1; i <= argumentCount; ++i) {
    std::string argument;
    // Cancelling any argument abandons the whole call; nothing has been appended up to this point.
    if (!ExecuteExprBuilder(entry.Name + "(" + arguments + "<Expr>", argument, root_)) return;
    arguments += argument;
    if (i < argumentCount) arguments += ", ";
  }
  AddElement(entry.Name + "(" + arguments + ")");
}

// The list holds plain pointers to the items, while functionItems_ owns them. The list is
// therefore cleared first, so that it has no entries left when the items are destroyed.
void TFolExprBuilder::FillFunctions(int category) {
  functions_->Clear();
  functionItems_.clear();
  // Without a function library the list just stays empty.
  if (FunctionLibrary != nullptr) {
    for (int i = 0; i < FunctionLibrary->Count(); ++i) {
      const TQRLibraryEntry& entry = *FunctionLibrary->GetEntry(i);
      if (category != 0 && CategoryOf(entry) != category) continue;
      functionItems_.push_back(std::make_unique<TFunctionItem>(entry));
      functions_->Items()->AddObject(entry.Name, functionItems_.back().get());
    }
  }
  // Shows the details of the first entry without selecting it; with an empty list the range check
  // blanks both labels.
  ShowFunctionDetails(0);
}

// A description holds the heading before the first bar and the explanation after it: "F(<X>)|Does
// this" is split into "F(<X>)" and "Does this". Without a bar the whole text is the heading and
// the explanation is empty. An index outside the list, such as -1 for no selection, clears both.
void TFolExprBuilder::ShowFunctionDetails(int index) {
  std::string description;
  if (index >= 0 && index < functions_->Items()->Count())
    description = static_cast<TFunctionItem*>(functions_->Items()->Objects(index))->entry.Description;
  const std::size_t bar = description.find('|');
  functionName_->SetCaption(description.substr(0, bar));
  functionDescript_->SetCaption(bar == std::string::npos ? std::string() : description.substr(bar + 1));
}

void TFolExprBuilder::Activate() {
  // The root is set only after construction, so activation is the first point where the datasets
  // can be listed.
  if (root_ != nullptr) FillDataSets();
  TForm::Activate();
}

// The hook returns a temporary list owned here. Its names and dataset pointers are copied into the
// combo box before it goes out of scope; the datasets themselves are not owned. An unset hook or a
// null result leaves the box empty.
void TFolExprBuilder::FillDataSets() {
  std::unique_ptr<TStringList> dataSets;
  if (DataSetListHook) dataSets = DataSetListHook(root_, true);
  dataSet_->Items()->Clear();
  if (dataSets != nullptr) dataSet_->Items()->Assign(*dataSets);
  dataSet_->SetItemIndex(0);
  // Called directly, because the fields must follow the new selection without a change made by the
  // user.
  FillFields();
}

void TFolExprBuilder::FillFields() {
  dataField_->Clear();
  const Integer chosen = dataSet_->ItemIndex();
  if (chosen < 0) return;
  // The entry's object has to be a dataset; an entry with any other object or none shows no
  // fields.
  auto* dataSet = ObjectAs<TDataSet>(dataSet_->Items()->Objects(chosen));
  if (dataSet == nullptr) return;
  for (int i = 0; i < dataSet->FieldCount(); ++i) dataField_->Items()->Add(dataSet->Fields().Fields(i)->FieldName());
}

// A second chance to fill an empty dataset list when the user reaches these controls. A list that
// already has entries is left alone, so moving the focus does not reset the chosen dataset and
// field.
void TFolExprBuilder::EnterDataFieldGroup() {
  if (dataSet_->Items()->Count() > 0 || root_ == nullptr) return;
  FillDataSets();
  dataField_->SetItemIndex(0);
}

// Runs one builder and returns true only for OK. The dialog's text is copied to expr after a
// cancel as well, so callers must go by the return value, as AddParentheses and AddFunction do.
// Those two call it from within an open builder, so several dialogs can be stacked.
bool ExecuteExprBuilder(const std::string& caption, std::string& expr, TComponent* root) {
  // Application is the owner, but the smart pointer destroys the dialog on leaving the function,
  // so its text has to be read before that.
  TObjectPtr<TFolExprBuilder> dialog(Create<TFolExprBuilder>(Application));
  dialog->SetRoot(root);
  dialog->SetExpression(expr);
  LayoutControl<TLabel>(*dialog, "CurrentExpr")->SetCaption(caption);
  const bool accepted = RunDialog(*dialog, [&dialog] { return dialog->ShowModal(); }) == mrOk;
  expr = dialog->Expression();
  return accepted;
}
