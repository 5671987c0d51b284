#pragma once
// A new report window on three customers of the demo database (1200, 1221,
// 1242), one detail band printing each number, and printing through the
// main window to the built-in PDF printer.
#include <cstddef>
#include <string>

#include "tests/shell/main_window_fixture.h"

class TCustomFolDesignForm;
class TQRCustomBand;
class TQRReport;
class TQuery;

namespace folian::test {

inline constexpr char kCustomers[] =
    "SELECT \"CustNo\" FROM \"CUSTOMER\" WHERE \"CustNo\" < 1260 ORDER BY \"CustNo\"";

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
