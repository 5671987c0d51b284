#include "designer/designer_startup.h"

#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/global_component_lookup.h"
#include "designer/texts/language.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/fol_panel.h"
#include "engine/engine_startup.h"
#include "engine/expressions/folset.h"
#include "platform/classes/class_registry.h"

namespace {

void StartProgramTexts() {
  LoadProgramTexts();
  RegisterClasses<TLanguage, TFolPanel, TFolButton, TDropDown>();
}

void StartFileLayer() {
  InstallGlobalComponentLookup();
  RegisterFolSetFunction();
  RegisterClasses<TFolDataModule, TFolDataModuleLink>();
}

}  // namespace

void StartDesigner() {
  [[maybe_unused]] static const bool started = [] {
    StartEngine();
    StartProgramTexts();
    // The edit-panel registry comes here, between the texts and the files.
    StartFileLayer();
    // After the files: the expression builder's default dataset list, the
    // palette's class lists, the design window's dataset list, then the
    // palette's registration.
    return true;
  }();
}
