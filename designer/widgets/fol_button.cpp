/*
 * Loads a button's glyph by resource name, looking first among the owner's other buttons. A button
 * without an owner always loads for itself.
 */
#include "designer/widgets/fol_button.h"

#include "platform/controls/window_functions.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/string_utils.h"

TFolButton* TFolButton::FindSameGlyph(const std::string& resName) const {
  const TComponent* owner = Owner();
  if (owner == nullptr) return nullptr;
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    auto* other = dynamic_cast<TFolButton*>(owner->Components(i));
    // The asking button already carries the name, so it must be left out or it would find itself.
    if (other != nullptr && other != this && SameText(other->resName_, resName)) return other;
  }
  return nullptr;
}

void TFolButton::LoadGlyph(const std::string& resName) {
  resName_ = resName;
  if (TFolButton* other = FindSameGlyph(resName)) {
    Glyph()->Assign(other->Glyph());
    Glyph()->Dormant();
    return;
  }
  try {
    Glyph()->LoadFromResourceName(resName);
  } catch (const Exception&) {
    MessageBeep(0);
    // The name stays set, so later buttons with the same name copy this empty glyph without trying
    // to load again.
    Glyph()->Assign(nullptr);
  }
}
