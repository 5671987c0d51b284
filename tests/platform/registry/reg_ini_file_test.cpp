/*
 * Checks TRegIniFile, which keeps sections as subkeys below one key, with a backslash leading to
 * deeper sections. The tests write through one object and read back through the same one, a later
 * one or a plain TRegistry, which work on the same store. Some look into the settings file as
 * well, or edit it. Where a test needs the file to be read again, the objects using the store must
 * be gone first, hence the inner blocks and temporaries.
 */
#include "platform/registry/reg_ini_file.h"

#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"
#include "tests/platform/registry/settings_store_fixture.h"

namespace {

const std::string kKey = "Software\\Veltrane\\Folian";

using RegIniFileTest = SettingsStoreTest;

TEST_F(RegIniFileTest, ReadsBackAfterARestartOfTheStore) {
  {
    // The block ends this object's life, so the reads below start from the file.
    TRegIniFile ini(kKey);
    ini.WriteString("Config", "DefCharSet", "SYMBOL_CHARSET");
    ini.WriteInteger("Config", "GridX", 12);
    ini.WriteBool("Config\\SpeedBar", "ShowHint", false);
    ini.WriteString("Config\\ReportFiles", "File1", "/home/u/report one.frp");
  }
  ASSERT_TRUE(std::filesystem::exists(UserFile()));
  TRegIniFile ini(kKey);
  EXPECT_EQ(ini.ReadString("Config", "DefCharSet", ""), "SYMBOL_CHARSET");
  // The default differs from the stored 12, so a lost value cannot pass unnoticed. The ReadBool
  // below does the same with true against a stored false.
  EXPECT_EQ(ini.ReadInteger("Config", "GridX", 10), 12);
  EXPECT_FALSE(ini.ReadBool("Config\\SpeedBar", "ShowHint", true));
  EXPECT_EQ(ini.ReadString("Config\\ReportFiles", "File1", ""), "/home/u/report one.frp");
}

// With no user left the store is read from the file again, so changes made
// by another program in the meantime are seen.
TEST_F(RegIniFileTest, RestartReadsTheFile) {
  // The temporary is gone at the end of the statement, which leaves the store without a user while
  // the file is edited.
  TRegIniFile(kKey).WriteString("Config", "GridOn", "false");
  std::string text = ReadFile(UserFile());
  const auto at = text.find("GridOn=false");
  ASSERT_NE(at, std::string::npos) << text;
  // 12 is the length of "GridOn=false".
  text.replace(at, 12, "GridOn=true");
  WriteFile(UserFile(), text);
  EXPECT_EQ(TRegIniFile(kKey).ReadString("Config", "GridOn", ""), "true");
}

TEST_F(RegIniFileTest, MissingKeySectionOrValueGivesTheDefault) {
  TRegIniFile ini(kKey);
  EXPECT_EQ(ini.ReadString("Config", "DefCharSet", "DEFAULT_CHARSET"), "DEFAULT_CHARSET");
  EXPECT_EQ(ini.ReadInteger("Config\\SpeedBar", "Width", 124), 124);
  EXPECT_TRUE(ini.ReadBool("Config\\VCLBar", "ShowHint", true));
  // Now the section exists but GridX does not, which must give the default just as a missing
  // section does.
  ini.WriteString("Config", "Other", "x");
  EXPECT_EQ(ini.ReadInteger("Config", "GridX", 10), 10);
}

TEST_F(RegIniFileTest, IntegersAndBooleansAreStoredAsText) {
  TRegIniFile ini(kKey);
  ini.WriteInteger("Config", "GridY", -7);
  ini.WriteBool("Config", "On", true);
  ini.WriteBool("Config", "Off", false);
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(kKey + "\\Config", false));
  EXPECT_EQ(registry.GetDataType("GridY"), rdString);
  EXPECT_EQ(registry.ReadString("GridY"), "-7");
  EXPECT_EQ(registry.ReadString("On"), "1");
  EXPECT_EQ(registry.ReadString("Off"), "0");
}

TEST_F(RegIniFileTest, ReadsIntegersAndBooleansLeniently) {
  // The whole text must be a number: "$1F" is 1 × 16 + 15 = 31, but "12abc" gives the default 99
  // and not 12. A boolean is taken from that number, so "0" is false, while "true" is no number
  // and falls back to the default.
  const struct {
    const char* stored;
    Integer integer;  // read with default 99
    bool boolean;     // read with default true
  } cases[] = {
      {"42", 42, true},  {"$1F", 31, true}, {"0x10", 16, true}, {"0", 0, false},
      {"2", 2, true},    {"-1", -1, true},  {"abc", 99, true},  {"", 99, true},
      {"true", 99, true}, {"12abc", 99, true},
  };
  TRegIniFile ini(kKey);
  for (const auto& c : cases) {
    ini.WriteString("Values", "V", c.stored);
    EXPECT_EQ(ini.ReadInteger("Values", "V", 99), c.integer) << c.stored;
    EXPECT_EQ(ini.ReadBool("Values", "V", true), c.boolean) << c.stored;
  }
}

TEST_F(RegIniFileTest, IntegerValuesWrittenByTheRegistryReadAsIntegers) {
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(kKey + "\\Config", true));
  registry.WriteInteger("Count", 5);
  TRegIniFile ini(kKey);
  EXPECT_EQ(ini.ReadInteger("Config", "Count", 0), 5);
  EXPECT_TRUE(ini.ReadBool("Config", "Count", false));
  // Reading is lenient in one direction only: an integer value serves ReadInteger and ReadBool,
  // but ReadString refuses it.
  try {
    ini.ReadString("Config", "Count", "");
    FAIL();
  } catch (const ERegistryException& e) {
    EXPECT_STREQ(e.what(), "Invalid data type for 'Count'");
  }
}

TEST_F(RegIniFileTest, NamesIgnoreCaseAndKeepTheirSpelling) {
  TRegIniFile ini(kKey);
  ini.WriteString("Config", "GridX", "10");
  // Finds the key and value created above and replaces only the data, so the file keeps the first
  // spelling with the new text, "S GridX=20".
  ini.WriteString("CONFIG", "GRIDX", "20");
  ini.WriteString("Über", "Wert", "a");
  EXPECT_EQ(TRegIniFile("software\\VELTRANE\\folian").ReadString("config", "gridx", ""), "20");
  EXPECT_EQ(ini.ReadString("üBER", "WERT", ""), "a");
  const std::string text = ReadFile(UserFile());
  EXPECT_NE(text.find("Software/Veltrane/Folian/Config]"), std::string::npos) << text;
  EXPECT_NE(text.find("S GridX=20"), std::string::npos) << text;
  EXPECT_EQ(text.find("CONFIG"), std::string::npos) << text;
}

TEST_F(RegIniFileTest, EraseSectionRemovesTheSubkeyWithItsValues) {
  TRegIniFile ini(kKey);
  ini.WriteString("Config", "GridX", "10");
  ini.WriteString("Config\\SpeedBar", "Button1", "sbNew,0,4");
  ini.WriteString("Config\\SpeedBar\\Deeper", "X", "1");
  // Shares its beginning with the erased section, so matching by prefix instead of by whole key
  // name would lose it.
  ini.WriteString("Config\\SpeedBarOther", "Y", "2");

  ini.EraseSection("config\\SPEEDBAR");
  EXPECT_EQ(ini.ReadString("Config\\SpeedBar", "Button1", "gone"), "gone");
  EXPECT_EQ(ini.ReadString("Config\\SpeedBar\\Deeper", "X", "gone"), "gone");
  EXPECT_EQ(ini.ReadString("Config\\SpeedBarOther", "Y", ""), "2");
  EXPECT_EQ(ini.ReadString("Config", "GridX", ""), "10");
  TRegistry registry;
  EXPECT_FALSE(registry.KeyExists(kKey + "\\Config\\SpeedBar"));
  // The file is checked while both objects are still alive, so the erase must have been written
  // out already.
  EXPECT_EQ(ReadFile(UserFile()).find("Button1"), std::string::npos);

  ini.EraseSection("");  // never the whole key
  EXPECT_EQ(ini.ReadString("Config", "GridX", ""), "10");
  ini.EraseSection("NoSuchSection");
}

TEST_F(RegIniFileTest, ValuesKeepAnyTextExactly) {
  // Texts that the line-based file could mistake for its own syntax. The one with a zero byte gets
  // its length, 3 + 1 + 4 = 8, because a plain literal would end at the zero.
  const std::string texts[] = {
      "sbNew,0,4",
      "C:\\Reports\\new\\",
      "line one\r\nline two\nline three\r",
      "a=b==c",
      "[Config]",
      "\\n is not a line break",
      "tab\there",
      std::string("nul\0byte", 8),
      "Gr\xc3\xb6\xc3\x9f" "e \xc2\xbe",
      " blanks around ",
      "",
  };
  {
    TRegIniFile ini(kKey);
    for (std::size_t i = 0; i < std::size(texts); ++i)
      ini.WriteString("Odd=[Section]/x", "Value" + std::to_string(i) + "=[x]", texts[i]);
  }
  TRegIniFile ini(kKey);
  // The default "missing" tells a stored empty text from a lost value.
  for (std::size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(ini.ReadString("Odd=[Section]/x", "Value" + std::to_string(i) + "=[x]", "missing"), texts[i]) << i;
}

TEST_F(RegIniFileTest, ObjectsShareTheirWrites) {
  TRegIniFile first(kKey);
  TRegIniFile second(kKey);
  TRegistry registry;
  first.WriteString("Config", "DefCharSet", "ANSI_CHARSET");
  EXPECT_EQ(second.ReadString("Config", "DefCharSet", ""), "ANSI_CHARSET");
  // The leading backslash starts at the root key.
  ASSERT_TRUE(registry.OpenKey("\\" + kKey + "\\Config", false));
  registry.WriteString("GridX", "30");
  EXPECT_EQ(first.ReadInteger("Config", "GridX", 10), 30);
  // The other object must not hold on to the section erased here.
  second.EraseSection("Config");
  EXPECT_EQ(first.ReadString("Config", "DefCharSet", "none"), "none");
}

}  // namespace
