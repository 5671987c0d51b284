/*
 * Turns clicks and dialog keys into one virtual Click and mirrors the button's properties onto a
 * QPushButton. The members hold the truth: setters change them and call SyncWidget, which does
 * nothing until CreateWnd has made the widget and then pushes the whole state. Mouse clicks arrive
 * through the Qt signal, Enter and Escape through Dispatch. TBitBtn extends both virtual methods,
 * adding an icon to the sync and closing the form on a click of kind bkClose.
 */
#include "platform/controls/buttons.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <array>

#include "platform/controls/form.h"
#include "platform/controls/glyphs.h"
#include "platform/controls/qt_control_support.h"

using folian::controls::RunGuarded;
using folian::controls::ToQString;
using folian::controls::WidgetAs;

namespace {

// A row of kKinds, reached by using the kind's value as the index: bkNo is 5 and finds "&No". A
// change to the order of TBitBtnKind needs the same change in the table.
struct TKindInfo {
  const char* caption;
  TModalResult result;
  QStyle::StandardPixmap icon;
};

// Indexed by TBitBtnKind (bkCustom has no entry of use).
constexpr std::array<TKindInfo, 11> kKinds{{
    {"", mrNone, QStyle::SP_CustomBase},
    {"OK", mrOk, QStyle::SP_DialogOkButton},
    {"Cancel", mrCancel, QStyle::SP_DialogCancelButton},
    {"&Help", mrNone, QStyle::SP_DialogHelpButton},
    {"&Yes", mrYes, QStyle::SP_DialogYesButton},
    {"&No", mrNo, QStyle::SP_DialogNoButton},
    {"&Close", mrNone, QStyle::SP_DialogCloseButton},
    {"Abort", mrAbort, QStyle::SP_DialogAbortButton},
    {"&Retry", mrRetry, QStyle::SP_DialogRetryButton},
    {"&Ignore", mrIgnore, QStyle::SP_DialogIgnoreButton},
    {"&All", mrAll, QStyle::SP_DialogYesToAllButton},
}};

}  // namespace

// ---------------------------------------------------------------------------
// TButton

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  SetControlStyle({csSetCaption, csDoubleClicks});
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
}

void TButton::DefineClass(TPropertyBuilder<TButton>& p) { PublishButton(p); }

void TButton::SetDefault(bool value) {
  if (value == default_) return;
  default_ = value;
  SyncWidget();
}

void TButton::Click() {
  // Set before OnClick runs, so that a handler can still replace the form's result.
  if (TForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
  TWinControl::Click();
}

bool TButton::TakesReturn() const {
  TForm* form = GetParentForm(this);
  if (form == nullptr) return default_;
  TWinControl* focused = form->ActiveControl();
  if (focused == this) return true;
  // With the focus in an edit, or nowhere, the default button takes Enter. With the focus on
  // another TButton it declines, so that one Enter does not claim two buttons.
  return default_ && dynamic_cast<TButton*>(focused) == nullptr;
}

void TButton::Dispatch(TMessage& message) {
  if (message.Msg == CM_DIALOGKEY) {
    const auto key = static_cast<Word>(message.WParam);
    if (((key == VK_RETURN && TakesReturn()) || (key == VK_ESCAPE && cancel_)) && CanFocus()) {
      Click();
      message.Result = 1;
    }
    return;
  }
  TWinControl::Dispatch(message);
}

QWidget* TButton::CreateWidget(QWidget* parentWidget, const TCreateParams&) {
  auto* button = new QPushButton(parentWidget);
  // In a dialog Qt would otherwise let a focused push button become the default by itself, against
  // the choice made by default_ and TakesReturn.
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, button, [this] { RunGuarded(this, [this] { Click(); }); });
  return button;
}

void TButton::CreateWnd() {
  TWinControl::CreateWnd();
  if (auto* button = WidgetAs<QPushButton>(*this)) folian::controls::ApplyFont(*this, *button);
  // Caption and options set before the widget existed reached only the members, so they are pushed
  // here once.
  SyncWidget();
}

void TButton::TextChanged() {
  TWinControl::TextChanged();
  SyncWidget();
}

void TButton::FontChanged() {
  TWinControl::FontChanged();
  if (auto* button = WidgetAs<QPushButton>(*this)) folian::controls::ApplyFont(*this, *button);
}

void TButton::SyncWidget() {
  auto* button = WidgetAs<QPushButton>(*this);
  if (button == nullptr) return;
  button->setText(ToQString(Text()));
  button->setDefault(default_);
}

// ---------------------------------------------------------------------------
// TBitBtn

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), glyph_(std::make_unique<TBitmap>()) {
  // A strip of square images tells how many images it holds.
  glyph_->OnChange = [this](TObject*) {
    // Replaces any count set earlier, so a call to SetNumGlyphs has to follow the change of the
    // glyph to last.
    numGlyphs_ = GlyphCountOf(*glyph_);
    SyncWidget();
  };
}

TBitBtn::~TBitBtn() = default;

void TBitBtn::DefineClass(TPropertyBuilder<TBitBtn>& p) {
  PublishButton(p);
  p.Property("Glyph", &TBitBtn::Glyph);
  p.Property("Kind", &TBitBtn::Kind, &TBitBtn::SetKind).Default(bkCustom);
  p.Property("Layout", &TBitBtn::Layout, &TBitBtn::SetLayout).Default(blGlyphLeft);
  p.Property("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin).Default(-1);
  p.Property("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs).Default(1);
  p.Property("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing).Default(4);
}

void TBitBtn::SetKind(TBitBtnKind value) {
  if (value == kind_) return;
  kind_ = value;
  if (value != bkCustom) {
    const TKindInfo& info = kKinds[static_cast<std::size_t>(value)];
    // Both flags are assigned, not just switched on: going from bkOK to bkCancel turns Default off
    // and Cancel on. Going back to bkCustom skips this block and keeps the last kind's caption,
    // flags and result.
    SetDefault(value == bkOK || value == bkYes);
    SetCancel(value == bkCancel || value == bkNo);
    // A caption read from a stream stays.
    if (!ComponentState().Contains(csLoading) || Text().empty()) SetText(info.caption);
    SetModalResult(info.result);
  }
  SyncWidget();
}

void TBitBtn::SetNumGlyphs(TNumGlyphs value) {
  // Clamped before the comparison: 0 becomes 1 and 7 becomes 4, so 7 on a button that has 4
  // changes nothing.
  value = std::clamp<TNumGlyphs>(value, 1, 4);
  if (value == numGlyphs_) return;
  numGlyphs_ = value;
  SyncWidget();
}

void TBitBtn::Click() {
  // Returns before TButton::Click, so the form's ModalResult is left alone here. Without a parent
  // form it acts as an ordinary button.
  if (kind_ == bkClose) {
    if (TForm* form = GetParentForm(this)) {
      form->Close();
      return;
    }
  }
  TButton::Click();
}

void TBitBtn::SyncWidget() {
  TButton::SyncWidget();
  auto* button = WidgetAs<QPushButton>(*this);
  if (button == nullptr) return;
  QIcon icon;
  // The button's own glyph wins over the stock icon. Image 0 serves the normal state and image 1
  // the disabled one; with a single image Qt derives the disabled look itself. If neither branch
  // applies, the empty icon removes one set earlier.
  if (!glyph_->Empty()) {
    icon.addPixmap(QPixmap::fromImage(folian::controls::GlyphImage(*glyph_, 0, numGlyphs_)), QIcon::Normal);
    if (numGlyphs_ > 1)
      icon.addPixmap(QPixmap::fromImage(folian::controls::GlyphImage(*glyph_, 1, numGlyphs_)), QIcon::Disabled);
  } else if (kind_ != bkCustom) {
    icon = button->style()->standardIcon(kKinds[static_cast<std::size_t>(kind_)].icon, nullptr, button);
  }
  button->setIcon(icon);
}
