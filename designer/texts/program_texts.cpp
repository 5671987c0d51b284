/*
 * Reads the program's texts from the string table by number. GetResText returns an entry as it
 * stands, GetResMessage reworks it, and LoadProgramTexts uses both to fill the shared variables.
 */
#include "designer/texts/program_texts.h"

#include "platform/rtl/string_table.h"
#include "platform/rtl/string_utils.h"

std::string ProgramTitle;
std::string PrimaryText;
std::string NoneText;
std::string ModifiedText;
std::string ReportFileTypeText;
std::string DataModuleFileTypeText;
std::string FileMenuText;
std::string EditMenuText;
std::string ViewMenuText;
std::string ToolsMenuText;
std::string UntitledText;
std::string BandsPageText;
std::string MainPageText;
std::string ExtraPageText;

std::string GetResText(int id) { return LoadStr(id); }

std::string GetResMessage(int id) {
  std::string text = GetResText(id);
  // For example "&Save<>&Quit" becomes "Save", the two line-break characters and "Quit".
  text = StringReplace(text, "<>", "\n\r", rfReplaceAll);
  return StringReplace(text, "&", "", rfReplaceAll);
}

void LoadProgramTexts() {
  static int startUpCount = 0;
  // The count goes up before anything is loaded, so a repeated call returns here even when the
  // first one ended in an exception.
  if (startUpCount++ != 0) return;
  ProgramTitle = GetResText(32000) + "  " + GetResText(32001);
  PrimaryText = GetResText(32028);
  NoneText = GetResText(32031);
  ModifiedText = GetResText(32036);
  ReportFileTypeText = GetResText(32037);
  DataModuleFileTypeText = GetResText(32038);
  FileMenuText = GetResMessage(32042);
  EditMenuText = GetResMessage(32070);
  ViewMenuText = GetResMessage(32094);
  ToolsMenuText = GetResMessage(32106);
  UntitledText = GetResText(32032);
  BandsPageText = GetResText(32034);
  MainPageText = GetResText(32033);
  ExtraPageText = GetResText(32035);
}
