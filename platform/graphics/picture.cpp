/*
 * Owns at most one graphic and picks its class from a class name, a file extension or the leading
 * bytes of a stream. Loading fills a new graphic apart from the current one and passes it to Adopt
 * when it is complete, so a load that throws leaves the old picture in place. Adopt also routes
 * the graphic's change notices to the picture's own OnChange.
 */
#include "platform/graphics/picture.h"

#include <filesystem>

#include "platform/classes/filer.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/stream_bytes.h"
#include "platform/rtl/string_utils.h"

namespace {

// Gives null for an unlisted name: SetGraphic then throws, while ReadData empties the picture. A
// new kind of graphic must be added here before it can be copied or streamed.
std::unique_ptr<TGraphic> NewGraphic(std::string_view className) {
  if (SameText(className, "TBitmap")) return std::make_unique<TBitmap>();
  if (SameText(className, "TIcon")) return std::make_unique<TIcon>();
  if (SameText(className, "TMetafile")) return std::make_unique<TMetafile>();
  return nullptr;
}

// A short string of up to 63 characters beginning with 'T': the stream
// form's class name.
bool LooksLikeDataForm(std::span<const Byte> data) {
  // The last test wants the whole name inside the data: "TBitmap" has length byte 7 and needs at
  // least 8 bytes.
  return data.size() >= 2 && data[0] >= 2 && data[0] < 64 && data[1] == 'T' && data.size() > data[0];
}

}  // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

void TPicture::Adopt(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  if (graphic_) graphic_->OnChange = [this](TObject*) { Changed(); };
  Changed();
}

void TPicture::SetGraphic(TGraphic* graphic) {
  if (!graphic) {
    Adopt(nullptr);
    return;
  }
  // The copy is filled before Adopt frees the old graphic, so `graphic` may be the very one this
  // picture holds.
  std::unique_ptr<TGraphic> copy = NewGraphic(graphic->ClassName());
  if (!copy) throw EInvalidGraphic("Unknown picture format");
  copy->Assign(graphic);
  Adopt(std::move(copy));
}

void TPicture::Assign(TPersistent* source) {
  if (!source) {
    SetGraphic(nullptr);
  } else if (auto* picture = dynamic_cast<TPicture*>(source)) {
    if (picture != this) SetGraphic(picture->Graphic());
  } else if (auto* graphic = dynamic_cast<TGraphic*>(source)) {
    SetGraphic(graphic);
  } else {
    TPersistent::Assign(source);
  }
}

template <typename T>
T* TPicture::As() {
  // Asking for another kind counts as a change: Adopt frees the old graphic, which ends pointers
  // handed out earlier, and fires OnChange.
  if (auto* typed = dynamic_cast<T*>(graphic_.get())) return typed;
  Adopt(std::make_unique<T>());
  return static_cast<T*>(graphic_.get());
}

TBitmap* TPicture::Bitmap() { return As<TBitmap>(); }
TIcon* TPicture::Icon() { return As<TIcon>(); }
TMetafile* TPicture::Metafile() { return As<TMetafile>(); }

Integer TPicture::Width() const { return graphic_ ? graphic_->Width() : 0; }
Integer TPicture::Height() const { return graphic_ ? graphic_->Height() : 0; }

void TPicture::LoadFromFile(const std::string& fileName) {
  std::string ext = LowerCase(std::filesystem::path(fileName).extension().string());
  std::unique_ptr<TGraphic> graphic;
  if (ext == ".bmp")
    graphic = std::make_unique<TBitmap>();
  else if (ext == ".ico")
    graphic = std::make_unique<TIcon>();
  else if (ext == ".emf" || ext == ".wmf")
    graphic = std::make_unique<TMetafile>();
  else
    throw EInvalidGraphic("Unknown picture file extension (" + ext + ")");
  graphic->LoadFromFile(fileName);
  Adopt(std::move(graphic));
}

void TPicture::SaveToFile(const std::string& fileName) {
  if (graphic_) graphic_->SaveToFile(fileName);
}

void TPicture::LoadFromStream(TStream& stream) {
  // Peeks and then goes back, so the chosen reader starts at the first byte; the stream must be
  // able to seek. 64 bytes hold the longest accepted data form name, 63 characters, and its length
  // byte.
  const Int64 start = stream.Position();
  Byte head[64] = {};
  const Int64 got = stream.Read(head, sizeof head);
  stream.SetPosition(start);
  std::span<const Byte> prefix(head, static_cast<std::size_t>(std::max<Int64>(got, 0)));
  std::unique_ptr<TGraphic> graphic;
  if (prefix.size() >= 2 && prefix[0] == 'B' && prefix[1] == 'M')
    graphic = std::make_unique<TBitmap>();
  else if (LooksLikeEmf(prefix) || LooksLikeWmf(prefix))
    graphic = std::make_unique<TMetafile>();
  else if (LooksLikeIco(prefix))
    graphic = std::make_unique<TIcon>();
  if (graphic) {
    graphic->LoadFromStream(stream);
    Adopt(std::move(graphic));
    return;
  }
  if (LooksLikeDataForm(prefix)) {
    ReadData(stream);
    return;
  }
  throw EInvalidGraphic("Unknown picture format");
}

void TPicture::SaveToStream(TStream& stream) {
  if (graphic_) graphic_->SaveToStream(stream);
}

void TPicture::ReadData(TStream& stream) {
  // Mirrors WriteData. A length of 0 gives an empty name, which matches no class and so leaves the
  // picture empty.
  const Byte length = stream.ReadValue<Byte>();
  std::string className(length, '\0');
  if (length) stream.ReadBuffer(className.data(), length);
  std::unique_ptr<TGraphic> graphic = NewGraphic(className);
  if (!graphic) {
    // A kind of picture this program does not draw: it stays empty.
    folian::graphics::ReadRemaining(stream);
    Adopt(nullptr);
    return;
  }
  graphic->ReadData(stream);
  Adopt(std::move(graphic));
}

void TPicture::WriteData(TStream& stream) {
  if (!graphic_) return;
  const std::string& name = graphic_->ClassName();
  stream.WriteValue(static_cast<Byte>(name.size()));
  stream.WriteString(name);
  graphic_->WriteData(stream);
}

void TPicture::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); },
      graphic_ && !graphic_->Empty());
}
