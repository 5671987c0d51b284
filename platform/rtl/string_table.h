#pragma once
// The program's string table: every caption, hint and message by number,
// read from the table compiled into the program (resources/strings.txt).
#include <map>
#include <string>
#include <string_view>

// The text with that number; the empty string for a number without text.
std::string LoadStr(int id);

// Reads a table in the form of strings.txt: lines "<id><TAB><text>", blank
// lines and lines starting with "#" skipped; in a text "\n" stands for a
// line break and "\\" for a backslash. Raises EParserError for a malformed
// line, an id outside 31000..36999 or an id given two different texts.
std::map<int, std::string> ParseStringTable(std::string_view table);
