#pragma once
// The rich-text layer's start-up step: registers the rich-edit classes
// with the class registry.
void RegisterRichTextClasses();
