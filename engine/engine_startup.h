#pragma once
// The engine's start-up, on the platform's (StartPlatform), in this order:
//   1. the export filter library, then the function library with the
//      built-in functions;
//   2. the text export: its filter, then the report classes for streaming
//      (the report model's and the printables');
//   3. the print dialog: the report printer's window hooks (pending
//      messages, the print dialog window), then the standard preview;
//   4. the report unit's settings: the design view's colour scheme, then
//      the inch or metric default.
// Runs once; later calls return. The designer's start-up calls it first.
void StartEngine();
