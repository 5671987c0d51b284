#pragma once
// TFolButton: a speed button whose glyph is a bitmap resource named by
// ResName. Buttons of one owner that name the same resource share the
// loaded picture, so each resource is read once per owner.
#include <string>

#include "platform/controls/speed_button.h"

class TFolButton : public TSpeedButton {
  FOLIAN_CLASS(TFolButton, TSpeedButton)

 public:
  explicit TFolButton(TComponent* owner) : TSpeedButton(owner) {}

  const std::string& ResName() const { return resName_; }
  // Takes the glyph of another button of the same owner with that resource
  // name (any case), else loads the resource; a missing resource beeps and
  // leaves the glyph empty. The program's resources are its one module, so
  // no module is named.
  void LoadGlyph(const std::string& resName);

 private:
  // Another button of the owner that already holds `resName`.
  TFolButton* FindSameGlyph(const std::string& resName) const;

  std::string resName_;
};
