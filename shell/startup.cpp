/*
 * Runs the start-up steps of the platform, designer and engine layers in a fixed order, once per
 * process, guarded by a static flag.
 */
#include "shell/startup.h"

#include "designer/designer_startup.h"
#include "designer/panels/dataset_list_hook.h"
#include "engine/engine_startup.h"
#include "platform/controls/application.h"
#include "platform/controls/controls_startup.h"
#include "platform/db/db_registration.h"
#include "platform/db/password_prompt.h"
#include "platform/graphics/graphics_startup.h"
#include "platform/richtext/richtext_startup.h"

void StartFolian() {
  static bool started = false;
  if (started) return;
  // Set before the steps run, so a nested call returns at once and a step that throws is not tried
  // again by a later call.
  started = true;

  // The widget application must exist before anything measures text.
  InitializeApplication();
  RegisterGraphicsIdents();
  RegisterControlClasses();
  RegisterRichTextClasses();
  RegisterDatabaseClasses();
  InstallDatabasePasswordPrompt();

  StartEngine();
  StartProgramTexts();
  StartFileLayer();
  StartExpressionBuilder();
}
