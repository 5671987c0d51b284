#pragma once
// Reads text that is not rich text into the formatting model.
#include <string_view>

#include "platform/richtext/rich_text_format.h"

// Lines (ended by CR LF, LF or CR) become paragraphs in `format`; the bytes
// are UTF-8 when they are valid UTF-8 (a byte-order mark is dropped), else
// Windows-1252.
TRichTextContent ReadPlainText(std::string_view bytes, const TRichTextCharFormat& format);
