#include "designer/designer_startup.h"

#include "designer/base/edit_panel_registry.h"
#include "designer/base/palette_registration.h"
#include "designer/base/palette_registry.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/global_component_lookup.h"
#include "designer/texts/language.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/fol_panel.h"
#include "engine/expressions/folset.h"
#include "engine/expressions/function_library.h"
#include "engine/printables/printables_registration.h"
#include "platform/classes/class_registry.h"
#include "platform/controls/application.h"
#include "platform/db/db_registration.h"

void StartProgramTexts() {
  LoadProgramTexts();
  RegisterClasses<TLanguage, TFolPanel, TFolButton, TDropDown>();
}

void StartFileLayer() {
  InstallGlobalComponentLookup();
  // The library keeps every entry it is given: add FOLSET once.
  if (FunctionLibrary->IndexOf("FOLSET") < 0) RegisterFolSetFunction();
  RegisterPrintableClasses();
  RegisterDatabaseClasses();
  RegisterClasses<TFolDataModule, TFolDataModuleLink>();
}

void StartEditPanelRegistry() {
  if (EditManager == nullptr) EditManager = Create<TFolEditManager>(Application);
}

void StartPalette() {
  if (PaletteRegistry().PaletteClassList().empty()) RegisterDesignerPaletteClasses(PaletteRegistry());
}
