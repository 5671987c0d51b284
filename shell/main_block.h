#pragma once
// The program's main block after the start-up: the start-up picture while
// the long-lived windows are made, in their fixed order (the main window
// first, which makes it the application's main form), then the message
// loop, which shows the main window and opens the command-line documents.
void CreateLongLivedWindows();
void RunMainBlock();
