#pragma once
// TPicture: holds one graphic (bitmap, icon or metafile), loads it from a
// file by its extension (bmp, ico, emf, wmf) or from a stream by the data's
// own signature, and streams inside component streams as the binary
// property "Data": the graphic's class name as a short string, then the
// graphic's own data form.
#include <memory>
#include <string>

#include "platform/classes/event.h"
#include "platform/classes/persistent.h"
#include "platform/graphics/graphic.h"

class TBitmap;
class TIcon;
class TMetafile;

class TPicture : public TPersistent {
  FOLIAN_CLASS(TPicture, TPersistent)

 public:
  TPicture();
  ~TPicture() override;

  // From a picture or a graphic (a copy); none empties it.
  void Assign(TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  TGraphic* Graphic() const { return graphic_.get(); }
  // Takes a copy of `graphic` (none empties the picture).
  void SetGraphic(TGraphic* graphic);
  // The graphic as a bitmap, icon or metafile; a graphic of another kind is
  // replaced by an empty one of this kind.
  TBitmap* Bitmap();
  TIcon* Icon();
  TMetafile* Metafile();
  Integer Width() const;
  Integer Height() const;

  // By extension: .bmp, .ico, .emf, .wmf (any case); EInvalidGraphic
  // "Unknown picture file extension (.xyz)" for others.
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName);
  // By signature: a bmp, ico, emf or wmf file, or the stream form of
  // picture data; EInvalidGraphic "Unknown picture format" otherwise.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream);

  // The "Data" property's form.
  void ReadData(TStream& stream);
  void WriteData(TStream& stream);

  TNotifyEvent OnChange;

 private:
  template <typename T>
  T* As();
  void Adopt(std::unique_ptr<TGraphic> graphic);
  void Changed();

  std::unique_ptr<TGraphic> graphic_;
};
