/*
 * Pins down the file name functions, first those that only work on text and then those that ask
 * the file system. The text functions accept both the slash and the backslash as separators, and
 * the names given to them need not exist. The later tests create real files in a temporary folder
 * and check that a missing file is reported by a return value, not by an exception. The last test
 * covers the program's own path and the parameter list that InitParams sets for the whole process.
 */
#include "platform/rtl/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/test_environment.h"

namespace {

// One name with the four parts expected from it: ext includes its dot, path keeps the final
// separator, and dir drops it except where it marks a root.
struct NameCase {
  const char* name;
  const char* ext;
  const char* file;
  const char* path;
  const char* dir;
};

TEST(Files, NamePartsWithBothSeparators) {
  // A dot counts only after the last separator, so "/home/u/a.b/report" has no extension, while
  // ".bashrc" is all extension. "C:\file" keeps its backslash in dir, because "C:" alone means the
  // current folder of that drive.
  NameCase cases[] = {
      {"C:\\Reports\\sales.qr2", ".qr2", "sales.qr2", "C:\\Reports\\", "C:\\Reports"},
      {"/home/u/a.b/report", "", "report", "/home/u/a.b/", "/home/u/a.b"},
      {"dir.d\\file", "", "file", "dir.d\\", "dir.d"},
      {"mixed\\dir/file.tar.gz", ".gz", "file.tar.gz", "mixed\\dir/", "mixed\\dir"},
      {"/file.txt", ".txt", "file.txt", "/", "/"},
      {"C:\\file", "", "file", "C:\\", "C:\\"},
      {"C:file.x", ".x", "file.x", "C:", "C:"},
      {".bashrc", ".bashrc", ".bashrc", "", ""},
      {"plain", "", "plain", "", ""},
      {"folder/", "", "", "folder/", "folder"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(ExtractFileExt(c.name), c.ext) << c.name;
    EXPECT_EQ(ExtractFileName(c.name), c.file) << c.name;
    EXPECT_EQ(ExtractFilePath(c.name), c.path) << c.name;
    EXPECT_EQ(ExtractFileDir(c.name), c.dir) << c.name;
  }
}

TEST(Files, ChangeFileExtAndTrailingDelimiters) {
  EXPECT_EQ(ChangeFileExt("a/b.txt", ".qr2"), "a/b.qr2");
  // The only dot belongs to the folder, so the new extension is appended instead of replacing
  // "d\b".
  EXPECT_EQ(ChangeFileExt("a.d\\b", ".x"), "a.d\\b.x");
  EXPECT_EQ(ChangeFileExt("b.txt", ""), "b");
  EXPECT_EQ(ChangeFileExt("b.tar.gz", ".zip"), "b.tar.zip");
  EXPECT_EQ(IncludeTrailingPathDelimiter("a"), "a/");
  // Either separator already counts as trailing; a slash is added only when both are absent.
  EXPECT_EQ(IncludeTrailingPathDelimiter("a\\"), "a\\");
  EXPECT_EQ(IncludeTrailingPathDelimiter("a/"), "a/");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("a/"), "a");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("a\\"), "a");
  // The root stays whole, since removing its slash would leave an empty name.
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
}

TEST(Files, ExpandFileName) {
  EXPECT_EQ(ExpandFileName("/a/./b/../c"), "/a/c");
  EXPECT_EQ(ExpandFileName("\\tmp\\x"), "/tmp/x");
  // Going up from the root stays at the root.
  EXPECT_EQ(ExpandFileName("/.."), "/");
  // Doubled separators shrink to one, but a trailing one is kept.
  EXPECT_EQ(ExpandFileName("/a//b/"), "/a/b/");
  EXPECT_EQ(ExpandFileName("x/y"), IncludeTrailingPathDelimiter(GetCurrentDir()) + "x/y");
  EXPECT_EQ(ExpandFileName("x\\..\\y"), IncludeTrailingPathDelimiter(GetCurrentDir()) + "y");
}

TEST(Files, SameFileNameComparesWhatTheFileSystemSees) {
  folian::test::TempDir dir;
  const std::string file = (dir / "Report.ftx").string();
  std::ofstream(file) << "x";
  std::filesystem::create_symlink(file, dir / "link.ftx");
  // The folder "sub" does not exist, so "sub/.." has to be resolved in the text; asking the system
  // for this path would fail.
  EXPECT_TRUE(SameFileName(file, (dir / "sub/../Report.ftx").string()));
  EXPECT_TRUE(SameFileName(file, (dir / "link.ftx").string()));
  // This file system tells case apart: another name is another file.
  EXPECT_FALSE(SameFileName(file, (dir / "report.ftx").string()));
  // Files that do not exist yet compare by their expanded names.
  EXPECT_TRUE(SameFileName((dir / "new.ftx").string(), (dir / "./new.ftx").string()));
  EXPECT_FALSE(SameFileName((dir / "new.ftx").string(), (dir / "NEW.ftx").string()));
  // Two empty names are equal as text but name no file, so they are not the same file.
  EXPECT_FALSE(SameFileName("", ""));
}

TEST(Files, QueriesAndChanges) {
  folian::test::TempDir dir;
  std::string file = (dir / "a.txt").string();
  std::string moved = (dir / "b.txt").string();
  EXPECT_FALSE(FileExists(file));
  EXPECT_FALSE(FileAge(file).has_value());
  // -1 tells a missing file from an empty one, whose size is 0.
  EXPECT_EQ(FileSize(file), -1);
  std::ofstream(file) << "hello";
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(DirectoryExists(file));
  EXPECT_TRUE(DirectoryExists(dir.path().string()));
  EXPECT_FALSE(FileExists(dir.path().string()));
  EXPECT_EQ(FileSize(file), 5);
  ASSERT_TRUE(FileAge(file).has_value());
  EXPECT_GT(*FileAge(file), 40000.0);  // some time after 2009
  EXPECT_TRUE(RenameFile(file, moved));
  EXPECT_FALSE(FileExists(file));
  EXPECT_TRUE(DeleteFile(moved));
  // The file is already gone, which gives false and no exception.
  EXPECT_FALSE(DeleteFile(moved));
  EXPECT_FALSE(RenameFile(file, moved));
}

TEST(Files, ProgramPathAndParameters) {
  std::string exe = ExeName();
  // This is the name of the test program itself, so renaming its build target breaks the check.
  EXPECT_EQ(ExtractFileName(exe), "folian_tests_rtl");
  EXPECT_TRUE(FileExists(exe));
  EXPECT_EQ(ExePath(), ExtractFilePath(exe));
  EXPECT_EQ(ExePath().back(), '/');
  const char* argv[] = {"prog", "-a", "report.qr2"};
  InitParams(3, argv);
  // The count leaves out the program name: three entries in argv make two parameters.
  EXPECT_EQ(ParamCount(), 2);
  // Parameter 0 is the real path of the executable, not the "prog" passed in argv.
  EXPECT_EQ(ParamStr(0), exe);
  EXPECT_EQ(ParamStr(1), "-a");
  EXPECT_EQ(ParamStr(2), "report.qr2");
  EXPECT_EQ(ParamStr(3), "");
  EXPECT_EQ(ParamStr(-1), "");
  // An empty list with a null pointer is accepted and clears the parameters, so later tests do not
  // see these.
  InitParams(0, nullptr);
  EXPECT_EQ(ParamCount(), 0);
}

}  // namespace
