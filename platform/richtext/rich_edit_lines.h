#pragma once
// Platform-internal: the lines of a rich-text document as its own layout
// breaks them: at the width an editor window gave it (wrapped lines), or,
// without a width, at paragraph and line breaks only.
#include <QTextDocument>

namespace folian::richtext {

// The line of a position (clamped to the text).
int LineOfPosition(const QTextDocument& document, int position);
// The first position of a line; -1 for a line past the last.
int StartOfLine(const QTextDocument& document, int line);

}  // namespace folian::richtext
