/*
 * Converts between text positions and line numbers, counted from 0 through the whole document, by
 * walking the blocks and adding up their layout lines. Layout is brought up to date first, because
 * the line counts depend on it.
 */
#include "platform/richtext/rich_edit_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace folian::richtext {

namespace {

// Lays the document out as far as it is not yet.
void EnsureLaidOut(const QTextDocument& document) { document.documentLayout()->documentSize(); }

// A block with no layout lines still counts as one, so both functions number the lines alike.
int LinesOf(const QTextBlock& block) {
  const QTextLayout* layout = block.layout();
  return layout != nullptr ? std::max(1, layout->lineCount()) : 1;
}

}  // namespace

int LineOfPosition(const QTextDocument& document, int position) {
  EnsureLaidOut(document);
  // The character count includes the final paragraph separator: "abc" counts 4, so 3, the end of
  // the text, is the last position.
  position = std::clamp(position, 0, document.characterCount() - 1);
  const QTextBlock target = document.findBlock(position);
  int line = 0;
  for (QTextBlock block = document.begin(); block.isValid() && block != target; block = block.next())
    line += LinesOf(block);
  const QTextLayout* layout = target.layout();
  if (layout == nullptr || layout->lineCount() == 0) return line;
  const QTextLine inBlock = layout->lineForTextPosition(position - target.position());
  return line + (inBlock.isValid() ? inBlock.lineNumber() : layout->lineCount() - 1);
}

int StartOfLine(const QTextDocument& document, int line) {
  if (line < 0) return -1;
  EnsureLaidOut(document);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const int count = LinesOf(block);
    if (line < count) {
      const QTextLayout* layout = block.layout();
      const bool laidOut = layout != nullptr && layout->lineCount() > 0;
      return block.position() + (laidOut ? layout->lineAt(line).textStart() : 0);
    }
    line -= count;
  }
  return -1;
}

}  // namespace folian::richtext
