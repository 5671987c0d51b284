#pragma once
// The program's one start-up sequence: every subsystem's start-up steps, in
// the order the program depends on (the platform first, then the engine's
// units, then the designer's). Runs once; tests call the same function.
void StartFolian();
