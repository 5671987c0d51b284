#pragma once
// The shell's start-up, on the data manager's (StartDataManager). Runs
// once; later calls return.
void StartShell();
// The program's one start-up: every layer's, from the platform up to the
// shell. Runs once; every program, test, benchmark and fuzz target that
// links the shell calls it.
void StartFolian();
