/*
 * Plays the user in the report wizard. Play runs the main window's command and lends the shown
 * dialog to the test through the member `wizard`; Click, Choose, Type and the page helpers all
 * work on it, so they need it set, by Play or by the test itself. StartWith, UseTable, UseQuery
 * and the field helpers each fill in one page and press Next, so they are called in the order of
 * the pages, with Finish at the end.
 */
#include "tests/shell/report_wizard_fixture.h"

#include <sqlite3.h>

#include "engine/model/band.h"
#include "engine/model/report.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/group_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/notebook.h"
#include "platform/controls/user_input.h"
#include "platform/db/alias_store.h"
#include "tests/shell/user_clicks.h"

namespace folian::test {

void ReportWizardTest::AddSqliteAlias(const std::string& name, const std::string& script) {
  const std::string path = (dir_ / (name + ".db")).string();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  const int result = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr);
  // Closed before the result is checked, because a failed assertion returns at once and would
  // leave the database open.
  sqlite3_close(db);
  ASSERT_EQ(result, SQLITE_OK) << script;
  folian::db::AliasDefinition alias;
  alias.name = name;
  alias.path = path;
  folian::db::SaveAlias(alias);
}

void ReportWizardTest::Play(const std::function<void()>& play) {
  const TDialogHookScope hook([&](TObject& dialog) {
    wizard = dynamic_cast<TfrmReportWizard*>(&dialog);
    if (wizard == nullptr) return mrCancel;
    wizard->Show();
    Pump();
    play();
    // Cleared before the command goes on, so that no pointer to the dialog is left after Play.
    wizard = nullptr;
    return mrOk;
  });
  Main().FolWizardClick();
}

void ReportWizardTest::Click(const std::string& name) {
  UserClick(On(name));
  Pump();
}

void ReportWizardTest::Enter(TWinControl& control) {
  control.SetFocus();
  Pump();
}

void ReportWizardTest::Choose(const std::string& box, const std::string& item) {
  auto& combo = On<TComboBox>(box);
  Enter(combo);
  // Looked up only after the box was entered, so items that are filled in on entry are found as
  // well.
  const int index = combo.Items()->IndexOf(item);
  ASSERT_GE(index, 0) << item << " is not offered in " << box;
  combo.UserChose(index);
  Pump();
}

void ReportWizardTest::Type(const std::string& edit, const std::string& text) {
  auto& control = On<TWinControl>(edit);
  Enter(control);
  // As after selecting everything and deleting it.
  control.SetText("");
  DeliverText(control, text);
  // Moving the focus away makes the control handle its exit before the test goes on.
  Enter(On<TWinControl>("btnNext"));
}

void ReportWizardTest::StartWith(int reportOption, int dataSet) {
  On<TRadioGroup>("ReportOptions").SetItemIndex(reportOption);
  On<TRadioGroup>("MainDataSet").SetItemIndex(dataSet);
  Next();
}

void ReportWizardTest::UseTable(const std::string& table) {
  Choose("tblDataBase", kDemo);
  Choose("TblName", table);
  Next();
}

void ReportWizardTest::UseQuery(const std::string& sql) {
  Choose("SqlDataBase", kDemo);
  Type("SQLMemo", sql);
  Next();
}

void ReportWizardTest::PrintAllFields() {
  Click("btnAddAll");
  Next();
}

void ReportWizardTest::PrintFields(const std::vector<std::string>& fields) {
  auto& available = On<TListBox>("AvailibleFields");
  for (const std::string& field : fields) {
    // One field at a time, so they are added in the order of `fields` and not of the list. The
    // index is looked up anew each time because adding may change the list.
    available.SetSelected(available.Items()->IndexOf(field), true);
    Click("btnAddOne");
  }
  Next();
}

// Presses Next up to the last step and then once more to create the report. From step 2 of 4, two
// presses reach the last step and the third creates. Step 0 ends the loop as well, which leaves
// just the one press.
void ReportWizardTest::Finish() {
  while (wizard->Step() != 0 && wizard->Step() < wizard->LastStep()) Next();
  Next();
}

int ReportWizardTest::Page() const { return On<TNotebook>("Pages").PageIndex(); }

TCustomFolDesignForm* ReportWizardTest::Generated() { return Main().ActiveForm(); }

std::vector<TQRCustomBand*> ReportWizardTest::Bands(TQRReport& report, TQRBandType type) {
  std::vector<TQRCustomBand*> bands;
  for (TQRCustomBand* band : report.BandList())
    if (band->BandType() == type) bands.push_back(band);
  return bands;
}

}  // namespace folian::test
