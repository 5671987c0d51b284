/*
 * Brings up the control layer in a fixed sequence on top of the graphics layer, holding the whole
 * sequence in the initializer of one local static.
 */
#include "platform/controls/controls_startup.h"

#include "platform/classes/class_registry.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/paint_box.h"
#include "platform/controls/panels.h"
#include "platform/controls/shapes.h"
#include "platform/controls/std_controls_startup.h"
#include "platform/graphics/graphics_startup.h"

void StartControls() {
  // Concurrent first callers wait until the initializer finishes; if a step throws, the static
  // stays uninitialized and the next call repeats the sequence from StartGraphics.
  [[maybe_unused]] static const bool started = [] {
    StartGraphics();
    // The widget application must be chosen before anything measures text.
    InitializeApplication();
    RegisterCursorIdents();
    RegisterClasses<TControl, TWinControl, TCustomControl, TGraphicControl, TScrollingWinControl, TScrollBox, TForm,
                    TCustomPanel, TPanel, TBevel, TShape, TImage, TCustomLabel, TLabel, TPaintBox>();
    RegisterStandardControlClasses();
    return true;
  }();
}
