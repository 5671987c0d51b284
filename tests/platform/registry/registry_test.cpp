/*
 * Exercises the registry, which keeps its keys in settings files, one for the user root and
 * another for the classes root. A registry object has one open key at a time: OpenKey chooses it,
 * reads and writes of values go to it, and CloseKey returns to the root. Separate objects work on
 * the same store, which several tests use to show that a change was really saved or really undone.
 * Key and value names are matched without regard to case.
 */
#include "platform/registry/registry.h"

#include <gtest/gtest.h>

#include "platform/registry/reg_ini_file.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/registry/settings_store_fixture.h"
#include "tests/support/exception_message.h"
#include "tests/support/file_size_limit.h"

namespace {

using folian::test::FileSizeLimit;
using folian::test::MessageOf;

using RegistryTest = SettingsStoreTest;

TEST_F(RegistryTest, OpenKeyCreatesOnlyWhenAllowed) {
  TRegistry registry;
  EXPECT_EQ(registry.RootKey(), HKEY_CURRENT_USER);
  EXPECT_FALSE(registry.OpenKey("Software\\Veltrane", false));
  // The failed open did not leave the first part of the path behind either.
  EXPECT_FALSE(registry.KeyExists("Software"));
  ASSERT_TRUE(registry.OpenKey("Software\\Veltrane", true));
  EXPECT_EQ(registry.CurrentPath(), "Software\\Veltrane");
  // Relative to the open key, or to the root with a leading "\".
  ASSERT_TRUE(registry.OpenKey("Folian\\Config", true));
  EXPECT_EQ(registry.CurrentPath(), "Software\\Veltrane\\Folian\\Config");
  ASSERT_TRUE(registry.OpenKey("\\software", false));
  // The path is reported as it was asked for, not as the key was first spelled.
  EXPECT_EQ(registry.CurrentPath(), "software");
  // Without a leading "\" the search starts at the open key, here "software"; the next line starts
  // at the root.
  EXPECT_TRUE(registry.KeyExists("VELTRANE\\folian"));
  EXPECT_TRUE(registry.KeyExists("\\Software\\Veltrane\\Folian\\Config"));
  EXPECT_FALSE(registry.OpenKey("Missing", false));
  EXPECT_EQ(registry.CurrentPath(), "");  // a failed open closes the previous key
}

TEST_F(RegistryTest, ValuesOfTheOpenKey) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey("Test", true));
  EXPECT_FALSE(registry.ValueExists(""));
  EXPECT_EQ(registry.ReadString(""), "");
  registry.WriteString("", "default value");
  registry.WriteString("Name", "text");
  registry.WriteInteger("Number", -123456);
  EXPECT_EQ(registry.ReadString(""), "default value");
  EXPECT_EQ(registry.ReadString("NAME"), "text");
  EXPECT_EQ(registry.ReadInteger("number"), -123456);
  EXPECT_EQ(registry.GetDataType("Name"), rdString);
  EXPECT_EQ(registry.GetDataType("Number"), rdInteger);
  EXPECT_EQ(registry.GetDataType("None"), rdUnknown);
  EXPECT_TRUE(registry.DeleteValue("name"));
  // The first call removed the value, so the second finds nothing and says so.
  EXPECT_FALSE(registry.DeleteValue("name"));
  EXPECT_FALSE(registry.ValueExists("Name"));

  // A second object has no open key of its own and must find the value in the shared store.
  TRegistry later;  // the integer keeps its type through the file
  ASSERT_TRUE(later.OpenKey("test", false));
  EXPECT_EQ(later.ReadInteger("Number"), -123456);
}

TEST_F(RegistryTest, ReadAndWriteErrors) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey("Test", true));
  registry.WriteString("Text", "12");
  registry.WriteInteger("Number", 12);
  // The text "12" would parse as a number, but the stored type decides and nothing is converted.
  EXPECT_EQ(MessageOf([&] { registry.ReadInteger("Text"); }), "Invalid data type for 'Text'");
  EXPECT_EQ(MessageOf([&] { registry.ReadString("Number"); }), "Invalid data type for 'Number'");
  // A missing integer raises, whereas reading a missing string gives an empty one.
  EXPECT_EQ(MessageOf([&] { registry.ReadInteger("Missing"); }), "Failed to get data for 'Missing'");

  registry.CloseKey();
  // With no key open, reading finds nothing and stays quiet, but writing raises, since the value
  // would be lost.
  EXPECT_EQ(registry.ReadString("Text"), "");
  EXPECT_FALSE(registry.ValueExists("Text"));
  EXPECT_EQ(MessageOf([&] { registry.WriteString("Text", "x"); }), "Failed to set data for 'Text': no key is open");

  // A key deleted while open takes no more values.
  ASSERT_TRUE(registry.OpenKey("Test", false));
  // Another object deletes the key, so the first still believes it is open when it writes.
  EXPECT_TRUE(TRegistry().DeleteKey("TEST"));
  EXPECT_NE(MessageOf([&] { registry.WriteInteger("Number", 1); }).find("Failed to set data for 'Number'"),
            std::string::npos);
  // The refused write must not have brought the deleted key back.
  EXPECT_FALSE(registry.KeyExists("\\Test"));
  EXPECT_THROW(registry.SetRootKey(0x80000002u), ERegistryException);
}

TEST_F(RegistryTest, DeleteKeyRemovesSubkeysAndValues) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey("A\\B\\C", true));
  registry.WriteString("V", "1");
  ASSERT_TRUE(registry.OpenKey("\\A\\Sibling", true));
  // Closed first, so that the paths below count from the root and not from "A\Sibling".
  registry.CloseKey();
  EXPECT_FALSE(registry.DeleteKey("A\\Missing"));
  EXPECT_TRUE(registry.DeleteKey("a\\b"));
  EXPECT_FALSE(registry.KeyExists("A\\B\\C"));
  EXPECT_TRUE(registry.KeyExists("A\\Sibling"));
  EXPECT_FALSE(registry.DeleteKey(""));  // the root stays
  // Created anew to show that the value went with the key and does not reappear under the same
  // name.
  ASSERT_TRUE(registry.OpenKey("A\\B\\C", true));
  EXPECT_FALSE(registry.ValueExists("V"));
}

// The association dialog writes default values of keys on HKEY_CLASSES_ROOT,
// each key opened (created) and closed in turn.
TEST_F(RegistryTest, FileAssociationsOnClassesRoot) {
  // The path contains a space, so the command line below has to carry its quotes through the file
  // unchanged.
  const std::string exe = "/opt/my programs/folian";
  {
    TRegistry registry;
    registry.SetRootKey(HKEY_CLASSES_ROOT);
    const std::pair<std::string, std::string> entries[] = {
        {"FolianFRPFile", "Folian Report BIN"},
        {"FolianFRPFile\\DefaultIcon", exe + ",2"},
        {"FolianFRPFile\\shell\\open", ""},
        {"FolianFRPFile\\shell\\open\\command", "\"" + exe + "\" %1"},
        {".FRP", "FolianFRPFile"},
    };
    for (const auto& [key, value] : entries) {
      ASSERT_TRUE(registry.OpenKey(key, true));
      registry.WriteString("", value);
      // The paths have no leading "\", so without closing, the next key would be created below
      // this one.
      registry.CloseKey();
    }
  }
  // The two roots are stored apart: writing associations creates the classes file and leaves the
  // user's file alone.
  EXPECT_TRUE(std::filesystem::exists(ClassesFile()));
  EXPECT_FALSE(std::filesystem::exists(UserFile()));

  TRegistry registry;
  EXPECT_FALSE(registry.KeyExists(".FRP"));  // not on HKEY_CURRENT_USER
  registry.SetRootKey(HKEY_CLASSES_ROOT);
  ASSERT_TRUE(registry.OpenKey(".frp", false));
  EXPECT_EQ(registry.ReadString(""), "FolianFRPFile");
  // The leading "\" is needed because ".frp" is open and the path would otherwise be looked up
  // below it.
  ASSERT_TRUE(registry.OpenKey("\\folianfrpfile\\SHELL\\open\\Command", false));
  EXPECT_EQ(registry.ReadString(""), "\"" + exe + "\" %1");
  ASSERT_TRUE(registry.OpenKey("\\FolianFRPFile\\shell\\open", false));
  EXPECT_TRUE(registry.ValueExists(""));
  EXPECT_EQ(registry.ReadString(""), "");
}

TEST_F(RegistryTest, FailingWriteLeavesTheOldFile) {
  TRegIniFile ini("Software\\Veltrane\\Folian");
  ini.WriteString("Config", "GridX", "10");
  const std::string before = ReadFile(UserFile());

  {
    // 64 bytes beyond the present size leave room for the old content but not for the 4096
    // characters written next. The limit ends with the block, so the later writes succeed.
    FileSizeLimit limit(before.size() + 64);
    const std::string message = MessageOf([&] { ini.WriteString("Config", "Big", std::string(4096, 'x')); });
    EXPECT_NE(message.find("Failed to set data for 'Big'"), std::string::npos) << message;
  }
  EXPECT_EQ(ReadFile(UserFile()), before);
  std::size_t files = 0;
  // Only the settings file itself may remain in the folder.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Folder())) ++files;
  EXPECT_EQ(files, 1u) << "a temporary file was left behind";

  // The failed change is undone in memory too, and the store goes on working.
  EXPECT_EQ(ini.ReadString("Config", "Big", "none"), "none");
  // A fresh object is asked too, so the check does not rest on what the first one remembers.
  EXPECT_EQ(TRegIniFile("Software\\Veltrane\\Folian").ReadString("Config", "Big", "none"), "none");
  ini.WriteString("Config", "GridY", "20");
  EXPECT_EQ(TRegIniFile("Software\\Veltrane\\Folian").ReadString("Config", "GridY", ""), "20");
  // The value from before the failure survives both the undo and the next successful save.
  EXPECT_EQ(ini.ReadString("Config", "GridX", ""), "10");
}

TEST_F(RegistryTest, DamagedFileIsReportedAndKept) {
  WriteFile(UserFile(), "Folian settings 1\n[Config]\nQ what\n");
  const std::string message =
      MessageOf([] { TRegIniFile("Software").ReadString("Config", "X", ""); });
  EXPECT_NE(message.find("is damaged"), std::string::npos) << message;
  EXPECT_NE(message.find("line 3"), std::string::npos) << message;
  // Reading must not rewrite the file, or the user's remaining settings would be lost with the bad
  // line.
  EXPECT_EQ(ReadFile(UserFile()), "Folian settings 1\n[Config]\nQ what\n");
}

}  // namespace
