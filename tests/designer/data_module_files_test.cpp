#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/files/data_module_files.h"
#include "designer/files/file_hooks.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/dialog_hook.h"
#include "platform/db/data_source.h"
#include "platform/db/table.h"
#include "tests/designer/file_layer_fixture.h"
#include "tests/support/exception_message.h"

namespace folian::test {
namespace {

class DataModuleFilesTest : public FileLayerTest {
 protected:
  // Sees only direct components of Application, so a before and after comparison works only for
  // modules loaded with Application as their owner.
  int DataModuleCount() const {
    int count = 0;
    for (int i = 0; i < Application->ComponentCount(); ++i)
      if (dynamic_cast<TDataModule*>(Application->Components(i)) != nullptr) ++count;
    return count;
  }
};

TEST_F(DataModuleFilesTest, ADataModuleFileIsItsTextStreamAndReadsBack) {
  const std::string fileName = PathOf("sales.fdm");
  TFolDataModule* sales = NewDataModule("Sales");
  EXPECT_EQ(MessageOf([&] { WriteDataModuleFile(sales); }), "Cannot save the datamodule Sales. It has no file name");
  sales->FileName = fileName;
  SetModifiedTag(sales, true);
  WriteDataModuleFile(sales);
  EXPECT_FALSE(IsModifiedTag(sales));
  EXPECT_EQ(ReadBytes(fileName).rfind("object Sales: TFolDataModule\r\n", 0), 0u);
  sales->Free();

  TObjectPtr<TFolDataModule> loaded(Create<TFolDataModule>(Application));
  ReadDataModuleFile(loaded.get(), fileName);
  EXPECT_EQ(loaded->Name(), "Sales");
  EXPECT_EQ(loaded->FileName, fileName);
  auto* source = dynamic_cast<TDataSource*>(loaded->FindComponent("CustomerSource"));
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->DataSet(), loaded->FindComponent("Customers"));
  EXPECT_EQ(MessageOf([&] { ReadDataModuleFile(loaded.get(), PathOf("missing.fdm")); }),
            "Cannot open file " + PathOf("missing.fdm") + ". No such file or directory");
  EXPECT_THROW(ReadDataModuleFile(loaded.get(), ""), EFOpenError);
}

TEST_F(DataModuleFilesTest, ADataModuleWhoseNameIsLoadedIsRefused) {
  const std::string fileName = PathOf("sales.fdm");
  NewDataModule("Sales", fileName);
  TObjectPtr<TFolDataModule> second(Create<TFolDataModule>(Application));
  EXPECT_EQ(MessageOf([&] { ReadDataModuleFile(second.get(), fileName); }),
            "DataModule with same name already loaded : Sales");
  EXPECT_EQ(second->ComponentCount(), 0);
  EXPECT_TRUE(second->FileName.empty());
  EXPECT_TRUE(boxes_.empty()) << "the file layer's readers show no window";

  const int before = DataModuleCount();
  TFolDataModule* module = nullptr;
  EXPECT_FALSE(LoadDataModuleDefault(Application, "", "", fileName, module));
  EXPECT_EQ(DataModuleCount(), before);
  ASSERT_EQ(boxes_.size(), 1u);
  // The application's handler ends the message with a full stop.
  EXPECT_EQ(boxes_[0].text, "DataModule with same name already loaded : Sales.");
}

TEST_F(DataModuleFilesTest, BadTextRaisesAndTheLoaderShowsIt) {
  WriteBytes(PathOf("bad.fdm"), "object Sales: TFolDataModule\r\n  Tag = \r\n");
  {
    TObjectPtr<TFolDataModule> module(Create<TFolDataModule>(Application));
    EXPECT_THROW(ReadDataModuleFile(module.get(), PathOf("bad.fdm")), EParserError);
  }
  const int before = DataModuleCount();
  TFolDataModule* module = nullptr;
  EXPECT_FALSE(LoadDataModuleDefault(Application, "", "Sales", PathOf("bad.fdm"), module));
  EXPECT_EQ(module, nullptr);
  EXPECT_EQ(DataModuleCount(), before);
  EXPECT_EQ(boxes_.size(), 1u);
}

TEST_F(DataModuleFilesTest, TheDefaultLoaderFindsTheFileOrLeavesNothingBehind) {
  NewDataModule("Sales", PathOf("sales.fdm"))->Free();
  const int before = DataModuleCount();
  struct Case {
    std::string folder;
    std::string fileName;
    bool found;
  };
  const std::vector<Case> cases = {
      {"", PathOf("sales.fdm"), true},
      {dir_.path().string(), "C:\\Reports\\Old\\sales.fdm", true},
      {dir_.path().string() + "/", "/elsewhere/sales.fdm", true},
      {"", "C:\\Reports\\Old\\sales.fdm", false},
      {dir_.path().string(), "missing.fdm", false},
      {dir_.path().string(), "", false},
  };
  for (const Case& c : cases) {
    TFolDataModule* module = reinterpret_cast<TFolDataModule*>(1);
    EXPECT_EQ(LoadDataModuleDefault(Application, c.folder, "Sales", c.fileName, module), c.found) << c.fileName;
    EXPECT_EQ(module != nullptr, c.found) << c.fileName;
    EXPECT_EQ(DataModuleCount(), before + (c.found ? 1 : 0)) << c.fileName;
    if (module != nullptr) {
      EXPECT_EQ(module->Name(), "Sales");
      EXPECT_EQ(module->Owner(), Application);
      module->Free();
    }
  }
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(DataModuleFilesTest, SavingAsAsksForANameAndKeepsTheOldOneWhenCancelled) {
  TFolDataModule* sales = NewDataModule("Sales");
  sales->FileName = PathOf("old.fdm");
  std::string filter;
  std::string defaultExt;
  bool overwritePrompt = false;
  TModalResult answer = mrCancel;
  // Plays the user's part in the dialog. It captures by reference, so changing answer later
  // changes how the next dialog ends.
  TDialogHookScope dialogs([&](TObject& dialog) {
    auto& save = dynamic_cast<TSaveDialog&>(dialog);
    filter = save.Filter();
    defaultExt = save.DefaultExt();
    overwritePrompt = save.Options().Contains(ofOverwritePrompt);
    // Set even when the answer is mrCancel, which shows that a name entered before cancelling is
    // dropped.
    save.SetFileName(PathOf("new.fdm"));
    return answer;
  });
  EXPECT_FALSE(SaveDataModuleFileAs(sales));
  EXPECT_EQ(sales->FileName, PathOf("old.fdm"));
  EXPECT_EQ(filter, "Folian DataModule|*.FDM");
  EXPECT_EQ(defaultExt, "FDM");
  EXPECT_TRUE(overwritePrompt);

  answer = mrOk;
  EXPECT_TRUE(SaveDataModuleFileAs(sales));
  EXPECT_EQ(sales->FileName, PathOf("new.fdm"));
  EXPECT_FALSE(ReadBytes(PathOf("new.fdm")).empty());
  // Emptied so that it stays empty only if the hook, and thus the dialog, does not run again.
  filter.clear();
  EXPECT_TRUE(SaveDataModuleFile(sales));  // has a name: no dialog
  EXPECT_TRUE(filter.empty());
}

TEST_F(DataModuleFilesTest, AFailedSaveKeepsTheOldFileAndTheModifiedMark) {
  const std::string fileName = PathOf("kept.fdm");
  TFolDataModule* sales = NewDataModule("Sales", fileName);
  const std::string before = ReadBytes(fileName);
  // A name too long for the stream makes the writer fail half-way.
  Create<TTable>(sales)->SetName(std::string(300, 'A'));
  SetModifiedTag(sales, true);
  std::vector<bool> progress;
  SaveProgressHook = [&](bool starting) { progress.push_back(starting); };
  // The writer has already started when it fails. The hook must still see both the start (true)
  // and the end (false), and the old bytes and the modified mark must survive the exception.
  EXPECT_THROW(WriteDataModuleFile(sales), EWriteError);
  // The hook refers to the local vector progress, so it must not outlive this test.
  SaveProgressHook = nullptr;
  EXPECT_EQ(progress, (std::vector<bool>{true, false}));
  EXPECT_TRUE(IsModifiedTag(sales));
  EXPECT_EQ(ReadBytes(fileName), before);
}

}  // namespace
}  // namespace folian::test
