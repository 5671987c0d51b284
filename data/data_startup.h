#pragma once
// The data manager's start-up, on the designer's (StartDesigner). Runs once;
// later calls return. The shell's start-up calls it first.
void StartDataManager();
