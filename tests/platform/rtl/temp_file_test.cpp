/*
 * Checks where temporary files are created, how they are named and protected, and when TTempFile
 * deletes them. Tests that create files declare a TempDir first, so it is destroyed last and
 * clears whatever remains. TMPDIR and the umask belong to the whole process, so both are put back
 * after use.
 */
#include "platform/rtl/temp_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "tests/support/test_environment.h"

namespace {

mode_t ModeOf(const std::string& name) {
  struct stat info {};
  EXPECT_EQ(::stat(name.c_str(), &info), 0) << name;
  // The mask drops the file type bits, leaving permissions that compare directly with 0600.
  return info.st_mode & 07777;
}

// Points TMPDIR at a folder for the test's lifetime.
class TmpDirOverride {
 public:
  explicit TmpDirOverride(const std::string& folder) {
    // The value is copied before setenv, which may invalidate the pointer from getenv. The
    // optional separates an unset variable from an empty one.
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TmpDirOverride() {
    if (old_) setenv("TMPDIR", old_->c_str(), 1);
    else unsetenv("TMPDIR");
  }

 private:
  std::optional<std::string> old_;
};

TEST(TempFile, HonoursTmpdirAndThePrefixWithMode0600) {
  folian::test::TempDir dir;
  TmpDirOverride tmp(dir.path().string());
  mode_t oldMask = ::umask(0);  // even a permissive umask gives 0600
  std::string name = CreateTempFile("QRP");
  ::umask(oldMask);
  EXPECT_EQ(TempDirectory(), dir.path().string());
  EXPECT_EQ(ExtractFilePath(name), dir.path().string() + "/");
  EXPECT_EQ(ExtractFileName(name).substr(0, 3), "QRP");
  // Three characters of prefix and six more make nine.
  EXPECT_EQ(ExtractFileName(name).size(), 9u);
  EXPECT_EQ(ModeOf(name), 0600u);
  EXPECT_EQ(FileSize(name), 0);
  // The first file still exists, so the same prefix must lead to another name.
  EXPECT_NE(CreateTempFile("QRP"), name);
  EXPECT_TRUE(DeleteFile(name));
}

TEST(TempFile, FallsBackToTmpWhenTmpdirIsNoFolder) {
  TmpDirOverride tmp("/nonexistent-folder-for-test");
  EXPECT_EQ(TempDirectory(), "/tmp");
}

TEST(TempFile, OwnerRemovesTheFileUnlessKept) {
  folian::test::TempDir dir;
  std::string removed, kept;
  {
    TTempFile file("FOL", ".tmp", dir.path().string());
    removed = file.FileName();
    EXPECT_TRUE(FileExists(removed));
    EXPECT_EQ(ExtractFileExt(removed), ".tmp");
    EXPECT_EQ(ExtractFileName(removed).substr(0, 3), "FOL");
    EXPECT_EQ(ModeOf(removed), 0600u);
    // Both owners end at the same brace, so the call to Keep decides which file survives.
    TTempFile keep("FOL", "", dir.path().string());
    kept = keep.FileName();
    keep.Keep();
  }
  EXPECT_FALSE(FileExists(removed));
  EXPECT_TRUE(FileExists(kept));
}

TEST(TempFile, MovingHandsOverOwnership) {
  folian::test::TempDir dir;
  std::string name;
  {
    TTempFile outer("FOL", "", dir.path().string());
    {
      TTempFile inner("FOL", "", dir.path().string());
      name = inner.FileName();
      // inner is destroyed at the next brace and must no longer delete the file, which now lives
      // as long as outer.
      outer = std::move(inner);
    }
    EXPECT_TRUE(FileExists(name));
    EXPECT_EQ(outer.FileName(), name);
  }
  EXPECT_FALSE(FileExists(name));
}

TEST(TempFile, MissingFolderRaises) {
  EXPECT_THROW(TTempFile("FOL", "", "/nonexistent-folder-for-test"), EFCreateError);
}

}  // namespace
