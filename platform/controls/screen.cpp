/*
 * Answers size, resolution and font queries, and keeps the application's forms in order of
 * activation. The form class, as a friend, adds, removes and activates entries in one list, and
 * the active form leads on to the active control. The list holds plain pointers, so a form has to
 * be removed before it dies. Datamodules aren't kept here but looked up afresh on each request.
 */
#include "platform/controls/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "platform/classes/component_lookup.h"
#include "platform/classes/data_module.h"
#include "platform/controls/form.h"
#include "platform/controls/qt_input_mapping.h"
#include "platform/graphics/qt_application.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_list.h"

TScreen* Screen = nullptr;

namespace {
QSize PrimaryScreenSize() {
  folian::platform::EnsureGuiApplication();
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
}

// Follows the order of GlobalRoots, so an index is good only while no root comes or goes.
std::vector<TDataModule*> LiveDataModules() {
  std::vector<TDataModule*> modules;
  for (TComponent* root : GlobalRoots())
    if (auto* module = dynamic_cast<TDataModule*>(root)) modules.push_back(module);
  return modules;
}
}  // namespace

TScreen::TScreen(TComponent* owner) : TComponent(owner) {}

TScreen::~TScreen() {
  // Only a cursor other than crDefault was pushed onto Qt's override stack, so only then is there
  // one to pop.
  if (cursor_ != crDefault && QGuiApplication::instance() != nullptr) QGuiApplication::restoreOverrideCursor();
}

// Each dimension falls back by itself: an override of 800, 0 pins the width and still reads the
// real height.
Integer TScreen::Width() const { return widthOverride_ > 0 ? widthOverride_ : PrimaryScreenSize().width(); }
Integer TScreen::Height() const { return heightOverride_ > 0 ? heightOverride_ : PrimaryScreenSize().height(); }

void TScreen::SetSizeOverride(Integer width, Integer height) {
  widthOverride_ = width;
  heightOverride_ = height;
}

Integer TScreen::PixelsPerInch() const { return ScreenPixelsPerInch(); }
void TScreen::SetPixelsPerInch(Integer value) { SetScreenPixelsPerInch(value); }

TForm* TScreen::Forms(Integer index) const {
  if (index < 0 || index >= FormCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return forms_[static_cast<std::size_t>(index)];
}

Integer TScreen::DataModuleCount() const { return static_cast<Integer>(LiveDataModules().size()); }

TDataModule* TScreen::DataModules(Integer index) const {
  std::vector<TDataModule*> modules = LiveDataModules();
  if (index < 0 || index >= static_cast<Integer>(modules.size()))
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return modules[static_cast<std::size_t>(index)];
}

TStrings* TScreen::Fonts() {
  if (!fonts_) {
    fonts_ = std::make_unique<TStringList>();
    for (const std::string& name : ScreenFontNames()) fonts_->Add(name);
  }
  return fonts_.get();
}

void TScreen::SetCursor(TCursor value) {
  if (value == cursor_) return;
  folian::platform::EnsureGuiApplication();
  // Qt stacks override cursors. Popping the old one before pushing the next keeps at most one
  // entry from here, so crDefault needs a single pop.
  if (cursor_ != crDefault) QGuiApplication::restoreOverrideCursor();
  cursor_ = value;
  if (value != crDefault) QGuiApplication::setOverrideCursor(QCursor(folian::controls::CursorShapeOf(value)));
}

TWinControl* TScreen::ActiveControl() const { return activeForm_ != nullptr ? activeForm_->ActiveControl() : nullptr; }

void TScreen::AddForm(TForm* form) {
  if (std::find(forms_.begin(), forms_.end(), form) == forms_.end()) forms_.push_back(form);
}

void TScreen::RemoveForm(TForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  // Otherwise ActiveControl would go through a dead form.
  if (activeForm_ == form) activeForm_ = nullptr;
}

void TScreen::SetActiveForm(TForm* form) {
  activeForm_ = form;
  auto it = std::find(forms_.begin(), forms_.end(), form);
  // Moves the form to the front and keeps the others in order: activating C in A, B, C gives C, A,
  // B. Null isn't found and leaves the order alone.
  if (it != forms_.end()) std::rotate(forms_.begin(), it, it + 1);
}
