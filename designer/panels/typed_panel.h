#pragma once
// An editor panel written for one control class: its Init reads a T, and
// its setter is a table of small writers, one per change code, so a code
// the panel does not know writes nothing.
#include <span>
#include <string>

#include "designer/panels/fol_editors.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/window_layout.h"

template <typename T>
struct TChangeWriter {
  Byte code;
  void (*write)(TfrmFolEditors& editors, T& control);
};

template <typename T>
using TPanelReader = void (*)(TfrmFolEditors& editors, T& control);

// A Dialog button's dialog.
using TPanelDialog = TPanelDialogEnd (*)(TfrmFolEditors& editors, TControl& button);

// The control of that name on the editors' window.
template <typename C>
C& PanelControl(const TfrmFolEditors& editors, const char* name) {
  return *LayoutControl<C>(editors, name);
}

// Whether the switch or choice of that name is down.
inline bool ButtonDown(const TfrmFolEditors& editors, const char* name) {
  return PanelControl<TFolButton>(editors, name).Down();
}

template <typename T>
TEditorPanelDef TypedPanel(TfrmFolEditors& editors, std::string name, int hintId, std::string activeControl,
                           TPanelReader<T> read, std::span<const TChangeWriter<T>> writers,
                           TPanelDialog dialog = nullptr) {
  TEditorPanelDef def{std::move(name),
                      T::StaticClass(),
                      hintId,
                      std::move(activeControl),
                      [&editors, read](TComponent& control) { read(editors, static_cast<T&>(control)); },
                      [&editors, writers](TComponent& control) {
                        for (const TChangeWriter<T>& writer : writers) {
                          if (writer.code == editors.ChangeCode) return writer.write(editors, static_cast<T&>(control));
                        }
                      }};
  if (dialog != nullptr) def.dialog = [&editors, dialog](TControl& button) { return dialog(editors, button); };
  return def;
}
