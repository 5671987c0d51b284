#pragma once
// A new report window on three customers of the demo database (1200, 1221,
// 1242), one detail band printing each number, and printing through the
// main window to the built-in PDF printer.
#include <cstddef>
#include <string>

#include "platform/controls/dialog_hook.h"
#include "platform/rtl/types.h"
#include "tests/shell/main_window_fixture.h"

class TCustomFolDesignForm;
class TQRCustomBand;
class TQRReport;
class TQuery;

namespace folian::test {

inline constexpr char kCustomers[] =
    "SELECT \"CustNo\" FROM \"CUSTOMER\" WHERE \"CustNo\" < 1260 ORDER BY \"CustNo\"";

// Prints the active design window through the main window's Print; the
// text of every printed page. `files` gets the number of PDF files.
std::string PrintThroughMainWindow(TfrmFolian& main, std::size_t* files = nullptr);

// Plays every label dialog: clicks label `start` (none for 0), then Ok
// or Cancel; any other dialog is a message, answered Ok. Counts both.
TDialogHookScope AnswerLabelSheets(Integer start, bool ok, int& sheets, int& messages);

class ReportRunTest : public MainWindowTest {
 protected:
  void SetUp() override;

  TQuery* NewQuery(const std::string& name, const std::string& sql);
  // Prints through the main window; the text of every printed page.
  std::string Print();

  TCustomFolDesignForm* window = nullptr;
  TQRReport* report = nullptr;
  TQuery* customers = nullptr;
  TQRCustomBand* detail = nullptr;
  std::size_t printed = 0;  // PDF files of the last Print
};

}  // namespace folian::test
