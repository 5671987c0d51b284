/*
 * Prepares streaming in two steps: classes are registered so that a reader can create components
 * from the class names in a stream, and the lookup and function that report files rely on are put
 * in place.
 */
#include "designer/designer_startup.h"

#include "designer/data_module_link.h"
#include "designer/drop_down.h"
#include "designer/fol_data_module.h"
#include "designer/fol_button.h"
#include "designer/fol_panel.h"
#include "designer/global_component_lookup.h"
#include "designer/language.h"
#include "designer/program_texts.h"
#include "engine/folset.h"
#include "engine/function_library.h"
#include "engine/printables_registration.h"
#include "platform/classes/class_registry.h"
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
