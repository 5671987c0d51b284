#pragma once
// The report wizard as the user works it: opened by the main window's
// command (or made directly for a wizard of a test's own), shown for real
// input, its controls clicked, chosen and typed into.
#include <functional>
#include <string>
#include <vector>

#include "designer/widgets/window_layout.h"
#include "engine/model/band_type.h"
#include "shell/report_wizard.h"
#include "tests/shell/main_window_fixture.h"

class TComboBox;
class TControl;
class TCustomFolDesignForm;
class TQRCustomBand;
class TQRReport;
class TWinControl;

namespace folian::test {

inline constexpr char kDemo[] = "FolianDemo";

class ReportWizardTest : public MainWindowTest {
 protected:
  // An alias of that name for a new SQLite file made by `script`.
  void AddSqliteAlias(const std::string& name, const std::string& script);
  // Runs the main window's wizard command; `play` is the user in the
  // wizard, which it may leave open or close.
  void Play(const std::function<void()>& play);

  template <typename T = TControl>
  T& On(const std::string& name) const {
    return *LayoutControl<T>(*wizard, name);
  }
  void Click(const std::string& name);
  void Next() { Click("btnNext"); }
  void Prev() { Click("btnPrev"); }
  // Enters the box (as a click into it would) and picks the item.
  void Choose(const std::string& box, const std::string& item);
  void Enter(TWinControl& control);
  // Empties an edit or memo and types the text into it, then leaves it.
  void Type(const std::string& edit, const std::string& text);
  // From page 0: the kind of report and data, and Next.
  void StartWith(int reportOption, int dataSet);
  // On the table page: the demo database and the table, and Next.
  void UseTable(const std::string& table);
  // On the query page: the demo database and the statement, and Next.
  void UseQuery(const std::string& sql);
  // On the fields page: every field or the named ones, in order, and Next.
  void PrintAllFields();
  void PrintFields(const std::vector<std::string>& fields);
  // Next through the remaining pages and Create.
  void Finish();
  int Page() const;

  // The design window the wizard made (the active one).
  TCustomFolDesignForm* Generated();
  // The report's bands of that type, in the report's order.
  std::vector<TQRCustomBand*> Bands(TQRReport& report, TQRBandType type);

  TfrmReportWizard* wizard = nullptr;
};

}  // namespace folian::test
