#pragma once
// Registers every printable control class (texts, data texts, shapes,
// images, rich texts, tables) with the class registry for streaming.
void RegisterPrintableClasses();
