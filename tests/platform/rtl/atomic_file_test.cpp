/*
 * Checks that a save through WriteFileAtomically, TAtomicFileStream or TMemoryStream::SaveToFile
 * either replaces the target as a whole or leaves it as it was. The tests work in the fixture's
 * temporary folder, and most put old contents there first, then save or provoke a failure.
 * Afterwards they compare the target's bytes and often the folder listing, where a forgotten
 * temporary file would show up as a second name. Failures to create a file are expected as
 * EFCreateError, those while writing or renaming as EWriteError.
 */
#include "platform/rtl/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rtl/exceptions.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_environment.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // The directory iterator gives names in no fixed order, so they are sorted to compare with a
  // literal list.
  std::sort(names.begin(), names.end());
  return names;
}

class AtomicFileTest : public ::testing::Test {
 protected:
  folian::test::TempDir dir;
  // Built from dir, so it must stay declared after it: members are initialised in declaration
  // order.
  fs::path target = dir / "report.qr2";
  void WriteOld() { std::ofstream(target, std::ios::binary) << "old contents"; }
};

TEST_F(AtomicFileTest, CreatesANewFileAndLeavesNothingElse) {
  // The explicit length 8 keeps the zero byte and what follows; without it the string would end
  // after "new".
  WriteFileAtomically(target.string(), std::string("new\0data", 8));
  EXPECT_EQ(Contents(target), std::string("new\0data", 8));
  EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"report.qr2"}));
}

TEST_F(AtomicFileTest, ANewFileGetsTheUsualPermissions) {
  // A mask of 027 turns the usual 0666 into 0640, the mode expected below. The mask belongs to the
  // whole process, so it is put back before anything is checked.
  mode_t old = ::umask(027);
  WriteFileAtomically(target.string(), "saved");
  ::umask(old);
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(AtomicFileTest, ReplacingKeepsTheOldPermissions) {
  WriteOld();
  // Mode 0644 is set explicitly, so the expectation does not depend on the mask under which
  // WriteOld made the file.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  WriteFileAtomically(target.string(), "replaced");
  EXPECT_EQ(Contents(target), "replaced");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(AtomicFileTest, StreamCommitsOnlyWhenAsked) {
  WriteOld();
  {
    TAtomicFileStream stream(target.string());
    stream.WriteString("part one, ");
    stream.WriteString("part two");
    EXPECT_EQ(Contents(target), "old contents");  // untouched until Commit
    EXPECT_EQ(stream.TargetName(), target.string());
    stream.Commit();
    // A committed stream is finished: it takes neither more text nor a second Commit.
    EXPECT_THROW(stream.WriteString("late"), EWriteError);
    EXPECT_THROW(stream.Commit(), EWriteError);
  }
  EXPECT_EQ(Contents(target), "part one, part two");
  EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"report.qr2"}));
}

TEST_F(AtomicFileTest, AWriteThatThrowsMidwayLeavesTheOldFile) {
  WriteOld();
  try {
    TAtomicFileStream stream(target.string());
    stream.WriteString("half of the new");
    // Unwinding destroys the stream without a Commit, so its destructor has to drop the temporary
    // file and leave the target alone.
    throw EWriteError("disk trouble");
  } catch (const EWriteError&) {
  }
  EXPECT_EQ(Contents(target), "old contents");
  EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"report.qr2"}));
}

// What the user reads after a failed save: the file they saved, never the
// temporary one, and why the system refused.
TEST_F(AtomicFileTest, AFailedWriteNamesTheFileAndTheSystemsReason) {
  WriteOld();
  std::string message;
  try {
    // 4096 bytes cannot fit under a limit of 64, so the write fails partway. The guard lives only
    // inside the try block, which keeps the limit away from the checks and the second half of the
    // test.
    folian::test::FileSizeLimit full(64);
    WriteFileAtomically(target.string(), std::string(4096, 'x'));
  } catch (const EWriteError& e) {
    message = e.Message();
  }
  EXPECT_EQ(message, "Cannot write " + target.string() + ". File too large");
  EXPECT_EQ(Contents(target), "old contents");
  EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"report.qr2"}));

  // Linux lets /dev/full be opened but refuses each write for lack of space, which shows that a
  // plain TFileStream words its error the same way.
  TFileStream device("/dev/full", fmOpenWrite);
  try {
    device.WriteString("x");
    // Replaces the text left from the first half, so a write that wrongly succeeds is reported as
    // such.
    message = "(no exception)";
  } catch (const EWriteError& e) {
    message = e.Message();
  }
  EXPECT_EQ(message, "Cannot write /dev/full. No space left on device");
}

TEST_F(AtomicFileTest, AReadOnlyFolderLeavesTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  WriteOld();
  // Without write permission on the folder no temporary file can be made in it, even though the
  // target itself is still writable.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_THROW(WriteFileAtomically(target.string(), "new"), EFCreateError);
  // Permissions come back before the checks, as the folder could not be emptied at the end without
  // them.
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_EQ(Contents(target), "old contents");
  EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"report.qr2"}));
}

TEST_F(AtomicFileTest, AFolderThatIsNoFolderRaises) {
  WriteOld();
  fs::path inside = target / "child.qr2";  // report.qr2 is a file
  EXPECT_THROW(WriteFileAtomically(inside.string(), "new"), EFCreateError);
  EXPECT_THROW(WriteFileAtomically((dir / "missing" / "x").string(), "new"), EFCreateError);
  EXPECT_EQ(Contents(target), "old contents");
  EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"report.qr2"}));
}

TEST_F(AtomicFileTest, AFailedRenameRemovesTheTemporaryFile) {
  fs::create_directory(dir / "taken");
  std::ofstream(dir / "taken" / "inside") << "x";  // a non-empty folder cannot be replaced
  // The temporary file is already written when the rename fails, hence EWriteError and not
  // EFCreateError, and hence something to clean up.
  EXPECT_THROW(WriteFileAtomically((dir / "taken").string(), "new"), EWriteError);
  EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"taken"}));
  EXPECT_TRUE(fs::is_directory(dir / "taken"));
}

TEST_F(AtomicFileTest, ALinkIsFollowed) {
  WriteOld();
  fs::path link = dir / "link.qr2";
  fs::create_symlink(target, link);
  WriteFileAtomically(link.string(), "through the link");
  // A rename onto the link's own name would turn the link into a regular file and leave the target
  // with its old bytes.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Contents(target), "through the link");
}

TEST_F(AtomicFileTest, MemoryStreamSavesAtomically) {
  WriteOld();
  TMemoryStream stream;
  stream.WriteString("memory");
  stream.SaveToFile(target.string());
  EXPECT_EQ(Contents(target), "memory");
  EXPECT_THROW(stream.SaveToFile((dir / "missing" / "x").string()), EFCreateError);
}

}  // namespace
