#include "designer/designer_startup.h"

#include "designer/drop_down.h"
#include "designer/fol_button.h"
#include "designer/fol_panel.h"
#include "designer/language.h"
#include "designer/program_texts.h"
#include "platform/classes/class_registry.h"

void StartProgramTexts() {
  LoadProgramTexts();
  RegisterClasses<TLanguage, TFolPanel, TFolButton, TDropDown>();
}
