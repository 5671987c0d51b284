#pragma once
// The common dialogs: TOpenDialog, TSaveDialog, TColorDialog, TFontDialog
// (and, in print_dialogs.h, the print dialogs), each a component whose
// Execute shows the dialog modally and returns true when the user pressed
// OK, with the values chosen in its properties. Execute goes through the
// dialog hook (dialog_hook.h), so tests answer dialogs without a window.
//
// OnShow runs before the dialog shows, OnClose after it closed. A
// cancelled dialog leaves its values as they were.
#include <memory>
#include <string>

#include "platform/classes/component.h"
#include "platform/controls/control_types.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/rtl/string_list.h"

class TCommonDialog : public TComponent {
  FOLIAN_CLASS(TCommonDialog, TComponent)

 public:
  explicit TCommonDialog(TComponent* owner) : TComponent(owner) {}
  static void DefineClass(TPropertyBuilder<TCommonDialog>& p);

  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool value) { ctl3D_ = value; }
  THelpContext HelpContext() const { return helpContext_; }
  void SetHelpContext(THelpContext value) { helpContext_ = value; }

  virtual bool Execute() = 0;

  TNotifyEvent OnShow;
  TNotifyEvent OnClose;

 protected:
  // OnShow, the hook or `showWindow`, OnClose; true for mrOk.
  bool RunModal(const std::function<TModalResult()>& showWindow);

 private:
  bool ctl3D_ = true;
  THelpContext helpContext_ = 0;
};

FOLIAN_ENUM(TOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
            ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt,
            ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames,
            ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify, ofEnableSizing);
using TOpenOptions = TSet<TOpenOption>;

// Picks a file to open. Filter is the class library's "text|patterns|..."
// string; FilterIndex counts from 1 and tells on return which filter was
// chosen. A name chosen without an extension gets the chosen filter's
// extension ("*.ext") or DefaultExt (given without the dot), when
// DefaultExt is set. With ofAllowMultiSelect, Files has every name chosen.
// The window honours ofFileMustExist, ofPathMustExist and (save)
// ofOverwritePrompt; it has no read-only box, so ofReadOnly stays as set.
class TOpenDialog : public TCommonDialog {
  FOLIAN_CLASS(TOpenDialog, TCommonDialog)

 public:
  // Options [ofHideReadOnly, ofEnableSizing], FilterIndex 1.
  explicit TOpenDialog(TComponent* owner);
  ~TOpenDialog() override;
  static void DefineClass(TPropertyBuilder<TOpenDialog>& p);

  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& value) { defaultExt_ = value; }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& value) { fileName_ = value; }
  TStrings* Files() const { return files_.get(); }
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& value) { filter_ = value; }
  Integer FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(Integer value) { filterIndex_ = value; }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& value) { initialDir_ = value; }
  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions value) { options_ = value; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& value) { title_ = value; }

  bool Execute() override;

 protected:
  virtual bool IsSaveDialog() const { return false; }

 private:
  TModalResult ShowWindow();
  // After OK: FileName, Files and the default extension.
  void Complete();

  std::string defaultExt_;
  std::string fileName_;
  std::unique_ptr<TStringList> files_;
  std::string filter_;
  Integer filterIndex_ = 1;
  std::string initialDir_;
  TOpenOptions options_{ofHideReadOnly, ofEnableSizing};
  std::string title_;
};

// Picks a file name to save to.
class TSaveDialog : public TOpenDialog {
  FOLIAN_CLASS(TSaveDialog, TOpenDialog)

 public:
  explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}

 protected:
  bool IsSaveDialog() const override { return true; }
};

FOLIAN_ENUM(TColorDialogOption, cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor);
using TColorDialogOptions = TSet<TColorDialogOption>;

// Picks a colour; Color is where it starts and what was chosen. The
// CustomColors lines "ColorA=RRGGBB" .. "ColorP=..." are the sixteen custom
// colours (hexadecimal, blue first as in TColor).
class TColorDialog : public TCommonDialog {
  FOLIAN_CLASS(TColorDialog, TCommonDialog)

 public:
  explicit TColorDialog(TComponent* owner);
  ~TColorDialog() override;
  static void DefineClass(TPropertyBuilder<TColorDialog>& p);

  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }
  TStrings* CustomColors() const { return customColors_.get(); }
  TColorDialogOptions Options() const { return options_; }
  void SetOptions(TColorDialogOptions value) { options_ = value; }

  bool Execute() override;

 private:
  TModalResult ShowWindow();

  TColor color_ = clBlack;
  std::unique_ptr<TStringList> customColors_;
  TColorDialogOptions options_;
};

FOLIAN_ENUM(TFontDialogOption, fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly, fdForceFontExist,
            fdNoFaceSel, fdNoOEMFonts, fdNoSimulations, fdNoSizeSel, fdNoStyleSel, fdNoVectorFonts, fdShowHelp,
            fdWysiwyg, fdLimitSize, fdScalableOnly, fdApplyButton);
using TFontDialogOptions = TSet<TFontDialogOption>;
FOLIAN_ENUM(TFontDialogDevice, fdScreen, fdPrinter, fdBoth);

// Picks a font; Font is where it starts and what was chosen. The window
// honours fdFixedPitchOnly and fdScalableOnly; its effects (underline,
// strike-out) always show, and the colour stays as it was.
class TFontDialog : public TCommonDialog {
  FOLIAN_CLASS(TFontDialog, TCommonDialog)

 public:
  // Options [fdEffects], on the screen's fonts.
  explicit TFontDialog(TComponent* owner);
  ~TFontDialog() override;
  static void DefineClass(TPropertyBuilder<TFontDialog>& p);

  TFont* Font() const { return font_.get(); }
  void SetFont(TFont* value) { font_->Assign(value); }
  TFontDialogOptions Options() const { return options_; }
  void SetOptions(TFontDialogOptions value) { options_ = value; }
  TFontDialogDevice Device() const { return device_; }
  void SetDevice(TFontDialogDevice value) { device_ = value; }
  Integer MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(Integer value) { minFontSize_ = value; }
  Integer MaxFontSize() const { return maxFontSize_; }
  void SetMaxFontSize(Integer value) { maxFontSize_ = value; }

  bool Execute() override;

 private:
  TModalResult ShowWindow();

  std::unique_ptr<TFont> font_;
  TFontDialogOptions options_{fdEffects};
  TFontDialogDevice device_ = fdScreen;
  Integer minFontSize_ = 0;
  Integer maxFontSize_ = 0;
};
