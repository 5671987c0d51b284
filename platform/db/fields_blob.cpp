/*
 * Writes a binary field's bytes to a stream, counts them, and builds the bracketed kind name that
 * stands in for them on screen; graphic fields also load their bytes into a picture.
 */
#include "platform/db/fields_blob.h"

#include "platform/graphics/picture.h"
#include "platform/rtl/stream.h"
#include "platform/rtl/string_utils.h"

void TBinaryField::DefineClass(TPropertyBuilder<TBinaryField>& p) {
  p.Property("Size", &TField::Size, &TField::SetSize).Default(0);
}

void TBinaryField::SaveToStream(TStream& stream) const {
  const std::string& bytes = Value().bytes;
  if (!bytes.empty()) stream.WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
}

Integer TBinaryField::BlobSize() const { return static_cast<Integer>(Value().bytes.size()); }

std::string TBinaryField::GetText(bool display) const {
  return display ? "(" + UpperCase(KindName()) + ")" : GetAsString();
}

std::string TBinaryField::NullText() const { return std::string("(") + KindName() + ")"; }

void TGraphicField::AssignTo(TPersistent* dest) {
  auto* picture = dynamic_cast<TPicture*>(dest);
  // Destinations other than a picture go to the base class.
  if (!picture) return TBlobField::AssignTo(dest);
  // Null is handled first, so a null field doesn't reach the image loader.
  if (IsNull()) return picture->Assign(nullptr);
  const std::string& bytes = Value().bytes;
  TBytesStream stream(bytes.data(), static_cast<Int64>(bytes.size()));
  picture->LoadFromStream(stream);
}
