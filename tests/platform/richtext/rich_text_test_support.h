#pragma once
// Helpers of the rich-text tests: a readable dump of formatted content and
// the application object the toolkit's text layout needs.
#include <string>

#include "platform/richtext/rich_text_format.h"

// One line per paragraph: its format, then each run as "text"<attributes>;
// attributes equal to the default format are left out.
std::string DumpContent(const TRichTextContent& content);

// The toolkit's application object, made on first use (offscreen in tests).
void EnsureGuiApplication();
