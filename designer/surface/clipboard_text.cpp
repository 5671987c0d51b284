/*
 * Moves report controls through the clipboard as component text and inspects that text before a
 * paste uses it. The clipboard's text goes through the main window's memo when there is one, and
 * its first line decides whether it is an object at all. The class names of the text and its copy
 * without dataset Active lines come from a line by line scan, with no real parse. The last step
 * hands the text to the object parser piece by piece, giving one binary stream per top-level
 * object. Apart from the memo, the functions keep no state between calls.
 */
#include "designer/surface/clipboard_text.h"

#include <sstream>

#include "designer/base/main_form_base.h"
#include "platform/classes/class_registry.h"
#include "platform/classes/object_text.h"
#include "platform/controls/clipboard.h"
#include "platform/controls/edits.h"
#include "platform/db/dataset.h"
#include "platform/rtl/string_utils.h"
#include "shell/clipboard_info_window.h"

namespace {

// Splits at LF and drops one CR before it, so both line end styles give the same lines. Empty text
// gives no lines at all, and a final line break adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The count is tested before the next word is read, so whatever follows the last wanted word is
// ignored, however long the line is.
std::vector<std::string> Words(const std::string& line, std::size_t most) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; words.size() < most && in >> word;) words.push_back(word);
  return words;
}

// The class an "object", "inherited" or "inline" line names; empty for any
// other line.
std::string NestedObjectClass(const std::string& line) {
  const std::vector<std::string> words = Words(line, 3);
  if (words.empty()) return "";
  if (!SameText(words[0], "object") && !SameText(words[0], "inherited") && !SameText(words[0], "inline")) return "";
  // "object Label1: TQRLabel" gives three words and the class TQRLabel; "object TQRLabel" has no
  // name, so the second word is the class.
  if (words.size() == 3) return words[2];
  return words.size() == 2 ? words[1] : "";
}

// GetClass finds registered classes; an unknown name gives null and counts as no dataset.
bool IsDataSetClass(const std::string& className) {
  TClass cls = GetClass(className);
  return cls != nullptr && cls->InheritsFrom(TDataSet::StaticClass());
}

}  // namespace

TObjectLine ParseObjectLine(const std::string& line) {
  const std::vector<std::string> words = Words(line, 3);
  TObjectLine result;
  if (words.empty() || !SameText(words[0], "object")) return result;
  result.isObject = true;
  result.className = words.size() == 3 ? words[2] : (words.size() == 2 ? words[1] : "");
  return result;
}

std::string ClipboardTextThroughMemo() {
  const std::string text = Clipboard()->AsText();
  if (FolMainForm == nullptr || FolMainForm->ClipMemo() == nullptr) return text;
  TMemo* memo = FolMainForm->ClipMemo();
  // A memo that already has a parent keeps it; otherwise frmtest takes it before the text is set.
  if (memo->Parent() == nullptr && frmtest != nullptr) memo->SetParent(frmtest);
  memo->SetText(text);
  return memo->Text();
}

bool ClipboardHasObject() {
  const std::vector<std::string> lines = Lines(ClipboardTextThroughMemo());
  return !lines.empty() && ParseObjectLine(lines.front()).isObject;
}

std::vector<std::string> ObjectClassesOf(const std::string& text) {
  std::vector<std::string> classes;
  for (const std::string& line : Lines(text))
    if (std::string cls = NestedObjectClass(line); !cls.empty()) classes.push_back(cls);
  return classes;
}

std::string WithoutDataSetActive(const std::string& text) {
  // The class of each open object or collection item; items are no dataset.
  std::vector<std::string> open;
  // The output is built anew line by line, so its line ends are CR LF whatever the input had.
  std::string result;
  for (const std::string& line : Lines(text)) {
    const std::string trimmed = Trim(line);
    const std::string cls = NestedObjectClass(line);
    const std::vector<std::string> words = Words(trimmed, 2);
    // Judged before this line changes the stack, against the innermost open entry. "Active = True"
    // directly inside a table is dropped, while the same line in a collection item of that table
    // stays, since the item pushed an empty class.
    const bool activeProperty = !words.empty() && SameText(words[0], "Active") && words.size() == 2 &&
                                words[1] == "=" && !open.empty() && IsDataSetClass(open.back());
    // The stack follows the nesting: object lines and "item" push, "end" pops. The last item of a
    // collection closes with "end>", so that form has to pop as well. A surplus "end" on an empty
    // stack is ignored.
    if (!cls.empty())
      open.push_back(cls);
    else if (SameText(trimmed, "item"))
      open.push_back("");
    else if ((SameText(trimmed, "end") || SameText(trimmed, "end>")) && !open.empty())
      open.pop_back();
    if (!activeProperty) result += line + "\r\n";
  }
  return result;
}

std::vector<std::unique_ptr<TMemoryStream>> ObjectTextsToBinary(const std::string& text) {
  TMemoryStream input;
  input.WriteString(text);
  input.SetPosition(0);
  std::vector<std::unique_ptr<TMemoryStream>> objects;
  while (input.Position() < input.Size()) {
    // Blank text after the last object ends the loop here, or the parser would be asked for one
    // more object and fail.
    if (Trim(text.substr(static_cast<std::size_t>(input.Position()))).empty()) break;
    auto binary = std::make_unique<TMemoryStream>();
    // Reads one object and leaves the input behind it; the loop depends on that progress.
    ObjectTextToBinary(input, *binary);
    binary->SetPosition(0);
    objects.push_back(std::move(binary));
  }
  return objects;
}
