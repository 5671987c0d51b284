#pragma once
// Writes the formatting model as rich text (RTF) that ReadRichText reads
// back to the same content: Windows-1252 text as \'hh, everything else as
// \uN with a "?" for readers without Unicode, bullets in the \pn form.
#include <string>

#include "platform/richtext/rich_text_format.h"

std::string WriteRichText(const TRichTextContent& content);
