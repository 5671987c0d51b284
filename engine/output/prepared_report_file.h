#pragma once
// TQRPageList: the pages of a run laid out in a page stream, which is also,
// byte for byte, the prepared-report file (QRP). All integers little-endian.
//
//   header, 124 bytes: u16 3, u16 212, 4 unused, i32 page count,
//     f64 local date and time of writing, 1 unused, u8 1 = coded, 102 unused
//   one record per page from offset 124, in page order:
//     i32 page number, i32 offset of the next record (the stream's size for
//     the last), the page, i32 offset of this record's first byte
//   the page: the EMF as the metafile writes it, or, coded, an i32 count of
//     EMF bytes followed by their splay-tree code (engine/page_coder.h)
//
// A file is outside input: the header is checked, every offset must lie in
// the file and move the way the walk goes, walks stop after PageCount
// steps, decoding stays inside its record, and a damaged file raises
// EQRFileError instead of hanging or crashing. AddPage and GetPage run
// under the list's own re-entrant lock. Writing, saving or reading the
// header without a stream raises EInvalidOperation "There are no stored
// pages".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/output/page_store.h"
#include "platform/classes/object.h"
#include "platform/rtl/critical_section.h"
#include "platform/rtl/exceptions.h"

class TMetafile;

// "Not a prepared report file" / "Prepared report file is damaged ...".
FOLIAN_EXCEPTION(EQRFileError, EReadError);

class TQRPageList {
 public:
  static constexpr Int64 kHeaderSize = 124;

  TQRPageList() = default;
  ~TQRPageList() = default;
  TQRPageList(const TQRPageList&) = delete;
  TQRPageList& operator=(const TQRPageList&) = delete;

  bool Compression() const { return compression_; }
  void SetCompression(bool value) { compression_ = value; }
  Integer PageCount() const { return pageCount_; }

  // The page stream; null before a run or a load.
  TQRStream* Stream() const { return stream_.get(); }
  // Takes a run's fresh, empty stream.
  void SetStream(std::unique_ptr<TQRStream> stream);
  // Frees the stream (deleting its spill file) and forgets the pages.
  void FreeStream();

  // Appends page PageCount + 1; the first page also writes the header.
  // The caller keeps the metafile. A failed write leaves the pages as
  // they were.
  void AddPage(TMetafile& metafile);
  // The same for a page the caller is done with: its bytes are taken over
  // without a copy, and the metafile is empty afterwards (also on failure).
  void AddPage(TMetafile&& metafile);
  // A new metafile holding page `n` (the caller owns it); null when there
  // is no such page. Raises EQRFileError for a damaged record.
  TObjectPtr<TMetafile> GetPage(Integer n);

  // Writes the header at position 0 with PageCount, the local time now and
  // the compression flag.
  void WriteFileHeader();
  // Takes PageCount and the compression flag from the stream's header;
  // raises EQRFileError when it is no prepared-report header or its count
  // cannot fit the stream.
  void ReadFileHeader();

  // Frees any stream and reads the file: raises the file layer's error when
  // it cannot be opened, EQRFileError for a bad header; on failure the
  // list keeps what it had.
  void LoadFromFile(const std::string& fileName);
  // Writes the whole stream to a temporary file beside `fileName` and
  // renames it into place, so saving over the loaded file is safe.
  void SaveToFile(const std::string& fileName);

 private:
  struct Header {
    Integer pageCount = 0;
    bool compression = false;
  };
  static Header ParseHeader(TQRStream& stream);
  TQRStream& RequireStream() const;
  std::vector<Byte> Encode(const std::vector<Byte>& metafile) const;
  // Writes the record of the next page around `writePayload`, which writes
  // the page's `payloadSize` bytes at the stream's position.
  void AppendRecord(Int64 payloadSize, const std::function<void(TQRStream&)>& writePayload);
  void AppendRecord(std::vector<Byte> payload);
  Int64 RecordStart(Integer n, Int64 size);
  std::vector<Byte> ReadRecordPage(Integer n, Int64 start, Int64 size);
  std::vector<Byte> Decode(Integer n, const std::vector<Byte>& payload) const;

  TCriticalSection lock_;
  std::unique_ptr<TQRStream> stream_;
  bool compression_ = false;
  Integer pageCount_ = 0;
  // Start of the record after the page read last (-1: none), so pages read
  // in order need no walk.
  Int64 cursor_ = -1;
};
