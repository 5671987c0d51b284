#pragma once
// A step of the engine's start-up (StartEngine runs it): registers every
// printable control class (texts, data texts, shapes, images, rich texts,
// tables) with the class registry for streaming.
void RegisterPrintableClasses();
