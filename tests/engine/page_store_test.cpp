/*
 * Checks the stream that holds a report's pages and the page list that lays them out as records in
 * it. The stream tests cover the move from memory to a temporary file and the reading of an
 * existing file. Most page list tests run once plain and once coded through a shared fixture,
 * which adds pages, finishes the header and keeps each page's original bytes for comparison.
 * Records are linked both ways by absolute offsets, and the layout test follows that chain from
 * the header to the end of the stream.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/output/page_coder.h"
#include "engine/output/page_store.h"
#include "engine/output/prepared_report_file.h"
#include "platform/graphics/metafile.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/temp_file.h"
#include "tests/engine/report_page_support.h"

namespace {

using folian::test::FileBytes;
using folian::test::MakePage;

// Byte i holds i * 7 modulo 256, so index 5 holds 35 and index 37 holds 3. Seven shares no factor
// with 256, so the values repeat only after 256 bytes and a read that is off by a few bytes shows
// up as a mismatch.
std::vector<Byte> Filler(std::size_t count) {
  std::vector<Byte> bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<Byte>(i * 7);
  return bytes;
}

// Used with the position at the end of the last write, and still expected to give the bytes from
// the very start.
std::vector<Byte> ReadAll(TQRStream& stream) {
  TMemoryStream copy;
  stream.SaveToStream(copy);
  return copy.Bytes();
}

// ---------------------------------------------------------------------------
// The page stream

TEST(PageStreamTest, StaysInMemoryUpToItsLimit) {
  TQRStream stream(TQRStream::kRunMemoryLimit);
  const std::vector<Byte> bytes = Filler(100000);
  stream.WriteBuffer(bytes.data(), 100000);
  EXPECT_TRUE(stream.InMemory());
  EXPECT_TRUE(stream.TempFileName().empty());
}

// The first write fills the limit exactly, which still fits in memory; the single byte after it
// makes 100001 and moves the content to a file.
TEST(PageStreamTest, SpillsPastItsLimitToAPrivateTemporaryFileThatGoesWithIt) {
  std::string spillFile;
  const std::vector<Byte> bytes = Filler(100001);
  {
    TQRStream stream(TQRStream::kRunMemoryLimit);
    stream.WriteBuffer(bytes.data(), 100000);
    stream.WriteBuffer(bytes.data() + 100000, 1);
    ASSERT_FALSE(stream.InMemory());
    spillFile = stream.TempFileName();
    EXPECT_EQ(ExtractFileName(spillFile).rfind("QRP", 0), 0u) << spillFile;
    EXPECT_EQ(ExtractFilePath(spillFile), IncludeTrailingPathDelimiter(TempDirectory()));
    struct stat info {};
    ASSERT_EQ(::stat(spillFile.c_str(), &info), 0);
    // The mask leaves the permission bits: 0600 lets the owner read and write and gives group and
    // others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The position stays at the end, and everything reads back from the file.
    EXPECT_EQ(stream.Position(), 100001);
    EXPECT_EQ(stream.Size(), 100001);
    // A write after the move has to land behind the earlier bytes, so the expected content is now
    // 100002 bytes long.
    const Byte more = 0xAB;
    stream.WriteBuffer(&more, 1);
    std::vector<Byte> expected = bytes;
    expected.push_back(more);
    EXPECT_EQ(ReadAll(stream), expected);
    stream.SetPosition(5);
    Byte fifth = 0;
    stream.ReadBuffer(&fifth, 1);
    EXPECT_EQ(fifth, bytes[5]);
  }
  // The name was copied out beforehand because the stream no longer exists here; its destructor
  // removed the file.
  EXPECT_FALSE(FileExists(spillFile));
}

TEST(PageStreamTest, ALoadedFileIsReadAndNeverDeleted) {
  folian::test::TempDir dir;
  const std::string name = (dir / "pages.qrp").string();
  const std::vector<Byte> bytes = Filler(25000);  // more than one copy piece
  {
    // The inner block closes the writer before the file is opened for reading.
    TFileStream file(name, fmCreate);
    file.WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
  }
  {
    auto stream = TQRStream::CreateFromFile(name);
    EXPECT_FALSE(stream->InMemory());
    // An empty temporary name goes with a file the stream does not own, which is why the file must
    // still exist once the stream is destroyed.
    EXPECT_TRUE(stream->TempFileName().empty());
    EXPECT_EQ(ReadAll(*stream), bytes);
  }
  EXPECT_TRUE(FileExists(name));
  EXPECT_THROW(TQRStream::CreateFromFile((dir / "missing.qrp").string()), EFOpenError);
}

// ---------------------------------------------------------------------------
// The page list and its file layout

Integer Int32At(const std::vector<Byte>& bytes, std::size_t at) {
  std::int32_t value;
  // Copied instead of cast, because a coded payload can have any length and the records after it
  // may start at an offset that is not a multiple of four.
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

// Half open: takes `from` up to but not including `to`. The caller must keep from <= to <=
// bytes.size().
std::vector<Byte> Range(const std::vector<Byte>& bytes, std::size_t from, std::size_t to) {
  return {bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to)};
}

// Codes one page with a coder of its own. The layout test expects every coded record to equal this
// result, so coding must start afresh for each page; state carried over from page 1 would change
// the bytes of page 2.
std::vector<Byte> Encode(const std::vector<Byte>& input) {
  TMemoryStream out;
  TQRCompress coder(out, true);
  for (Byte b : input) coder.Compress(b);
  coder.Finish();
  return out.Bytes();
}

class PageListTest : public ::testing::TestWithParam<bool> {
 protected:
  bool Coded() const { return GetParam(); }

  // A finished run of `count` pages, each showing its number; the even
  // pages are handed over as a run hands them, the odd ones copied.
  void StorePages(int count) {
    pages.SetCompression(Coded());
    pages.SetStream(std::make_unique<TQRStream>(TQRStream::kRunMemoryLimit));
    for (int n = 1; n <= count; ++n) {
      auto page = MakePage("Page " + std::to_string(n));
      // The bytes are kept before the page is handed over, since the moving overload leaves the
      // page empty.
      stored.push_back(page->Data());
      if (n % 2 == 0) {
        pages.AddPage(std::move(*page));
        EXPECT_TRUE(page->Empty());
      } else {
        pages.AddPage(*page);
      }
    }
    pages.WriteFileHeader();
  }

  TQRPageList pages;
  std::vector<std::vector<Byte>> stored;
};

TEST_P(PageListTest, HeaderAndRecordsFollowTheFileLayout) {
  const TDateTime before = Now();
  StorePages(5);
  const std::vector<Byte> bytes = ReadAll(*pages.Stream());

  EXPECT_EQ(Range(bytes, 0, 4), (std::vector<Byte>{3, 0, 212, 0}));
  EXPECT_EQ(Int32At(bytes, 8), 5);
  double written;
  std::memcpy(&written, bytes.data() + 12, 8);
  // TDateTime counts days, so 1.0 / 24 / 60 allows one minute between `before` and the moment the
  // header was written.
  EXPECT_NEAR(written, before, 1.0 / 24 / 60);
  EXPECT_EQ(bytes[21], Coded() ? 1 : 0);

  // A record holds its page number, the offset of the next record, the payload and, in its last
  // four bytes, its own start. The two leading fields take 8 bytes and the trailer 4, so the
  // payload lies from at + 8 up to next - 4.
  std::size_t at = TQRPageList::kHeaderSize;
  Integer lastStart = 0;
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    lastStart = static_cast<Integer>(at);
    EXPECT_EQ(Int32At(bytes, at), n);
    const auto next = static_cast<std::size_t>(Int32At(bytes, at + 4));
    EXPECT_EQ(Int32At(bytes, next - 4), static_cast<Integer>(at));
    const std::vector<Byte> payload = Range(bytes, at + 8, next - 4);
    if (Coded()) {
      // A coded payload opens with the page's length before coding; the coded bytes follow from
      // offset 4.
      EXPECT_EQ(Int32At(payload, 0), static_cast<Integer>(stored[n - 1].size()));
      EXPECT_EQ(Range(payload, 4, payload.size()), Encode(stored[n - 1]));
    } else {
      EXPECT_EQ(payload, stored[n - 1]);
    }
    at = next;
  }
  // The last record's next offset is the end of the stream, so the walk must stop exactly there.
  EXPECT_EQ(at, bytes.size());
  // The trailing offset is the last record's start.
  EXPECT_EQ(Int32At(bytes, bytes.size() - 4), lastStart);
}

TEST_P(PageListTest, OnePageRunPointsEverythingAtTheFirstRecord) {
  StorePages(1);
  const std::vector<Byte> bytes = ReadAll(*pages.Stream());
  EXPECT_EQ(Int32At(bytes, 8), 1);
  // The first record starts at 124, directly behind the header: its page number is there, its next
  // offset at 128, and the final four bytes point back to 124.
  EXPECT_EQ(Int32At(bytes, 124), 1);
  EXPECT_EQ(Int32At(bytes, 128), static_cast<Integer>(bytes.size()));
  EXPECT_EQ(Int32At(bytes, bytes.size() - 4), 124);
}

// Adding pages does not raise the count in the header: after three pages PageCount() gives 3 while
// the stream still says 1. WriteFileHeader brings the two together, so it has to follow the last
// AddPage.
TEST_P(PageListTest, TheHeaderCountsOneUntilTheRunIsFinished) {
  pages.SetCompression(Coded());
  pages.SetStream(std::make_unique<TQRStream>(TQRStream::kRunMemoryLimit));
  for (int n = 1; n <= 3; ++n) pages.AddPage(*MakePage("Page"));
  EXPECT_EQ(Int32At(ReadAll(*pages.Stream()), 8), 1);
  EXPECT_EQ(pages.PageCount(), 3);
  pages.WriteFileHeader();
  EXPECT_EQ(Int32At(ReadAll(*pages.Stream()), 8), 3);
}

TEST_P(PageListTest, PagesComeBackInAnyOrder) {
  StorePages(5);
  // Forward walk, first-page shortcut, last-page shortcut, backward walk,
  // the next page in order, the same page twice.
  for (int n : {3, 1, 5, 4, 2, 3, 4, 4, 1, 2, 5, 3}) {
    SCOPED_TRACE(n);
    TObjectPtr<TMetafile> page = pages.GetPage(n);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Data(), stored[n - 1]);
  }
  // Numbers outside 1 to 5 give null; they neither raise nor fall back to the nearest page.
  EXPECT_EQ(pages.GetPage(6), nullptr);
  EXPECT_EQ(pages.GetPage(0), nullptr);
  EXPECT_EQ(pages.GetPage(-1), nullptr);
}

TEST_P(PageListTest, SavedFileLoadsWithTheSamePages) {
  StorePages(5);
  folian::test::TempDir dir;
  const std::string name = (dir / "run.qrp").string();
  pages.SaveToFile(name);
  EXPECT_EQ(FileBytes(name), ReadAll(*pages.Stream()));

  TQRPageList loaded;
  loaded.LoadFromFile(name);
  EXPECT_EQ(loaded.PageCount(), 5);
  EXPECT_EQ(loaded.Compression(), Coded());
  for (int n : {2, 5, 1, 4, 3}) EXPECT_EQ(loaded.GetPage(n)->Data(), stored[n - 1]) << n;

  // Saving over the file it reads from keeps both intact.
  loaded.SaveToFile(name);
  EXPECT_EQ(loaded.GetPage(4)->Data(), stored[3]);
  TQRPageList again;
  again.LoadFromFile(name);
  EXPECT_EQ(again.GetPage(5)->Data(), stored[4]);
}

TEST_P(PageListTest, LargeRunSpillsAndFreeingDeletesTheSpillFile) {
  pages.SetCompression(Coded());
  pages.SetStream(std::make_unique<TQRStream>(TQRStream::kRunMemoryLimit));
  std::vector<Byte> first;
  // Stops after the page that takes the stream past its limit. The number of pages is left open
  // because it depends on their stored size.
  for (int n = 1; pages.Stream()->InMemory(); ++n) {
    auto page = MakePage(std::string(200, static_cast<char>('a' + n % 26)));
    if (n == 1) first = page->Data();
    pages.AddPage(*page);
  }
  const std::string spillFile = pages.Stream()->TempFileName();
  EXPECT_TRUE(FileExists(spillFile));
  // Page 1 was written while the stream was still in memory, so this reads it after its move to
  // the file.
  EXPECT_EQ(pages.GetPage(1)->Data(), first);
  pages.FreeStream();
  EXPECT_EQ(pages.PageCount(), 0);
  EXPECT_FALSE(FileExists(spillFile));
}

INSTANTIATE_TEST_SUITE_P(PlainAndCoded, PageListTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Coded" : "Plain"; });

// A plain TEST can share the suite name because the parameterized tests are registered as
// PlainAndCoded/PageListTest. The list here has no stream at all, which is what makes saving
// raise.
TEST(PageListTest, SavingWithoutPagesRaises) {
  TQRPageList pages;
  folian::test::TempDir dir;
  EXPECT_THROW(pages.SaveToFile((dir / "none.qrp").string()), EInvalidOperation);
}

// Both streams carry the same header and record fields, and the coded one an extra four-byte
// length, so the payload alone has to make up the difference.
TEST(PageListTest, CodedRecordsAreSmaller) {
  auto page = MakePage("A page of a report");
  std::vector<Int64> sizes;
  for (bool coded : {false, true}) {
    TQRPageList pages;
    pages.SetCompression(coded);
    pages.SetStream(std::make_unique<TQRStream>(TQRStream::kRunMemoryLimit));
    pages.AddPage(*page);
    sizes.push_back(pages.Stream()->Size());
  }
  EXPECT_LT(sizes[1], sizes[0]);
}

}  // namespace
