/*
 * Runs the control layer's registrations in a fixed order and keeps no state of its own; a class
 * added to this layer has to join the RegisterClasses list to be registered with the others here.
 */
#include "platform/controls/controls_startup.h"

#include "platform/classes/class_registry.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/paint_box.h"
#include "platform/controls/panels.h"
#include "platform/controls/shapes.h"
#include "platform/controls/std_controls_startup.h"

void RegisterControlClasses() {
  RegisterCursorIdents();
  RegisterClasses<TControl, TWinControl, TCustomControl, TGraphicControl, TScrollingWinControl, TScrollBox, TForm,
                  TCustomPanel, TPanel, TBevel, TShape, TImage, TCustomLabel, TLabel, TPaintBox>();
  RegisterStandardControlClasses();
}
