/*
 * Defines the panels for labels, database texts, system data and expressions. AddTextPanel joins a
 * shared TTextPanelBlock with a small set of functions per control class: reading fills the
 * panel's own controls and then calls the block, while writing asks the block first and falls back
 * to the panel's own function. Controls are looked up by change code, so the codes used here must
 * match the rows of TextPanelRows.
 */
#include "designer/panels/text_panels.h"

#include <functional>
#include <string>

#include "designer/base/design_form.h"
#include "designer/base/palette_registry.h"
#include "designer/panels/enum_lists.h"
#include "designer/panels/expression_button.h"
#include "designer/panels/text_change_codes.h"
#include "designer/panels/text_panel_block.h"
#include "designer/panels/text_panel_rows.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "engine/printables/db_text.h"
#include "engine/printables/expr_text.h"
#include "engine/printables/label.h"
#include "engine/printables/repeat_db_text.h"
#include "engine/printables/sys_data.h"
#include "platform/controls/edits.h"
#include "platform/rtl/string_list.h"

namespace {

// The panel's own part of Init and of the setter; the block does the rest.
template <typename T>
struct TTextPanelOwnWork {
  const char* name;
  int hintId;
  const char* activeControl;
  void (*read)(const TTextPanelBlock& block, T& control);
  // Codes that are not the block's; a code it does not know writes nothing.
  void (*write)(const TTextPanelBlock& block, T& control);
  // Null for a panel without a dialog button; AddTextPanel then leaves the definition's dialog
  // unset.
  TPanelDialogEnd (*runDialog)(const TTextPanelBlock& block) = nullptr;
};

// The closures hold their own copy of the block and of the function pointers, so `own` may be a
// temporary. The block refers to the editors, however, which must outlive the panel. The casts to
// T are valid only for controls of class T or derived from it.
template <typename T>
TFolPanel* AddTextPanel(TfrmFolEditors& editors, const TTextPanelOwnWork<T>& own) {
  const TTextPanelBlock block(editors, own.name);
  TEditorPanelDef def{own.name,
                      T::StaticClass(),
                      own.hintId,
                      own.activeControl,
                      [block, read = own.read](TComponent& control) { read(block, static_cast<T&>(control)); },
                      [block, write = own.write](TComponent& control) {
                        // The panel's own writer runs only for a code that the block did not
                        // handle.
                        if (!block.Write(static_cast<T&>(control))) write(block, static_cast<T&>(control));
                      }};
  if (own.runDialog != nullptr) def.dialog = [block, run = own.runDialog](TControl&) { return run(block); };
  return editors.AddPanel(std::move(def), TextPanelRows());
}

// Control raises EComponentError when the panel has no such switch, unlike the block's own Down,
// which answers false.
bool SwitchDown(const TTextPanelBlock& block, Byte code) { return block.Control<TFolButton>(code).Down(); }
std::string TextOf(const TTextPanelBlock& block, Byte code) { return block.Control<TControl>(code).GetText(); }

void ReadLabel(const TTextPanelBlock& block, TQRLabel& label) {
  block.Control<TEdit>(kCodeCaption).SetText(label.Caption());
  block.Read(label);
}

void WriteLabel(const TTextPanelBlock& block, TQRLabel& label) {
  if (block.Editors().ChangeCode == kCodeCaption) label.SetCaption(TextOf(block, kCodeCaption));
}

void ReadDbText(const TTextPanelBlock& block, TQRDBText& text) {
  auto& field = block.Control<TDropDown>(kChangeDataField);
  // With an owner that is not a design form there are no datasets to list, and the field control
  // is left as it was.
  if (auto* window = ObjectAs<TCustomFolDesignForm>(text.Owner())) {
    TStringList fields;
    window->GetDataSetList(fields);
    field.SetItems(&fields);
    // A text without a dataset shows an empty field, not the last one read.
    const std::string entry =
        text.DataSet() != nullptr ? GetDataSetPath(window, text.DataSet()) + "." + text.DataField() : "";
    // An entry missing from the list still appears, because the text is set separately from the
    // index.
    field.SetItemIndex(field.Items()->IndexOf(entry));
    field.SetText(entry);
    field.Repaint();
  }
  // Fetched as TCustomEdit, as in ReadExpr, where the mask control is of kind MaskEdit instead of
  // Edit.
  block.Control<TCustomEdit>(kCodeMask).SetText(text.Mask());
  block.Read(text);
}

void WriteDbText(const TTextPanelBlock& block, TQRDBText& text) {
  switch (block.Editors().ChangeCode) {
    case kChangeDataField: {
      const auto& field = block.Control<TDropDown>(kChangeDataField);
      auto* window = ObjectAs<TCustomFolDesignForm>(text.Owner());
      // Text that matches no list entry is not written, so half-typed input leaves the dataset and
      // field alone.
      if (field.ItemIndex() < 0 || window == nullptr) return;
      TDataSet* dataSet = nullptr;
      std::string rest;
      // Takes apart what ReadDbText put together: an entry "Query1.City" stands for dataset path
      // "Query1" and field "City".
      FindDataSetByPath(window, field.GetText(), dataSet, rest);
      text.SetDataSet(dataSet);
      text.SetDataField(rest);
      return;
    }
    case kCodeMask: text.SetMask(TextOf(block, kCodeMask)); return;
    default: return;
  }
}

void ReadSysData(const TTextPanelBlock& block, TQRSysData& sysData) {
  InitEnumValues(sysData.Data(), block.Control<TDropDown>(kCodeSysDataKind));
  // The control with the trailer code shows the Prefix property, and WriteSysData stores it there
  // again.
  block.Control<TEdit>(kCodeTrailer).SetText(sysData.Prefix());
  block.Read(sysData);
}

void WriteSysData(const TTextPanelBlock& block, TQRSysData& sysData) {
  switch (block.Editors().ChangeCode) {
    case kCodeTrailer: sysData.SetPrefix(TextOf(block, kCodeTrailer)); return;
    case kCodeSysDataKind: {
      TQRSysDataType data = sysData.Data();
      SetEnumValue(data, block.Control<TDropDown>(kCodeSysDataKind));
      sysData.SetData(data);
      return;
    }
    default: return;
  }
}

void ReadExpr(const TTextPanelBlock& block, TQRExpr& expr) {
  auto& master = block.Control<TDropDown>(kCodeMaster);
  TStringList masters;
  if (const TComponent* owner = expr.Owner()) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
      TComponent* component = owner->Components(i);
      // Only reports and sub-details are offered as masters, though WriteExpr accepts any
      // TQRBasePanel that the owner finds by the name.
      if (component->InheritsFrom(TQRReport::StaticClass()) || component->InheritsFrom(TQRSubDetail::StaticClass()))
        masters.Add(component->Name());
    }
  }
  master.SetItems(&masters);
  const std::string masterName = expr.Master() != nullptr ? expr.Master()->Name() : "";
  master.SetText(masterName);
  master.SetItemIndex(master.Items()->IndexOf(masterName));
  block.Control<TCustomEdit>(kCodeMask).SetText(expr.Mask());
  block.Control<TEdit>(kCodeExpression).SetText(expr.Expression());
  block.Control<TFolButton>(kCodeWordWrap).SetDown(expr.WordWrap());
  block.Control<TFolButton>(kCodeResetAfterPrint).SetDown(expr.ResetAfterPrint());
  block.Read(expr);
}

void WriteExpr(const TTextPanelBlock& block, TQRExpr& expr) {
  switch (block.Editors().ChangeCode) {
    case kCodeMaster: {
      TComponent* owner = expr.Owner();
      TComponent* named = owner != nullptr ? owner->FindComponent(TextOf(block, kCodeMaster)) : nullptr;
      // A name that yields no such panel keeps the present master, whereas a table row is unlinked
      // before its new header is looked up.
      if (auto* master = ObjectAs<TQRBasePanel>(named)) expr.SetMaster(master);
      return;
    }
    case kCodeExpression: expr.SetExpression(TextOf(block, kCodeExpression)); return;
    case kCodeMask: expr.SetMask(TextOf(block, kCodeMask)); return;
    case kCodeWordWrap: expr.SetWordWrap(SwitchDown(block, kCodeWordWrap)); return;
    case kCodeResetAfterPrint: expr.SetResetAfterPrint(SwitchDown(block, kCodeResetAfterPrint)); return;
    default: return;
  }
}

// The result goes into the expression edit, not into a control. The Builder's row has the same
// change code as the edit, so one case in WriteExpr serves both.
TPanelDialogEnd BuildExpression(const TTextPanelBlock& block) {
  return BuildExpressionInto(block.Control<TEdit>(kCodeExpression));
}

}  // namespace

void AddTextPanels(TfrmFolEditors& editors) {
  AddTextPanel<TQRLabel>(editors, {"edQrLabel", 32154, "QrLabelCaption", ReadLabel, WriteLabel});
  TFolPanel* dbText = AddTextPanel<TQRDBText>(editors, {"edQrDbText", 32155, "QrDbTextField", ReadDbText, WriteDbText});
  // Lets a second class use the panel just made. ReadDbText and WriteDbText then receive its
  // objects as TQRDBText, so the class has to derive from that.
  PaletteRegistry().SetClassEditPanel(TFolQrDbText::StaticClass()->Name(), dbText);
  AddTextPanel<TQRSysData>(editors, {"edQrSysData", 32159, "QrSysDataText", ReadSysData, WriteSysData});
  AddTextPanel<TQRExpr>(editors, {"edQrExpr", 32150, "QrExprExpression", ReadExpr, WriteExpr, BuildExpression});
}
