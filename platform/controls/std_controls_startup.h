#pragma once
// A step of the control layer's start-up (StartControls runs it): registers
// the classes of the standard controls, menus and dialogs with the class
// registry (the class library's splitter excepted: its class name belongs
// to the program's own splitter).
void RegisterStandardControlClasses();
