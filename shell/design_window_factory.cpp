/*
 * Creates a TfrmFolDesign owned by Application and returns it as its base class.
 */
#include "shell/design_window_factory.h"

#include "designer/surface/fol_design.h"
#include "platform/controls/application.h"

TCustomFolDesignForm* CreateDesignWindow() { return Create<TfrmFolDesign>(Application); }
