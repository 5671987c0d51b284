#pragma once
// The start-up step of the standard controls, menus and dialogs: registers
// their classes with the class registry (the class library's splitter
// excepted: its class name belongs to the program's own splitter).
void RegisterStandardControlClasses();
