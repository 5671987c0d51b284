#pragma once
// The designer's start-up, on the engine's (StartEngine), in this order:
//   1. the program texts (loaded once), then the designer's widget classes
//      (TLanguage, TFolPanel, TFolButton, TDropDown) for streaming;
//   2. the edit-panel registry EditManager (owned by the application);
//   3. the file layer: GlobalComponentLookup (chained to the lookup in
//      force), FOLSET in the function library, and the classes only
//      datamodule files hold (TFolDataModule, TFolDataModuleLink);
//   4. the palette: the designer's classes in the palette class registry.
// Runs once; later calls return. The data manager's start-up calls it first.
void StartDesigner();
