/*
 * Enters the standard controls, menus and dialogs in the class registry with one call at start-up.
 */
#include "platform/controls/std_controls_startup.h"

#include "platform/classes/class_registry.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/menus.h"
#include "platform/controls/notebook.h"
#include "platform/controls/page_control.h"
#include "platform/controls/print_dialogs.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/speed_button.h"
#include "platform/controls/spin_edit.h"
#include "platform/controls/status_bar.h"

void RegisterStandardControlClasses() {
  // Shared bases such as TCustomEdit and TButtonControl are listed beside the classes meant for
  // direct use. A new standard control class has to be added to one of these two calls, or this
  // step leaves it out of the registry.
  RegisterClasses<TCustomEdit, TEdit, TMaskEdit, TCustomMemo, TMemo, TButton, TBitBtn, TSpeedButton, TButtonControl,
                  TCheckBox, TRadioButton, TCustomGroupBox, TGroupBox, TCustomRadioGroup, TRadioGroup,
                  TCustomComboBox, TComboBox, TCustomListBox, TListBox, TSpinEdit, TTabSheet, TPageControl, TPage,
                  TNotebook, TStatusBar, TProgressBar>();
  RegisterClasses<TMenuItem, TMenu, TMainMenu, TPopupMenu, TCommonDialog, TOpenDialog, TSaveDialog, TColorDialog,
                  TFontDialog, TBasePrintDialog, TPrintDialog, TPrinterSetupDialog>();
}
