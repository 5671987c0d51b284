#pragma once
// The program's wording: string-table texts by number, and the texts that
// every subsystem reads, loaded once at start-up (LoadProgramTexts).
#include <array>
#include <string>

// The string-table text with that number; empty when there is none.
std::string GetResText(int id);
// The same text with every "<>" turned into a line feed followed by a
// carriage return (0A 0D) and every "&" removed.
std::string GetResMessage(int id);

// Loaded by LoadProgramTexts; empty before it ran.
extern std::string ProgramTitle;  // "Folian" and the version, two blanks between
extern std::string PrimaryText;
extern std::string NoneText;
extern std::string ModifiedText;
extern std::string ReportFileTypeText;
extern std::string DataModuleFileTypeText;
extern std::string FileMenuText;  // the four speed-bar categories, without "&"
extern std::string EditMenuText;
extern std::string ViewMenuText;
extern std::string ToolsMenuText;
extern std::string UntitledText;
extern std::string BandsPageText;  // the three palette pages
extern std::string MainPageText;
extern std::string ExtraPageText;

// File-type names that are not in the string table.
inline const std::string PreviewFileTypeText = "Folian Preview";
inline const std::string QrFileTypeText = "QR Editor Report";
inline const std::string DfmFileTypeText = "Binary form file";

// Ends a design window's caption: ModifiedMark[modified].
inline const std::array<std::string, 2> ModifiedMark = {"", "*"};

// Fills the variables above from the string table. Runs once: later calls
// do nothing, so the texts never change after start-up.
void LoadProgramTexts();
