/*
 * Damages prepared report files in one place at a time and checks that the page list answers with
 * its own error type. Each row of a table takes a freshly built, valid three-page file, changes
 * some bytes and tells whether the load or the reading of one page must fail. Damage to the header
 * or the trailing offset is expected at load, damage inside a record when that page is asked for.
 * Two further tests cover a file without pages and a failed load into a list that already has
 * some.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/output/prepared_report_file.h"
#include "platform/graphics/metafile.h"
#include "tests/engine/report_page_support.h"
#include "tests/support/param_names.h"

namespace {

using folian::test::MakePage;

using Bytes = std::vector<Byte>;

// A finished three-page run as file bytes, with its record starts.
struct ValidFile {
  Bytes bytes;
  // Indexed from zero while pages count from one: starts[0] is page 1, directly behind the header.
  std::vector<std::size_t> starts;
};

ValidFile MakeFile(bool coded) {
  TQRPageList pages;
  pages.SetCompression(coded);
  pages.SetStream(std::make_unique<TQRStream>(TQRStream::kRunMemoryLimit));
  for (int n = 1; n <= 3; ++n) pages.AddPage(*MakePage("Page " + std::to_string(n)));
  pages.WriteFileHeader();
  TMemoryStream copy;
  pages.Stream()->SaveToStream(copy);
  ValidFile file{copy.Bytes(), {}};
  // Follows each record's next offset, stored four bytes into the record. The last one equals the
  // file size, which ends the loop, so the file must be intact here and is damaged afterwards.
  for (std::size_t at = TQRPageList::kHeaderSize; at < file.bytes.size();) {
    file.starts.push_back(at);
    std::int32_t next;
    std::memcpy(&next, file.bytes.data() + at + 4, 4);
    at = static_cast<std::size_t>(next);
  }
  return file;
}

// Overwrites four bytes in place without growing the vector, so at + 4 must not exceed its size.
void PutInt32(Bytes& bytes, std::size_t at, std::int32_t value) { std::memcpy(bytes.data() + at, &value, 4); }
std::int32_t Int32At(const Bytes& bytes, std::size_t at) {
  std::int32_t value;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}
// Takes a page number from one and gives the offset just past its record, trailer included. The
// payload therefore ends four bytes earlier.
std::size_t RecordEnd(const ValidFile& file, int page) { return static_cast<std::size_t>(Int32At(file.bytes, file.starts[page - 1] + 4)); }

// A nonzero failingPage also states that the load itself succeeds; `coded` chooses the record form
// that the damage is written for.
struct DamageCase {
  std::string name;
  bool coded;
  std::function<void(ValidFile&)> damage;
  int failingPage;  // 0: the load itself fails
};

class DamagedFileTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFileTest, GivesAClearErrorAndNoCrash) {
  const DamageCase& c = GetParam();
  ValidFile file = MakeFile(c.coded);
  c.damage(file);
  folian::test::TempDir dir;
  const auto name = dir / "damaged.qrp";
  {
    // The block closes the stream, so all bytes are in the file before it is loaded.
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
  }
  TQRPageList pages;
  if (c.failingPage == 0) {
    EXPECT_THROW(pages.LoadFromFile(name.string()), EQRFileError);
    // The list was empty before, and a refused file must not leave a stream or a count behind.
    EXPECT_EQ(pages.Stream(), nullptr);
    EXPECT_EQ(pages.PageCount(), 0);
    return;
  }
  pages.LoadFromFile(name.string());
  try {
    // The page is asked for directly after the load, without reading the others first. An
    // exception of another type is not caught below and fails the test.
    pages.GetPage(c.failingPage);
    ADD_FAILURE() << "page " << c.failingPage << " was read";
  } catch (const EQRFileError& e) {
    EXPECT_NE(std::string(e.what()).find("Prepared report file is damaged"), std::string::npos) << e.what();
  }
}

// Counted from the start of the metafile, which in a plain record lies 8 bytes behind the record
// start.
constexpr std::size_t kEmfSizeField = 48;  // nBytes in the EMF header

// Rows ending in 0 damage what the load examines: file length, signature, page count and trailing
// offset. The others keep those intact, so the load passes and the named page is the one that
// fails.
const std::vector<DamageCase> kDamage = {
    {"ShorterThanAHeader", false, [](ValidFile& f) { f.bytes.resize(100); }, 0},
    {"WrongSignature", false, [](ValidFile& f) { f.bytes[2] = 0; }, 0},
    {"NegativeCount", false, [](ValidFile& f) { PutInt32(f.bytes, 8, -1); }, 0},
    {"CountBeyondTheFile", false, [](ValidFile& f) { PutInt32(f.bytes, 8, 1000000); }, 0},
    {"TrailingOffsetInTheHeader", false, [](ValidFile& f) { PutInt32(f.bytes, f.bytes.size() - 4, 10); }, 0},
    {"TrailingOffsetPastTheEnd", false,
     [](ValidFile& f) { PutInt32(f.bytes, f.bytes.size() - 4, static_cast<std::int32_t>(f.bytes.size())); }, 0},
    {"NextOffsetPastTheEnd", false,
     [](ValidFile& f) { PutInt32(f.bytes, f.starts[0] + 4, static_cast<std::int32_t>(f.bytes.size() + 100)); }, 1},
    {"NextOffsetBackwards", false, [](ValidFile& f) { PutInt32(f.bytes, f.starts[0] + 4, 124); }, 1},
    {"RecordEndNotPointingBack", false, [](ValidFile& f) { PutInt32(f.bytes, RecordEnd(f, 2) - 4, 124); }, 2},
    {"WrongPageNumberOnTheLastPage", false, [](ValidFile& f) { PutInt32(f.bytes, f.starts[2], 9); }, 3},
    {"PageNumbersThatSendTheWalkBackAndForth", false, [](ValidFile& f) { PutInt32(f.bytes, f.starts[1], 7); }, 2},
    {"MetafileLargerThanItsRecord", false,
     [](ValidFile& f) { PutInt32(f.bytes, f.starts[0] + 8 + kEmfSizeField, 1000000); }, 1},
    {"MetafileReachingIntoTheNextRecord", false,
     [](ValidFile& f) {
       // The payload's true size. With a record from 124 to 1136 it is 1136 - 4 - 132 = 1000; the
       // claimed 1008 bytes would end at 1140, across the trailer and four bytes into the next
       // record. The file is long enough for that, so a check against the file size alone would
       // miss it.
       const auto size = static_cast<std::int32_t>(RecordEnd(f, 1) - 4 - (f.starts[0] + 8));
       PutInt32(f.bytes, f.starts[0] + 8 + kEmfSizeField, size + 8);
     },
     1},
    {"MetafileShorterThanItsRecord", false,
     [](ValidFile& f) {
       // Four bytes less than the payload: the metafile fits its record but leaves a gap before
       // the trailer, which must be refused too.
       const auto size = static_cast<std::int32_t>(RecordEnd(f, 1) - 4 - (f.starts[0] + 8));
       PutInt32(f.bytes, f.starts[0] + 8 + kEmfSizeField, size - 4);
     },
     1},
    {"NoMetafile", false, [](ValidFile& f) { f.bytes[f.starts[0] + 8] = 0x77; }, 1},
    {"CodedLengthBeyondEightBitsAByte", true,
     [](ValidFile& f) {
       // Coded bytes start 12 into the record, behind the page's length. A byte takes at least one
       // bit, so 100 coded bytes can yield at most 800; the length 801 is the smallest that is
       // impossible.
       const auto coded = static_cast<std::int32_t>(RecordEnd(f, 1) - 4 - (f.starts[0] + 12));
       PutInt32(f.bytes, f.starts[0] + 8, 8 * coded + 1);
     },
     1},
    {"NegativeCodedLength", true, [](ValidFile& f) { PutInt32(f.bytes, f.starts[0] + 8, -5); }, 1},
    {"CodedLengthTooShort", true,
     [](ValidFile& f) { PutInt32(f.bytes, f.starts[0] + 8, Int32At(f.bytes, f.starts[0] + 8) / 2); }, 1},
    {"CodedBitsOfNoByte", true,
     [](ValidFile& f) {
       // Eight lefts and a right from the initial tree: the unused leaf.
       f.bytes[f.starts[0] + 12] = 0x00;
       f.bytes[f.starts[0] + 13] = 0x01;
     },
     1},
};

INSTANTIATE_TEST_SUITE_P(Damage, DamagedFileTest, ::testing::ValuesIn(kDamage),
                         folian::test::RowNamedBy<&DamageCase::name>());

// A stream with a header but no page can be saved and loaded, and gives a count of zero and null
// for page 1.
TEST(PreparedReportFileTest, AFileWithoutPagesLoadsEmpty) {
  TQRPageList run;
  run.SetStream(std::make_unique<TQRStream>(TQRStream::kRunMemoryLimit));
  run.WriteFileHeader();
  folian::test::TempDir dir;
  const std::string name = (dir / "empty.qrp").string();
  run.SaveToFile(name);
  TQRPageList pages;
  pages.LoadFromFile(name);
  EXPECT_EQ(pages.PageCount(), 0);
  EXPECT_EQ(pages.GetPage(1), nullptr);
}

// A load must replace the present pages only once the new file is accepted. Both kinds of failure
// are tried, a file that is no report and one that cannot be opened, and reading page 3 afterwards
// shows that the first file is still in use.
TEST(PreparedReportFileTest, AFailedLoadKeepsThePagesItHad) {
  folian::test::TempDir dir;
  const std::string good = (dir / "good.qrp").string();
  ValidFile file = MakeFile(false);
  {
    std::ofstream out(good, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
  }
  TQRPageList pages;
  pages.LoadFromFile(good);
  const std::string bad = (dir / "bad.qrp").string();
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(bad) << "no report";
  EXPECT_THROW(pages.LoadFromFile(bad), EQRFileError);
  EXPECT_THROW(pages.LoadFromFile((dir / "missing.qrp").string()), EFOpenError);
  EXPECT_EQ(pages.PageCount(), 3);
  EXPECT_NE(pages.GetPage(3), nullptr);
}

}  // namespace
