/*
 * Gathers the panel families behind one call, so the editor window needs a single entry point to
 * get all its panels.
 */
#include "designer/panels/editor_panels.h"

#include "designer/panels/band_panels.h"
#include "designer/panels/fol_editors.h"
#include "designer/panels/memo_panels.h"
#include "designer/panels/shape_panels.h"
#include "designer/panels/text_panels.h"

void AddEditorPanels(TfrmFolEditors& editors) {
  // One call per panel family.
  AddBandPanels(editors);
  AddShapePanels(editors);
  AddMemoPanels(editors);
  AddTextPanels(editors);
}
