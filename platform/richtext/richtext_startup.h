#pragma once
// The rich-text layer's start-up, on the control layer's: registers the
// rich-edit classes with the class registry. Runs once; later calls return.
void StartRichText();
