#pragma once
// The program's options. Everything else on the command line is a
// document to open.
#include <optional>
#include <ostream>

// "--help" prints the usage on `out` and gives 0; an unknown option
// ("-..." or "--...") is named on `err` with the usage hint and gives 2;
// nothing when the program should start.
std::optional<int> AnswerOptions(std::ostream& out, std::ostream& err);
