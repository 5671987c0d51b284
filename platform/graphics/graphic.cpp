/*
 * Connects file names to the stream methods of the derived pictures, and reports changes through
 * OnChange.
 */
#include "platform/graphics/graphic.h"

#include "platform/rtl/atomic_file.h"

void TGraphic::LoadFromFile(const std::string& fileName) {
  TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(stream);
}

void TGraphic::SaveToFile(const std::string& fileName) {
  TAtomicFileStream stream(fileName);
  SaveToStream(stream);
  // Reached only when SaveToStream did not throw, so a failed save is not committed.
  stream.Commit();
}

void TGraphic::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  Changed();
}

void TGraphic::Changed() {
  modified_ = true;
  if (OnChange) OnChange(this);
}
