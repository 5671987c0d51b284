/*
 * Scans the arguments in order for options; the first one found decides the answer, even behind
 * document names.
 */
#include "shell/command_line.h"

#include <string>

#include "platform/rtl/files.h"

namespace {

constexpr char kUsage[] =
    "Usage: folian [--help] [document ...]\n"
    "Starts the report designer and opens each document given: reports (.FTX, .FRP),\n"
    "imported reports (.QR, .DFM), datamodules (.FDM) and prepared reports (.QRP).\n";

}  // namespace

std::optional<int> AnswerOptions(std::ostream& out, std::ostream& err) {
  for (int i = 1; i <= ParamCount(); ++i) {
    const std::string argument = ParamStr(i);
    if (argument == "--help" || argument == "-h") {
      out << kUsage;
      return 0;
    }
    // The size test lets a lone "-" through as a document, while "-x" is refused with 2.
    if (argument.size() > 1 && argument[0] == '-') {
      err << "folian: unknown option " << argument << "\nTry 'folian --help'.\n";
      return 2;
    }
  }
  return std::nullopt;
}
