#pragma once
// TfrmProperties: the settings of one control on the design surface: its
// name (Edit1), a band's print condition (Expression, with the builder
// button btnExpression), the three blocking bits of its Tag (cbCantDelete
// 1, cbCantEdit 2, cbCantMove 4) and, in the group Sizes, its position and
// size in the report's unit (edTop, edLeft, edWidth, edHeight).
//
// The caller sets Component and calls Execute. The name, the hint (print
// condition) and the Tag bits are written into Component while the user
// edits them; the sizes only by ApplyChangedSizes, which the caller runs
// after OK for every selected control.
#include <functional>

#include "platform/controls/form.h"

class TCheckBox;
class TEdit;

// Opens the datasets of the active design window and returns that window,
// the root the expression builder offers the datasets of; null when no
// design window is active. The design window installs it.
using TActiveDesignRootHook = std::function<TComponent*()>;
extern TActiveDesignRootHook ActiveDesignRootHook;

// Which size fields the user typed in since the dialog was filled.
struct TChangedSizes {
  bool Top = false;
  bool Left = false;
  bool Width = false;
  bool Height = false;
};

class TfrmProperties : public TForm {
  FOLIAN_CLASS(TfrmProperties, TForm)

 public:
  explicit TfrmProperties(TComponent* owner) : TForm(owner) {}

  // The control edited; cleared when it goes.
  TComponent* Component() const { return component_; }
  void SetComponent(TComponent* component);
  const TChangedSizes& ChangedSizes() const { return changed_; }

  // Fills the fields from Component and shows the dialog modally, through
  // the dialog hook (dialog_hook.h) so tests answer it as the user would.
  TModalResult Execute();
  // Writes the changed size fields into `component` through its size
  // object, in the report's unit: for a printable Top and Left (only while
  // its Tag bit 4, "Can't be moved", is clear), Width and Height; for a
  // band its height. A text that is no number keeps the value.
  void ApplyChangedSizes(TComponent& component) const;

  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void InitComponents() override;

 private:
  void ShowComponent();
  void ShowSizes();
  void NameChanged();
  void ExpressionChanged();
  void BuildExpression();
  void BlockingClicked(const TCheckBox& box);

  TComponent* component_ = nullptr;
  TChangedSizes changed_;
};
