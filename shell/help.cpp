#include "shell/help.h"

#include <string>

#include "platform/controls/application.h"
#include "platform/rtl/files.h"

namespace {

constexpr Word kHelpFinder = 11;

// The help file beside the program, or as given when it has a folder.
bool HelpFileInstalled() {
  const std::string& name = Application->HelpFile();
  return !name.empty() && (FileExists(name) || FileExists(ExtractFilePath(Application->ExeName()) + name));
}

void SayWhenMissing() {
  static bool told = false;
  if (HelpFileInstalled() || told) return;
  told = true;
  Application->MessageBox("The help file " + Application->HelpFile() + " is not installed.");
}

}  // namespace

void ShowHelpContext(THelpContext context) {
  Application->HelpContext(context);
  SayWhenMissing();
}

void ShowHelpContents() {
  Application->HelpCommand(kHelpFinder, 0);
  SayWhenMissing();
}
