/*
 * Shows Qt's file, colour and font dialogs and moves values between them and the components'
 * properties. Each Execute saves the current values, passes its ShowWindow to RunModal, and puts
 * the saved values back unless the result is mrOk. ShowWindow fills a Qt dialog from the
 * properties and writes the choice back only after acceptance. RunModal hands ShowWindow to
 * RunDialog, so an answer may also come without a window; the steps after it rely on the
 * properties alone.
 */
#include "platform/controls/common_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/controls/dialog_hook.h"
#include "platform/controls/file_filter.h"
#include "platform/controls/qt_control_support.h"

using folian::controls::DialogParent;
using folian::controls::FromQString;
using folian::controls::ToQColor;
using folian::controls::ToQString;

namespace {

// Qt reads a filter's patterns from the parentheses at its end: a
// description that already ends with its own patterns keeps its wording.
QString QtNameFilter(const TFileFilter& filter) {
  QStringList patterns;
  for (const std::string& p : filter.patterns) patterns << ToQString(p);
  QString text = ToQString(filter.text);
  const qsizetype open = text.lastIndexOf(QLatin1Char('('));
  if (open >= 0 && text.endsWith(QLatin1Char(')'))) {
    // Takes what stands between the last parentheses: in "A (*.x)" the size is 7 and open is 2, so
    // three characters from position 3 give "*.x".
    QStringList shown = text.mid(open + 1, text.size() - open - 2).split(QRegularExpression("[; ]"), Qt::SkipEmptyParts);
    // Compared as sets, so order and repeats do not matter. "Text (*.txt;*.log)" with those two
    // patterns becomes "Text (*.txt *.log)", while "Notes (old)" with *.txt becomes "Notes (old)
    // (*.txt)".
    if (QSet<QString>(shown.begin(), shown.end()) == QSet<QString>(patterns.begin(), patterns.end()))
      return text.left(open) + QLatin1Char('(') + shown.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return text + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

TColor ColorOf(const QColor& color) {
  // Red is the low byte and blue the high one: red 255, green 128, blue 0 gives 0x0080FF. Alpha is
  // dropped.
  return static_cast<TColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

}  // namespace

// ---------------------------------------------------------------------------
// TCommonDialog

void TCommonDialog::DefineClass(TPropertyBuilder<TCommonDialog>& p) {
  p.Property("Ctl3D", &TCommonDialog::Ctl3D, &TCommonDialog::SetCtl3D).Default(true);
  p.Property("HelpContext", &TCommonDialog::HelpContext, &TCommonDialog::SetHelpContext).Default(0);
  p.Property("OnClose", &TCommonDialog::OnClose);
  p.Property("OnShow", &TCommonDialog::OnShow);
}

bool TCommonDialog::RunModal(const std::function<TModalResult()>& showWindow) {
  // The window reads the properties after this, so a handler can still change them for the showing
  // to come.
  if (OnShow) OnShow(this);
  const TModalResult result = RunDialog(*this, showWindow);
  // Runs after a cancel too, and before Execute restores or completes the values.
  if (OnClose) OnClose(this);
  return result == mrOk;
}

// ---------------------------------------------------------------------------
// TOpenDialog

TOpenDialog::TOpenDialog(TComponent* owner) : TCommonDialog(owner), files_(std::make_unique<TStringList>()) {}

TOpenDialog::~TOpenDialog() = default;

void TOpenDialog::DefineClass(TPropertyBuilder<TOpenDialog>& p) {
  p.Property("DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt);
  p.Property("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName);
  p.Property("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter);
  p.Property("FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex).Default(1);
  p.Property("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir);
  p.Property("Options", &TOpenDialog::Options, &TOpenDialog::SetOptions)
      .Default(TOpenOptions{ofHideReadOnly, ofEnableSizing});
  p.Property("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle);
}

bool TOpenDialog::Execute() {
  // A cancelled dialog leaves the values as they were.
  const std::string fileName = fileName_;
  const Integer filterIndex = filterIndex_;
  // ShowWindow appends to this list and takes its first entry as FileName, so it must start empty.
  files_->Clear();
  if (!RunModal([this] { return ShowWindow(); })) {
    // ShowWindow writes nothing on cancel; this undoes what a handler or a dialog answer may have
    // set meanwhile.
    fileName_ = fileName;
    filterIndex_ = filterIndex;
    files_->Clear();
    return false;
  }
  Complete();
  return true;
}

void TOpenDialog::Complete() {
  // FilterIndex already names the filter chosen in the dialog, so the extension follows the user's
  // choice and not the starting filter.
  const std::string extension = DefaultExtensionFor(ParseFileFilter(filter_), filterIndex_, defaultExt_);
  fileName_ = AddDefaultExtension(fileName_, extension);
  // An answer that sets only FileName still leaves Files with that one name.
  if (files_->Count() == 0 && !fileName_.empty()) files_->Add(fileName_);
  for (int i = 0; i < files_->Count(); ++i) files_->Put(i, AddDefaultExtension(files_->Get(i), extension));
}

TModalResult TOpenDialog::ShowWindow() {
  const std::vector<TFileFilter> filters = ParseFileFilter(filter_);
  QFileDialog dialog(DialogParent(), ToQString(title_));
  const bool multi = options_.Contains(ofAllowMultiSelect);
  if (IsSaveDialog()) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The sense is reversed: Qt asks before overwriting unless told not to.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options_.Contains(ofOverwritePrompt));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Multiple selection is tested first; Qt's mode for it accepts existing files only, so
    // ofFileMustExist adds nothing there.
    dialog.setFileMode(multi ? QFileDialog::ExistingFiles
                       : options_.Contains(ofFileMustExist) ? QFileDialog::ExistingFile
                                                            : QFileDialog::AnyFile);
  }
  QStringList nameFilters;
  for (const TFileFilter& filter : filters) nameFilters << QtNameFilter(filter);
  if (!nameFilters.isEmpty()) {
    dialog.setNameFilters(nameFilters);
    // FilterIndex counts from 1 and the list from 0. With three filters, 0 is clamped to 1 and
    // picks the first, and 9 is clamped to 3 and picks the last.
    dialog.selectNameFilter(nameFilters.value(std::clamp<Integer>(filterIndex_, 1, nameFilters.size()) - 1));
  }
  // Qt adds the suffix itself, so the overwrite question sees the full name.
  auto suffixFor = [&](const QString& nameFilter) {
    const Integer index = static_cast<Integer>(nameFilters.indexOf(nameFilter)) + 1;
    dialog.setDefaultSuffix(ToQString(DefaultExtensionFor(filters, index, defaultExt_)));
  };
  // The signal reports later changes of filter, so the starting filter's suffix is set by hand.
  suffixFor(dialog.selectedNameFilter());
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, suffixFor);
  if (!initialDir_.empty()) dialog.setDirectory(ToQString(initialDir_));
  if (!fileName_.empty()) dialog.selectFile(ToQString(fileName_));
  if (dialog.exec() != QDialog::Accepted) return mrCancel;
  const QStringList chosen = dialog.selectedFiles();
  // Without a name there would be no first entry to read below.
  if (chosen.isEmpty()) return mrCancel;
  for (const QString& name : chosen) files_->Add(FromQString(name));
  fileName_ = files_->Get(0);
  // With no filters there is nothing to look up, and FilterIndex keeps its value.
  if (!nameFilters.isEmpty())
    filterIndex_ = static_cast<Integer>(nameFilters.indexOf(dialog.selectedNameFilter())) + 1;
  return mrOk;
}

// ---------------------------------------------------------------------------
// TColorDialog

TColorDialog::TColorDialog(TComponent* owner) : TCommonDialog(owner), customColors_(std::make_unique<TStringList>()) {}

TColorDialog::~TColorDialog() = default;

void TColorDialog::DefineClass(TPropertyBuilder<TColorDialog>& p) {
  p.Property("Color", &TColorDialog::Color, &TColorDialog::SetColor).Default(clBlack).Idents("TColor");
  p.Property("CustomColors", &TColorDialog::CustomColors);
  p.Property("Options", &TColorDialog::Options, &TColorDialog::SetOptions).Default(TColorDialogOptions{});
}

bool TColorDialog::Execute() {
  const TColor color = color_;
  if (RunModal([this] { return ShowWindow(); })) return true;
  color_ = color;
  return false;
}

TModalResult TColorDialog::ShowWindow() {
  // Sixteen at most, since the names run from ColorA for 0 to ColorP for 15.
  const int count = std::min(QColorDialog::customCount(), 16);
  for (int i = 0; i < count; ++i) {
    const std::string value = customColors_->Values(std::string("Color") + static_cast<char>('A' + i));
    char* end = nullptr;
    const unsigned long rgb = std::strtoul(value.c_str(), &end, 16);
    // The whole value must be hexadecimal: "0000FF" sets red, while a missing line or "FF80GG"
    // leaves Qt's colour in that place.
    if (!value.empty() && *end == '\0') QColorDialog::setCustomColor(i, ToQColor(static_cast<TColor>(rgb & 0xFFFFFF)));
  }
  QColorDialog dialog(ToQColor(color_), DialogParent());
  if (dialog.exec() != QDialog::Accepted) return mrCancel;
  color_ = ColorOf(dialog.currentColor());
  // Qt keeps custom colours for the whole program, not for one dialog; after OK they are copied
  // back in the form read above, so red is written as "0000FF".
  for (int i = 0; i < count; ++i) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(ColorOf(QColorDialog::customColor(i))));
    customColors_->SetValue(std::string("Color") + static_cast<char>('A' + i), hex);
  }
  return mrOk;
}

// ---------------------------------------------------------------------------
// TFontDialog

TFontDialog::TFontDialog(TComponent* owner) : TCommonDialog(owner), font_(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

void TFontDialog::DefineClass(TPropertyBuilder<TFontDialog>& p) {
  p.Property("Device", &TFontDialog::Device, &TFontDialog::SetDevice).Default(fdScreen);
  p.Property("Font", &TFontDialog::Font);
  p.Property("MaxFontSize", &TFontDialog::MaxFontSize, &TFontDialog::SetMaxFontSize).Default(0);
  p.Property("MinFontSize", &TFontDialog::MinFontSize, &TFontDialog::SetMinFontSize).Default(0);
  p.Property("Options", &TFontDialog::Options, &TFontDialog::SetOptions).Default(TFontDialogOptions{fdEffects});
}

bool TFontDialog::Execute() {
  TFont font;
  font.Assign(font_.get());
  if (RunModal([this] { return ShowWindow(); })) return true;
  // The contents are put back into the same TFont, so a pointer taken from Font() stays valid.
  font_->Assign(&font);
  return false;
}

TModalResult TFontDialog::ShowWindow() {
  QFont start = folian::controls::ToQFont(*font_);
  // Qt rejects a point size of zero or less, so the dialog starts from at least 1.
  start.setPointSize(std::max(1, font_->Size()));
  QFontDialog dialog(start, DialogParent());
  QFontDialog::FontDialogOptions options;
  if (options_.Contains(fdFixedPitchOnly)) options |= QFontDialog::MonospacedFonts;
  if (options_.Contains(fdScalableOnly)) options |= QFontDialog::ScalableFonts;
  dialog.setOptions(options);
  if (dialog.exec() != QDialog::Accepted) return mrCancel;
  folian::controls::AssignQFont(dialog.currentFont(), *font_);
  return mrOk;
}
