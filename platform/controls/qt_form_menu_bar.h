#pragma once
// Platform-internal: the bar of a form's main menu, a child across the top
// of the form's top-level widget. That widget covers the menu bar and the
// client area below it (TWidgetHost::ClientOffsetInWidget).
class QMenuBar;
class TForm;

namespace folian::controls {

// Makes the bar anew from the form's main menu, or removes it when the form
// has none; nothing while the form has no window.
void RebuildMenuBar(TForm& form);
// Stretches the bar across the top of the form's window.
void PlaceMenuBar(TForm& form);
// The bar of the form's window, or null.
QMenuBar* MenuBarOf(const TForm& form);

}  // namespace folian::controls
