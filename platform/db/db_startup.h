#pragma once
// The database layer's start-up, on the control layer's: registers every
// streamable class of the layer (fields, data sources, tables, queries,
// parameters, the data grid) with the class registry and makes the session
// ask for a password with its window (InstallDatabasePasswordPrompt). Runs
// once; later calls return.
void StartDatabase();
