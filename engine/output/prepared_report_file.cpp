/*
 * Builds and reads back the chain of page records in a run's stream. AddPage codes the page if
 * compression is on, and AppendRecord writes it at the stream's end or rolls it back. GetPage
 * finds the record with RecordStart, checks it in ReadRecordPage, decodes it if needed and loads a
 * metafile from the bytes. The helpers move the one shared stream position freely, so each read or
 * write sets it first or follows directly on the last one. Where both locks are held, the list's
 * is taken before the stream's.
 */
#include "engine/output/prepared_report_file.h"

#include <bit>
#include <cstring>
#include <limits>

#include "engine/output/page_coder.h"
#include "platform/graphics/metafile.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/format.h"

namespace {

constexpr Word kSignature1 = 3;
constexpr Word kSignature2 = 212;
constexpr Int64 kCountOffset = 8;
constexpr Int64 kDateOffset = 12;
constexpr Int64 kCodedFlagOffset = 21;
// Page number, next offset, own offset.
constexpr Int64 kRecordOverhead = 12;
// Offsets are stored as signed 32-bit integers, so a stream can't grow past 2147483647 bytes.
constexpr Int64 kLargestOffset = std::numeric_limits<std::int32_t>::max();

void PutWord(Byte* at, Word value) {
  at[0] = static_cast<Byte>(value);
  at[1] = static_cast<Byte>(value >> 8);
}

void PutLongWord(Byte* at, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<Byte>(value >> (8 * i));
}

std::uint64_t GetLittleEndian(const Byte* at, int bytes) {
  std::uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

// Bytes FF FF FF FF become -1, so a damaged count or offset can come out negative; the callers'
// range checks refuse it.
Integer GetInt32(const Byte* at) { return static_cast<Integer>(static_cast<std::uint32_t>(GetLittleEndian(at, 4))); }

// Keeps just the low 32 bits; sizes and offsets are checked against kLargestOffset before they get
// here.
void WriteInt32(TStream& stream, Int64 value) {
  Byte bytes[4];
  PutLongWord(bytes, static_cast<std::uint32_t>(value), 4);
  stream.WriteBuffer(bytes, 4);
}

Integer ReadInt32At(TStream& stream, Int64 position) {
  Byte bytes[4];
  stream.SetPosition(position);
  stream.ReadBuffer(bytes, 4);
  return GetInt32(bytes);
}

[[noreturn]] void Damaged(Integer page, const std::string& what) {
  throw EQRFileError(Format("Prepared report file is damaged: page %d %s", {page, what}));
}

// A record of at least its three fields can begin here.
bool CanHoldRecord(Int64 position, Int64 size) {
  // In a stream of 136 bytes only position 124 passes: an empty record right after the header.
  return position >= TQRPageList::kHeaderSize && position <= size - kRecordOverhead;
}

}  // namespace

void TQRPageList::SetStream(std::unique_ptr<TQRStream> stream) {
  // The page count is left alone, and AppendRecord writes the header only when the count goes from
  // 0 to 1. A new run's stream therefore needs a list that is still empty or was emptied by
  // FreeStream.
  TCriticalSectionLock guard(lock_);
  stream_ = std::move(stream);
  cursor_ = -1;
}

void TQRPageList::FreeStream() {
  TCriticalSectionLock guard(lock_);
  stream_.reset();
  pageCount_ = 0;
  cursor_ = -1;
}

TQRStream& TQRPageList::RequireStream() const {
  if (!stream_) throw EInvalidOperation("There are no stored pages");
  return *stream_;
}

// AppendRecord calls this for page 1 only, so the stored count stays 1 while more pages arrive. It
// has to be called again after the last page for the header to carry the full count.
void TQRPageList::WriteFileHeader() {
  TCriticalSectionLock guard(lock_);
  TQRStream& stream = RequireStream();
  Byte header[kHeaderSize] = {};
  PutWord(header, kSignature1);
  PutWord(header + 2, kSignature2);
  PutLongWord(header + kCountOffset, static_cast<std::uint32_t>(pageCount_), 4);
  PutLongWord(header + kDateOffset, std::bit_cast<std::uint64_t>(static_cast<double>(Now())), 8);
  header[kCodedFlagOffset] = compression_ ? 1 : 0;
  stream.SetPosition(0);
  stream.WriteBuffer(header, kHeaderSize);
}

TQRPageList::Header TQRPageList::ParseHeader(TQRStream& stream) {
  TCriticalSectionLock guard(stream.Lock());
  const Int64 size = stream.Size();
  Byte header[kHeaderSize];
  if (size < kHeaderSize) throw EQRFileError("Not a prepared report file");
  stream.SetPosition(0);
  stream.ReadBuffer(header, kHeaderSize);
  if (GetLittleEndian(header, 2) != kSignature1 || GetLittleEndian(header + 2, 2) != kSignature2)
    throw EQRFileError("Not a prepared report file");
  Header result;
  result.pageCount = GetInt32(header + kCountOffset);
  result.compression = header[kCodedFlagOffset] != 0;
  // A record takes at least 12 bytes, so a file of 136 bytes can claim one page at most.
  if (result.pageCount < 0 || result.pageCount > (size - kHeaderSize) / kRecordOverhead)
    throw EQRFileError(Format("Prepared report file is damaged: it cannot hold %d pages", {result.pageCount}));
  // The stream's last four bytes are the last record's own offset, the point where RecordStart
  // begins its backward walks.
  if (result.pageCount > 0 && !CanHoldRecord(ReadInt32At(stream, size - 4), size))
    Damaged(result.pageCount, "lies outside the file");
  return result;
}

void TQRPageList::ReadFileHeader() {
  TCriticalSectionLock guard(lock_);
  const Header header = ParseHeader(RequireStream());
  pageCount_ = header.pageCount;
  compression_ = header.compression;
  cursor_ = -1;
}

void TQRPageList::LoadFromFile(const std::string& fileName) {
  TCriticalSectionLock guard(lock_);
  std::unique_ptr<TQRStream> stream = TQRStream::CreateFromFile(fileName);
  // Parsed before any member changes, so a bad header throws with the old stream and pages still
  // in place.
  const Header header = ParseHeader(*stream);
  stream_ = std::move(stream);
  pageCount_ = header.pageCount;
  compression_ = header.compression;
  cursor_ = -1;
}

void TQRPageList::SaveToFile(const std::string& fileName) {
  TCriticalSectionLock guard(lock_);
  TQRStream& stream = RequireStream();
  TAtomicFileStream file(fileName);
  stream.SaveToStream(file);
  // Reached only after the whole copy succeeded; an exception on the way skips it.
  file.Commit();
}

// ---------------------------------------------------------------------------
// Writing

std::vector<Byte> TQRPageList::Encode(const std::vector<Byte>& metafile) const {
  if (static_cast<Int64>(metafile.size()) > kLargestOffset)
    throw EWriteError("The prepared report is too large for its file format");
  TMemoryStream coded;
  // The plain length goes ahead of the code because Decode needs it to know how many bytes to
  // expand.
  WriteInt32(coded, static_cast<Int64>(metafile.size()));
  TQRCompress coder(coded, true);
  coder.Compress(metafile.data(), metafile.size());
  coder.Finish();
  return coded.Bytes();
}

void TQRPageList::AppendRecord(std::vector<Byte> payload) {
  const auto size = static_cast<Int64>(payload.size());
  AppendRecord(size, [&payload](TQRStream& stream) { stream.Append(std::move(payload)); });
}

void TQRPageList::AppendRecord(Int64 payloadSize, const std::function<void(TQRStream&)>& writePayload) {
  TQRStream& stream = RequireStream();
  TCriticalSectionLock streamGuard(stream.Lock());
  // Taken before the header is written, so a failing first page removes the header too and leaves
  // the stream empty.
  const Int64 sizeBefore = stream.Size();
  const Integer countBefore = pageCount_;
  try {
    // Raised before writing, because the header and the record's number field both use the new
    // count.
    ++pageCount_;
    if (pageCount_ == 1) WriteFileHeader();
    // Read after the header is written, so page 1 starts at 124. With a payload of 100 bytes its
    // end is 124 + 12 + 100 = 236, and the closing offset at 232 holds 124.
    const Int64 start = stream.Size();
    if (start + kRecordOverhead + payloadSize > kLargestOffset)
      throw EWriteError("The prepared report is too large for its file format");
    // Number, offset of the next record, the page, offset of this one:
    // written front to back, so a spilled stream only ever appends.
    const Int64 end = start + kRecordOverhead + payloadSize;
    stream.SetPosition(start);
    WriteInt32(stream, pageCount_);
    WriteInt32(stream, end);
    writePayload(stream);
    WriteInt32(stream, start);
  } catch (...) {
    // Leave no half record behind: the pages stay as they were. The first
    // failure is the one to report, so a failing truncation is not.
    pageCount_ = countBefore;
    try {
      stream.SetSize(sizeBefore);
    } catch (const Exception&) {
    }
    throw;
  }
}

void TQRPageList::AddPage(TMetafile& metafile) {
  TCriticalSectionLock guard(lock_);
  if (compression_) {
    AppendRecord(Encode(metafile.Data()));
    return;
  }
  // A metafile saves as its raw bytes, written from where they are.
  const std::vector<Byte>& bytes = metafile.Data();
  AppendRecord(static_cast<Int64>(bytes.size()),
               [&bytes](TQRStream& stream) { stream.WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size())); });
}

void TQRPageList::AddPage(TMetafile&& metafile) {
  TCriticalSectionLock guard(lock_);
  // Empties the metafile before anything can fail, so its bytes are gone even when the record is
  // rolled back.
  std::vector<Byte> bytes = metafile.ReleaseData();
  AppendRecord(compression_ ? Encode(bytes) : std::move(bytes));
}

// ---------------------------------------------------------------------------
// Reading

Int64 TQRPageList::RecordStart(Integer n, Int64 size) {
  // Page 1 and the last page are found directly. Others are reached by walking: forward through
  // the next offset at `at + 4`, backward through the previous record's closing offset at `at -
  // 4`.
  TQRStream& stream = *stream_;
  if (n == 1) return kHeaderSize;
  const Int64 last = ReadInt32At(stream, size - 4);
  if (!CanHoldRecord(last, size)) Damaged(pageCount_, "lies outside the file");
  if (n == pageCount_) return last;

  // After page 3 is read, cursor_ is the start of page 4, so asking for page 4 takes no step.
  // After the last page cursor_ equals the size and can't hold a record, so the walk starts from
  // the last one. Appending pages keeps cursor_ valid, since earlier records don't move.
  Int64 at = CanHoldRecord(cursor_, size) ? cursor_ : last;
  Integer page = ReadInt32At(stream, at);
  for (Integer steps = 0; page != n; ++steps) {
    if (steps >= pageCount_) Damaged(n, "cannot be found");
    const bool forward = n > page;
    const Int64 next = ReadInt32At(stream, forward ? at + 4 : at - 4);
    // Each step must cover at least one empty record in the walk's direction, so the walk can't
    // stand still or turn back. Going back from 124 would read header bytes, and no value there
    // passes both this test and CanHoldRecord.
    const bool moves = forward ? next >= at + kRecordOverhead : next <= at - kRecordOverhead;
    if (!moves || !CanHoldRecord(next, size)) Damaged(n, "cannot be found");
    at = next;
    page = ReadInt32At(stream, at);
  }
  return at;
}

std::vector<Byte> TQRPageList::ReadRecordPage(Integer n, Int64 start, Int64 size) {
  TQRStream& stream = *stream_;
  // Also checks the direct answers of RecordStart for the first and last page, which it returns
  // without reading their numbers.
  if (ReadInt32At(stream, start) != n) Damaged(n, "has the wrong page number");
  const Int64 next = ReadInt32At(stream, start + 4);
  if (next < start + kRecordOverhead || next > size) Damaged(n, "has a bad record length");
  if (ReadInt32At(stream, next - 4) != start) Damaged(n, "has a bad record end");
  // Both offsets have been checked against the stream, so the size is neither negative nor larger
  // than the file: start 124 and next 236 give 100 bytes.
  std::vector<Byte> payload(static_cast<std::size_t>(next - kRecordOverhead - start));
  stream.SetPosition(start + 8);
  stream.ReadBuffer(payload.data(), static_cast<Int64>(payload.size()));
  stream.SetPosition(next);
  cursor_ = next;
  return payload;
}

std::vector<Byte> TQRPageList::Decode(Integer n, const std::vector<Byte>& payload) const {
  if (payload.size() < 4) Damaged(n, "has no coded length");
  const Integer count = GetInt32(payload.data());
  const Int64 codedBytes = static_cast<Int64>(payload.size()) - 4;
  // Every byte costs at least one bit.
  if (count < 0 || count > 8 * codedBytes) Damaged(n, "has a bad coded length");
  TBytesStream coded(payload.data() + 4, codedBytes);
  TQRCompress coder(coded, false);
  // The check above bounds this allocation: 10 coded bytes allow at most 80 here, whatever the
  // stored count says.
  std::vector<Byte> metafile(static_cast<std::size_t>(count));
  try {
    coder.Expand(metafile.data(), metafile.size());
  } catch (const EReadError&) {
    Damaged(n, "has damaged coded data");
  }
  // Leftover bytes mean that the stored count and the code don't belong together.
  if (coded.Position() != codedBytes) Damaged(n, "has bytes after its coded data");
  return metafile;
}

TObjectPtr<TMetafile> TQRPageList::GetPage(Integer n) {
  TCriticalSectionLock guard(lock_);
  if (!stream_ || n < 1 || n > pageCount_) return nullptr;
  TCriticalSectionLock streamGuard(stream_->Lock());
  // Read once under the stream's lock, which is held to the end, so the offsets are checked
  // against a size that can't change meanwhile.
  const Int64 size = stream_->Size();
  std::vector<Byte> bytes = ReadRecordPage(n, RecordStart(n, size), size);
  if (compression_) bytes = Decode(n, bytes);

  auto metafile = CreateUnique<TMetafile>();
  TBytesStream source(bytes.data(), static_cast<Int64>(bytes.size()));
  try {
    metafile->LoadFromStream(source);
  } catch (const EInvalidGraphic& e) {
    Damaged(n, "holds no valid metafile (" + e.Message() + ")");
  } catch (const EReadError& e) {
    Damaged(n, "holds no valid metafile (" + e.Message() + ")");
  }
  if (source.Position() != source.Size()) Damaged(n, "holds more than its metafile");
  return metafile;
}
