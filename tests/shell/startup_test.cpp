// The program's one start-up: every layer starts once, whatever calls it
// and however often, so no class is registered twice and no library entry
// is added twice.
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/expressions/function_library.h"
#include "engine/output/export_filter_library.h"
#include "platform/classes/class_registry.h"

namespace folian::test {
namespace {

class StartFolianTest : public ::testing::Test {
 protected:
  // Twice, as a test program whose fixtures each start the program does.
  static void SetUpTestSuite() {
    StartFolian();
    StartFolian();
  }
};

TEST_F(StartFolianTest, RegistersEveryClassOnce) {
  const std::vector<TClass> classes = RegisteredClasses();
  ASSERT_FALSE(classes.empty());
  for (TClass cls : classes) EXPECT_EQ(RegistrationCount(cls), 1) << cls->Name() << " registered more than once";
}

TEST_F(StartFolianTest, RegistersTheClassesOfEveryLayer) {
  // One class or more of each layer's start-up, from the controls up.
  for (const char* name : {"TForm", "TEdit", "TRichEdit", "TTable", "TQuery", "TStringField", "TQRReport",
                           "TQRLabel", "TQrTableRow", "TFolPanel", "TLanguage", "TFolDataModule"})
    EXPECT_NE(GetClass(name), nullptr) << name;
}

TEST_F(StartFolianTest, AddsEveryFunctionAndFilterOnce) {
  std::vector<std::string> names;
  for (int i = 0; i < FunctionLibrary->Count(); ++i) names.push_back(FunctionLibrary->GetEntry(i)->Name);
  EXPECT_EQ(std::count(names.begin(), names.end(), "FOLSET"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "SUM"), 1);
  ASSERT_EQ(ExportFilterLibrary->Filters().size(), 1u);
  EXPECT_EQ(ExportFilterLibrary->Filters()[0].Name, "Text file");
}

}  // namespace
}  // namespace folian::test
