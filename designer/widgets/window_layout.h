#pragma once
// Windows and panels built from a layout table, as a form file builds them:
// one row per component, made in row order (so the windowed controls take
// the tab order of their rows) and owned by the root. A control is placed
// on the root or on the control of an earlier row; a component that is no
// control only gets its name.
#include <span>
#include <string>

#include "platform/classes/object.h"
#include "platform/controls/win_control.h"
#include "platform/rtl/exceptions.h"

struct TLayoutRow;
using TLayoutFactory = TComponent* (*)(TWinControl& root, const TLayoutRow& row);

struct TLayoutRow {
  TLayoutFactory create;  // LayoutClass<...>
  const char* name;
  const char* parent;  // the name of an earlier row's control; "" is the root
  Integer left, top, width, height;
  const char* caption;  // null leaves the control's own
  const char* hint;
};

namespace folian_layout {
// Names the component and places a control on its parent; raises
// EComponentError "Layout of <root class>: no parent <name>" for a parent
// that no earlier row made.
void Place(TWinControl& root, TComponent& component, const TLayoutRow& row);
// Gives a control the row's caption and hint.
void Label(TComponent& component, const TLayoutRow& row);
}  // namespace folian_layout

// Makes a T for a row. `Setup` (when given) sets what the row's columns do
// not hold, as a form file would, after the control is placed and before it
// gets its caption: a label's AutoSize, an image's picture, a button's
// ModalResult.
template <typename T>
void NoLayoutSetup(T&) {}

template <typename T, void (*Setup)(T&) = NoLayoutSetup<T>>
TComponent* LayoutClass(TWinControl& root, const TLayoutRow& row) {
  T* component = Create<T>(&root);
  folian_layout::Place(root, *component, row);
  Setup(*component);
  folian_layout::Label(*component, row);
  return component;
}

void BuildLayout(TWinControl& root, std::span<const TLayoutRow> rows);

// The component of that name among the root's components, as a T; raises
// EComponentError "<root class> has no <T class> <name>" when there is none.
template <typename T>
T* LayoutControl(const TComponent& root, const std::string& name) {
  T* control = ObjectAs<T>(root.FindComponent(name));
  if (control == nullptr) throw EComponentError(root.ClassName() + " has no " + T::StaticClass()->Name() + " " + name);
  return control;
}
