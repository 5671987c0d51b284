#pragma once
// The designer's class registry: every component class a user can place or
// a report can hold, each with its glyph, hint and the inline edit panel of
// the main window that edits it; and the palette pages that hold, in
// palette order, the classes a user places from the component palette. A
// class registered on the empty page name is known but on no page. Every
// class registered here is registered for streaming too.
//
// Page and index arguments out of range (below 0 or not below the count)
// give the "?????" name, the count -1 or null.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "designer/widgets/fol_panel.h"
#include "platform/classes/class_registry.h"
#include "platform/controls/live_controls.h"
#include "platform/graphics/bitmap.h"

class TWinControl;

class TFolInfoRec : public TObject {
  FOLIAN_CLASS(TFolInfoRec, TObject)

 public:
  explicit TFolInfoRec(TClass classRef) : ClassRef(classRef) {}

  TClass ClassRef;
  TBitmap Glyph;
  std::string Hint;

  // Not owned; null once the panel goes.
  TFolPanel* EditPanel() const { return static_cast<TFolPanel*>(editPanel_.Get()); }
  void SetEditPanel(TFolPanel* panel) { editPanel_.Reset(panel); }

 private:
  folian::controls::TControlRef editPanel_;
};

class TFolPaletteRegistry {
 public:
  TFolPaletteRegistry() = default;
  TFolPaletteRegistry(const TFolPaletteRegistry&) = delete;
  TFolPaletteRegistry& operator=(const TFolPaletteRegistry&) = delete;

  // Raises Exception "Duplicate class<class name>" for a class registered
  // before. Registers the class for streaming unless it is registered, and
  // gives it the glyph of the bitmap resource named like the class, else
  // the glyph TFOLIAN (when that is missing too, a message box says so).
  void RegisterPaletteClass(const std::string& page, TClass classRef, TComponentFactory factory);
  template <typename T>
  void RegisterPaletteClass(const std::string& page) {
    RegisterPaletteClass(page, T::StaticClass(), [](TComponent* owner) -> TComponent* { return Create<T>(owner); });
  }
  template <typename... T>
  void RegisterPaletteClasses(const std::string& page) {
    (RegisterPaletteClass<T>(page), ...);
  }
  // Moves a class that sits on a page to the front of the page `page`
  // (made as the first page when there is none); nothing for a class on no
  // page.
  void MovePaletteClass(const std::string& page, const std::string& className);

  // Class names compare without regard to case; null for an unknown class.
  TFolInfoRec* FindPaletteInfo(const std::string& className) const;
  TClass GetPaletteClass(const std::string& className) const;
  // The string-table text `stringId`, or the class name when it is empty.
  void SetPaletteClassHint(const std::string& className, int stringId);
  // The registered hint; for an unknown class (known False) or an empty
  // hint, the class name without its first character.
  void GetPaletteClassHint(const std::string& className, bool& known, std::string& hint) const;
  void SetClassEditPanel(const std::string& className, TFolPanel* panel);
  TFolPanel* GetClassEditPanel(const std::string& className) const;
  // Each direct child of `form` that is a TFolPanel named "ed..." (any
  // case) edits the class "T..." (edQRLabel edits TQRLabel).
  void AssignClassEditPanels(TWinControl& form);

  // Replaces every page by `pages` (name and records, in order); a page
  // without classes is left out. The records stay the registry's.
  void SetPalettePages(const std::vector<std::pair<std::string, std::vector<TFolInfoRec*>>>& pages);
  Integer PalettePageCount() const { return static_cast<Integer>(pages_.size()); }
  std::string GetPalettePageName(Integer page) const;
  Integer GetPaletteClassCount(Integer page) const;
  TFolInfoRec* GetPaletteInfo(Integer page, Integer index) const;
  std::string GetPaletteClassName(Integer page, Integer index) const;

  // Every record, in registration order.
  const std::vector<std::unique_ptr<TFolInfoRec>>& PaletteClassList() const { return classes_; }

 private:
  struct TPageEntry {
    std::string className;
    TFolInfoRec* info;
  };
  struct TPalettePage {
    std::string name;
    std::vector<TPageEntry> entries;
  };
  TPalettePage* FindPage(const std::string& name);
  const TPageEntry* EntryAt(Integer page, Integer index) const;

  std::vector<std::unique_ptr<TFolInfoRec>> classes_;
  std::vector<TPalettePage> pages_;
};

// The program's registry, filled at start-up (StartPalette).
TFolPaletteRegistry& PaletteRegistry();

// Whether `cls` is registered for streaming (under its own name).
bool IsRegisteredClass(TClass cls);
// Registers each class for streaming unless it is registered already.
template <typename... T>
void RegisterStreamingClasses() {
  ((IsRegisteredClass(T::StaticClass()) ? void() : RegisterClass<T>()), ...);
}
