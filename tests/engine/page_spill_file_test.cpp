/*
 * Checks a file stream whose appended bytes may reach the disk after the call has returned. Each
 * test keeps the expected contents in memory, applies the same writes, patches or cuts to both,
 * and reads the file back through the stream. What must hold is that reads, patches and shrinking
 * act as if every earlier append were complete. A failure on the disk must surface from a later
 * operation.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/output/page_spill_file.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"
#include "tests/support/test_environment.h"

namespace {

std::vector<Byte> Pattern(std::size_t count, int seed) {
  std::vector<Byte> bytes(count);
  // The cast keeps the low 8 bits, so the pattern repeats every 256 bytes; the seed shifts it, so
  // pages with neighbouring seeds differ at every offset.
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<Byte>(i * 13 + seed);
  return bytes;
}

// Moves the stream's position to the end of the range it reads, so a test that appends afterwards
// must set the position first.
std::vector<Byte> ReadBack(TStream& stream, Int64 from, Int64 count) {
  std::vector<Byte> bytes(static_cast<std::size_t>(count));
  stream.SetPosition(from);
  stream.ReadBuffer(bytes.data(), count);
  return bytes;
}

class PageSpillFileTest : public ::testing::Test {
 protected:
  // The flags choose the access of the handle: with O_RDONLY the file is still created, but the
  // system refuses each write to it.
  std::unique_ptr<TQRSpillFile> Open(int flags = O_RDWR) {
    const int handle = ::open(name_.c_str(), flags | O_CREAT | O_CLOEXEC, 0600);
    if (handle < 0) throw EFCreateError("Cannot create " + name_);
    return std::make_unique<TQRSpillFile>(name_, handle);
  }

  folian::test::TempDir dir_;
  // Must stay below dir_: members are initialised in order of declaration, and this path is built
  // from the directory.
  std::string name_ = (dir_ / "QRP1").string();
};

// A run appends far more than one piece, reads a page back while later
// pages still wait for the disk, and patches bytes already handed over.
TEST_F(PageSpillFileTest, ReadsAndWritesSeeEverythingAppendedBefore) {
  auto file = Open();
  std::vector<Byte> expected;
  for (int page = 0; page < 40; ++page) {
    const std::vector<Byte> bytes = Pattern(70000 + page, page);
    file->WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
    expected.insert(expected.end(), bytes.begin(), bytes.end());
  }
  EXPECT_EQ(file->Size(), static_cast<Int64>(expected.size()));
  EXPECT_EQ(file->Position(), file->Size());

  // The most recent 5000 bytes are the ones most likely to be still waiting when the read asks for
  // them.
  const Int64 last = static_cast<Int64>(expected.size()) - 5000;
  EXPECT_EQ(ReadBack(*file, last, 5000), std::vector<Byte>(expected.begin() + last, expected.end()));

  const Byte patch[] = {1, 2, 3, 4};
  file->SetPosition(100);
  file->WriteBuffer(patch, 4);
  std::copy(patch, patch + 4, expected.begin() + 100);
  // Writing goes on at the current position, which the patch left at 104; without this step the
  // tail would overwrite the first page.
  file->SetPosition(file->Size());
  const std::vector<Byte> tail = Pattern(300, 99);
  file->WriteBuffer(tail.data(), 300);
  expected.insert(expected.end(), tail.begin(), tail.end());

  EXPECT_EQ(ReadBack(*file, 0, static_cast<Int64>(expected.size())), expected);
}

// A run's records: a few bytes copied around each page, the page's bytes
// taken over as they are. A page handed over away from the end is written
// in place.
TEST_F(PageSpillFileTest, PagesTakenOverKeepTheirPlaceAmongTheBytesCopied) {
  auto file = Open();
  std::vector<Byte> expected;
  auto write = [&](const std::vector<Byte>& bytes) {
    file->WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
    expected.insert(expected.end(), bytes.begin(), bytes.end());
  };
  auto append = [&](std::vector<Byte> bytes) {
    // Copied before the move, since the vector's contents cannot be relied on once handed over.
    expected.insert(expected.end(), bytes.begin(), bytes.end());
    file->Append(std::move(bytes));
  };
  for (int page = 0; page < 40; ++page) {
    write(Pattern(8, page));
    // Every fifth page has 100 bytes, the others 60000 or more, so small and large pages alternate
    // with the copied bytes and any change of order would show.
    append(Pattern(page % 5 == 0 ? 100 : 60000 + page, page + 1));
    write(Pattern(4, page + 2));
  }
  EXPECT_EQ(file->Size(), static_cast<Int64>(expected.size()));
  EXPECT_EQ(file->Position(), file->Size());

  // Position 10 lies inside the first page, which begins after 8 copied bytes. The 5000 bytes
  // cross several records and end at 5010, and the file must not grow.
  file->SetPosition(10);
  std::vector<Byte> inPlace = Pattern(5000, 7);
  std::copy(inPlace.begin(), inPlace.end(), expected.begin() + 10);
  file->Append(std::move(inPlace));
  EXPECT_EQ(file->Position(), 5010);
  EXPECT_EQ(ReadBack(*file, 0, static_cast<Int64>(expected.size())), expected);
}

TEST_F(PageSpillFileTest, ShrinkingCutsTheBytesStillWaitingToo) {
  auto file = Open();
  const std::vector<Byte> bytes = Pattern(3 << 20, 1);
  file->WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
  // Cuts 3 MiB to 1000 bytes and moves the position back to the new end, so the next byte lands at
  // offset 1000. A waiting piece written after the cut would bring old bytes back.
  file->SetSize(1000);
  EXPECT_EQ(file->Size(), 1000);
  EXPECT_EQ(file->Position(), 1000);
  const Byte more = 0x5A;
  file->WriteBuffer(&more, 1);
  std::vector<Byte> expected(bytes.begin(), bytes.begin() + 1000);
  expected.push_back(more);
  EXPECT_EQ(ReadBack(*file, 0, 1001), expected);
  // Destroying the stream also deletes its file.
  file.reset();
  EXPECT_FALSE(FileExists(name_));
}

// The disk refuses the bytes after the append already returned: the next
// operation, and every one after it, says so.
TEST_F(PageSpillFileTest, AWriteThatFailsLaterRaisesFromTheNextOperation) {
  auto file = Open(O_RDONLY);
  const std::vector<Byte> bytes = Pattern(2 << 20, 2);
  // The error may surface in the large write itself or in the read after it, so both stand inside
  // the expectation.
  EXPECT_THROW(
      {
        file->WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
        ReadBack(*file, 0, 10);
      },
      EWriteError);
  // The failure is kept, not cleared by being raised once: even a single byte is refused
  // afterwards.
  const Byte one = 1;
  EXPECT_THROW(file->WriteBuffer(&one, 1), EWriteError);
}

}  // namespace
