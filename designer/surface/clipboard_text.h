#pragma once
// The clipboard text of report controls: the component text form, CR LF
// line ends, one "object Name: TClass" ... "end" per copied control.
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/stream.h"

// A first line split at blanks into at most three words is an object line
// when its first word is "object" (any case); the class is the third word,
// or the second for an object without name.
struct TObjectLine {
  bool isObject = false;
  std::string className;
};
TObjectLine ParseObjectLine(const std::string& line);

// The clipboard's text, through the main window's clipboard memo when
// there is one (the memo then holds it).
std::string ClipboardTextThroughMemo();
// Whether the clipboard's first line is an object line.
bool ClipboardHasObject();

// The class of every object of the text, nested ones too, in text order.
std::vector<std::string> ObjectClassesOf(const std::string& text);
// The text without the Active property of objects whose class is a
// dataset: pasted tables and queries arrive closed.
std::string WithoutDataSetActive(const std::string& text);
// Each object of the text as its own binary component stream ("TPF0", the
// object); raises EParserError for malformed text.
std::vector<std::unique_ptr<TMemoryStream>> ObjectTextsToBinary(const std::string& text);
