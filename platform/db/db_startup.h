#pragma once
// Registers every streamable class of the database layer with the class
// registry; the program's start-up (and the tests) call it once.
void RegisterDatabaseClasses();
