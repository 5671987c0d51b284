/*
 * Builds a window row by row: each row's factory creates the component, then calls Place and later
 * Label.
 */
#include "designer/widgets/window_layout.h"

namespace folian_layout {

void Place(TWinControl& root, TComponent& component, const TLayoutRow& row) {
  component.SetName(row.name);
  auto* control = ObjectAs<TControl>(&component);
  if (control == nullptr) return;
  TWinControl* parent = &root;
  if (*row.parent != '\0') {
    // Finds earlier rows by name, because each was created with the root as owner and named by
    // Place. A parent's row must therefore come before its children's.
    parent = ObjectAs<TWinControl>(root.FindComponent(row.parent));
    if (parent == nullptr) throw EComponentError("Layout of " + root.ClassName() + ": no parent " + row.parent);
  }
  control->SetParent(parent);
  control->SetBounds(row.left, row.top, row.width, row.height);
}

void Label(TComponent& component, const TLayoutRow& row) {
  auto* control = ObjectAs<TControl>(&component);
  if (control == nullptr) return;
  // An empty caption, unlike null, does replace the control's own.
  if (row.caption != nullptr) control->SetCaption(row.caption);
  control->SetHint(row.hint);
}

}  // namespace folian_layout

void BuildLayout(TWinControl& root, std::span<const TLayoutRow> rows) {
  for (const TLayoutRow& row : rows) row.create(root, row);
}
