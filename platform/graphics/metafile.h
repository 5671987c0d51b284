#pragma once
// TMetafile: a picture of drawing records in the public Enhanced Metafile
// format (EMF), or a Windows metafile (WMF, plain or placeable) loaded from
// a file. It plays onto any canvas at any size; TMetafileCanvas records one.
//
// Width and Height are screen pixels, kept as the picture frame in 0.01 mm
// (MMWidth, MMHeight), so they survive saving and loading.
#include <span>
#include <vector>

#include "platform/graphics/graphic.h"

class TMetafile : public TGraphic {
  FOLIAN_CLASS(TMetafile, TGraphic)

 public:
  TMetafile() = default;

  void Assign(TPersistent* source) override;
  bool Empty() const override { return data_.empty(); }
  Integer Width() const override;
  Integer Height() const override;
  void SetWidth(Integer value) override;
  void SetHeight(Integer value) override;
  Integer MMWidth() const { return mmWidth_; }
  Integer MMHeight() const { return mmHeight_; }
  void SetMMWidth(Integer value);
  void SetMMHeight(Integer value);
  // False for a Windows metafile (as loaded).
  bool Enhanced() const { return !windows_; }

  // Reads one metafile from the stream's position: an EMF exactly as long
  // as its header says (so pages inside a page stream read one by one), or
  // a WMF by its own header. Raises EInvalidGraphic for anything else, a
  // size beyond the data, or a broken chain of records.
  void LoadFromStream(TStream& stream) override;
  // The raw metafile.
  void SaveToStream(TStream& stream) override;
  // The component-stream form: a 32-bit length that counts itself, then
  // the metafile.
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;

  void Draw(TCanvas& canvas, const TRect& rect) override;
  // Empties the metafile.
  void Clear();

  const std::vector<Byte>& Data() const { return data_; }
  // Moves the bytes out, leaving the metafile empty.
  std::vector<Byte> ReleaseData();
  // Takes a complete, checked EMF (the recorder's output).
  void SetEnhancedData(std::vector<Byte> emf);

 private:
  void LoadBytes(std::vector<Byte> bytes, bool windows);

  std::vector<Byte> data_;
  bool windows_ = false;
  Integer mmWidth_ = 0;
  Integer mmHeight_ = 0;
};

// The EMF record type of a header (1) and its signature (" EMF").
constexpr LongWord kEmfHeaderRecord = 1;
constexpr LongWord kEmfSignature = 0x464D4520;
// True when `data` begins like an enhanced metafile.
bool LooksLikeEmf(std::span<const Byte> data);
// True when `data` begins like a Windows metafile (placeable or plain).
bool LooksLikeWmf(std::span<const Byte> data);
