#pragma once
// TFolExprBuilder: the modal dialog in which the user puts an expression
// together from constants, dataset fields, operators, parentheses and the
// functions of the engine's function library, each appended with the
// spacing the evaluator expects; every addition can be undone. A
// parenthesised part and every function argument are built in a nested
// builder of the same kind.
//
// Controls (by name, see window_layout.h): the groups ConstantGroup
// (aConstant, ConstantType "Numeric"/"String", ConstantAdd), FunctionGroup
// (FunctionType, AvailableFunc, FunctionName, FunctionDescript,
// FunctionAdd), DataFieldGroup (DataSet, DataField, DataFieldAdd) and
// OperatorGroup (OpPlus ... OpOr, Parentheses); below them CurrentExpr, the
// expression display Element, and btnUndo, btnClear, btnOk, btnCancel.
//
// The datasets come from DataSetListHook (dataset_list_hook.h) on every
// activation while Root is set.
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/form.h"

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListBox;
class TStringList;

// The caption the editors and the properties dialog give the builder.
inline constexpr const char* kCreateExpressionCaption = "Create an expression";

class TFolExprBuilder : public TForm {
  FOLIAN_CLASS(TFolExprBuilder, TForm)

 public:
  // Lists every function (category 0) and chooses "Numeric" constants.
  explicit TFolExprBuilder(TComponent* owner);
  ~TFolExprBuilder() override;

  // The component whose datasets are offered; cleared when it goes.
  TComponent* Root() const { return root_; }
  void SetRoot(TComponent* root);
  // The expression being built: the text of Element.
  std::string Expression() const;
  void SetExpression(const std::string& text);
  // Earlier expressions, the most recent first.
  const TStringList& UndoList() const { return *undoList_; }

  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void InitComponents() override;
  void Activate() override;

 private:
  class TFunctionItem;

  // Pushes the expression for Undo and appends `element`.
  void AddElement(const std::string& element);
  void AddConstant();
  void AddDataField();
  void AddFunction();
  void AddParentheses();
  void Undo();
  void FillFunctions(int category);
  void ShowFunctionDetails(int index);
  // The dataset box from DataSetListHook, the first one chosen.
  void FillDataSets();
  void FillFields();
  void EnterDataFieldGroup();
  void ConnectHandlers();

  TEdit* constant_ = nullptr;
  TComboBox* constantType_ = nullptr;
  TComboBox* functionType_ = nullptr;
  TListBox* functions_ = nullptr;
  TLabel* functionName_ = nullptr;
  TLabel* functionDescript_ = nullptr;
  TComboBox* dataSet_ = nullptr;
  TListBox* dataField_ = nullptr;
  TLabel* element_ = nullptr;
  TButton* undo_ = nullptr;
  TComponent* root_ = nullptr;
  std::unique_ptr<TStringList> undoList_;
  std::vector<std::unique_ptr<TFunctionItem>> functionItems_;
};

// Shows a builder owned by the application with `expr` and the caption
// label `caption`, offering the datasets of `root`. True exactly when the
// user closed it with OK; `expr` receives the final text in every case.
// Goes through the dialog hook (dialog_hook.h), so tests answer it as the
// user would.
bool ExecuteExprBuilder(const std::string& caption, std::string& expr, TComponent* root);
