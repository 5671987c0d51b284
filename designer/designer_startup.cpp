/*
 * Brings the designer up once, on top of the engine. The program texts load before the palette
 * because its registration takes page names and hints from them. The edit manager and the palette
 * are set up only when they are still missing.
 */
#include "designer/designer_startup.h"

#include "designer/base/design_form.h"
#include "designer/base/edit_panel_registry.h"
#include "designer/base/palette_registration.h"
#include "designer/base/palette_registry.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/global_component_lookup.h"
#include "designer/panels/dataset_list_hook.h"
#include "designer/texts/language.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/fol_panel.h"
#include "engine/engine_startup.h"
#include "engine/expressions/folset.h"
#include "platform/classes/class_registry.h"
#include "platform/controls/application.h"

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

void StartEditPanelRegistry() {
  // Application becomes the owner, and a manager that exists already is kept.
  if (EditManager == nullptr) EditManager = Create<TFolEditManager>(Application);
}

// The design window's dataset list replaces the expression builder's
// default.
void StartDesignWindow() {
  DataSetListHook = BuildDataSetNameList;
}

void StartPalette() {
  // A filled registry is skipped, since registering a class a second time raises an exception.
  if (PaletteRegistry().PaletteClassList().empty()) RegisterDesignerPaletteClasses(PaletteRegistry());
}

}  // namespace

void StartDesigner() {
  // The static's initialiser runs the steps on the first call; if one raises, the static stays
  // uninitialised and the next call begins again at StartEngine.
  [[maybe_unused]] static const bool started = [] {
    StartEngine();
    StartProgramTexts();
    StartEditPanelRegistry();
    StartFileLayer();
    StartExpressionBuilder();
    // The palette's class lists come here, before the design window's
    // dataset list and the palette's registration.
    StartDesignWindow();
    StartPalette();
    return true;
  }();
}
