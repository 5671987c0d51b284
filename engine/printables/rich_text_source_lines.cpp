/*
 * Presents a rich edit's text as a list of RTF source lines and loads edited lists back into it.
 * Reads go through Source, which saves the document to RTF only when its revision has moved on.
 * Edits go through Change, which works on a copy and either loads it at once or, between the two
 * SetUpdateState calls, parks it in pending_ for one load at the end.
 */
#include "engine/printables/rich_text_source_lines.h"

#include "platform/richtext/rich_edit.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/stream.h"

namespace {

// Takes CR, LF or CR LF as one line end. "a\r\n\r\nb" gives "a", "" and "b", while a line end at
// the very end adds no empty item: "a\r\n" gives just "a".
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

}  // namespace

// During an update the pending lines are the truth, as the editor still holds the old text. The
// result refers to a member that later calls may replace, so Change copies it first.
const std::vector<std::string>& TRichTextSourceLines::Source() const {
  if (updating_) return pending_;
  const TRichTextDocument& document = richEdit_.Document();
  if (!cacheValid_ || cachedRevision_ != document.Revision()) {
    cached_ = document.TextLength() == 0 ? std::vector<std::string>() : SplitLines(document.SaveToRtf());
    cachedRevision_ = document.Revision();
    cacheValid_ = true;
  }
  return cached_;
}

int TRichTextSourceLines::Count() const { return static_cast<int>(Source().size()); }

std::string TRichTextSourceLines::Get(int index) const {
  const std::vector<std::string>& lines = Source();
  if (index < 0 || index >= static_cast<int>(lines.size()))
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return lines[static_cast<std::size_t>(index)];
}

void TRichTextSourceLines::Change(const std::function<void(std::vector<std::string>&)>& edit) {
  std::vector<std::string> lines = Source();
  edit(lines);
  if (updating_)
    pending_ = std::move(lines);
  else
    Load(lines);
}

// The call to Get is there for its range check, which throws before anything is changed; Delete
// does the same.
void TRichTextSourceLines::Put(int index, const std::string& s) {
  Get(index);
  Change([&](std::vector<std::string>& lines) { lines[static_cast<std::size_t>(index)] = s; });
}

// An index equal to Count() is allowed and appends.
void TRichTextSourceLines::Insert(int index, const std::string& s) {
  if (index < 0 || index > Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  Change([&](std::vector<std::string>& lines) { lines.insert(lines.begin() + index, s); });
}

void TRichTextSourceLines::Delete(int index) {
  Get(index);
  Change([&](std::vector<std::string>& lines) { lines.erase(lines.begin() + index); });
}

void TRichTextSourceLines::Clear() {
  Change([](std::vector<std::string>& lines) { lines.clear(); });
}

// A repeated start assigns pending_ to itself and so keeps the edits made so far; an end without a
// start loads nothing.
void TRichTextSourceLines::SetUpdateState(bool updating) {
  if (updating) {
    pending_ = Source();
    updating_ = true;
  } else if (updating_) {
    updating_ = false;
    Load(pending_);
    pending_.clear();
  }
  TStrings::SetUpdateState(updating);
}

// Replaces the whole text. The items read back afterwards come from a new save to RTF, so their
// number and wording can differ from the lines given here.
void TRichTextSourceLines::Load(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  TBytesStream stream(text.data(), static_cast<Int64>(text.size()));
  richEdit_.Lines()->LoadFromStream(stream);
  cacheValid_ = false;
}
