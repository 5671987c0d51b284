#pragma once
// The block that every text panel shares: parent font, font name and size,
// the two colour buttons, bold, italic, underline, align to band, the three
// alignment choices, transparent, auto size, auto stretch and the frame.
// The block finds the controls of its panel by the change code of their row.
#include <string>
#include <utility>

#include "designer/panels/fol_editors.h"
#include "designer/widgets/window_layout.h"
#include "platform/rtl/exceptions.h"

class TQRCustomLabel;

class TTextPanelBlock {
 public:
  TTextPanelBlock(TfrmFolEditors& editors, std::string panel) : editors_(editors), panel_(std::move(panel)) {}

  // The panel's control of that change code (the first row with it), or
  // null when the panel has none.
  template <typename T>
  T* Find(Byte code) const {
    const char* name = ControlName(code);
    return name == nullptr ? nullptr : LayoutControl<T>(editors_, name);
  }
  // The same for a control the panel must have; raises EComponentError.
  template <typename T>
  T& Control(Byte code) const {
    if (T* control = Find<T>(code)) return *control;
    throw EComponentError(panel_ + " has no control of change code " + std::to_string(code));
  }

  // The start colours, the work frame and the block's controls from `control`.
  void Read(const TQRCustomLabel& control) const;
  // Writes the property of the current change code when it is one of the
  // block's; false for any other code.
  bool Write(TQRCustomLabel& control) const;

  TfrmFolEditors& Editors() const { return editors_; }

 private:
  // "QrLabel" for "edQrLabel": the start of the panel's control names.
  std::string Prefix() const;
  const char* ControlName(Byte code) const;
  // The switch of that code is down; false when the panel has none.
  bool Down(Byte code) const;
  void SetDown(Byte code, bool down) const;

  TfrmFolEditors& editors_;
  std::string panel_;
};
