#pragma once
// The designer's start-up steps. The program's one start-up function calls
// them at their places in the start-up order (tests call the same steps).

// Loads the program texts (once) and registers the designer's widget
// classes (TLanguage, TFolPanel, TFolButton, TDropDown) for streaming.
void StartProgramTexts();

// The file layer: installs GlobalComponentLookup (chained to the lookup in
// force), adds FOLSET to the function library (which must exist) unless it
// is there, and registers for streaming the classes that report and
// datamodule files hold (printables, database classes, TFolDataModule,
// TFolDataModuleLink). May run again.
void StartFileLayer();

// Makes the edit-panel registry EditManager (owned by the application)
// unless it exists.
void StartEditPanelRegistry();

// Registers the designer's classes with the palette class registry (after
// the program texts, which name the pages); nothing when they are there.
void StartPalette();
