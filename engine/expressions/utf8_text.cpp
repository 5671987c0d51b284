#include "engine/expressions/utf8_text.h"

namespace {

// Offset just past the character that starts at `offset`.
std::size_t CharacterEnd(const std::string& text, std::size_t offset) {
  ++offset;
  while (offset < text.size() && IsUtf8Continuation(text[offset])) ++offset;
  return offset;
}

// Offset of the character `index` characters after `offset`, or the text's
// size when the text ends first.
std::size_t AdvanceCharacters(const std::string& text, std::size_t offset, Int64 index) {
  for (Int64 i = 0; i < index && offset < text.size(); ++i) offset = CharacterEnd(text, offset);
  return offset;
}

}  // namespace

std::size_t FirstCharacterLength(const std::string& text) { return text.empty() ? 0 : CharacterEnd(text, 0); }

std::string CopyCharacters(const std::string& text, Int64 start, Int64 count) {
  if (count <= 0) return {};
  if (start < 1) start = 1;
  const std::size_t begin = AdvanceCharacters(text, 0, start - 1);
  if (begin >= text.size()) return {};
  const std::size_t end = AdvanceCharacters(text, begin, count);
  return text.substr(begin, end - begin);
}
