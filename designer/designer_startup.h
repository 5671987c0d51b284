#pragma once
// The designer's start-up steps. The program's one start-up function calls
// them at their places in the start-up order (tests call the same steps).

// Loads the program texts (once) and registers the designer's widget
// classes (TLanguage, TFolPanel, TFolButton, TDropDown) for streaming.
void StartProgramTexts();
