/*
 * Keeps one record per component class and, apart from the records, the palette pages whose
 * entries point to them. Registering a class rejects duplicates, enters it for streaming if need
 * be, stores its record and puts an entry on a page made on demand. Pages can later be rearranged
 * or replaced while the records stay put, since nothing here removes a record. Lookups by class
 * name search the records and so also find classes on no page; lookups by page and index go
 * through EntryAt.
 */
#include "designer/base/palette_registry.h"

#include <algorithm>
#include <optional>

#include "designer/texts/program_texts.h"
#include "platform/controls/application.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_utils.h"

namespace {

const char* const kUnknownName = "?????";
const char* const kFallbackGlyph = "TFOLIAN";

void LoadClassGlyph(TBitmap& glyph, const std::string& className) {
  for (const std::string& resource : {className, std::string(kFallbackGlyph)}) {
    // Catching inside the loop lets a missing class bitmap fall through to the fallback glyph; the
    // message box is reached only when both loads raise.
    try {
      glyph.LoadFromResourceName(resource);
      return;
    } catch (const Exception&) {
    }
  }
  Application->MessageBox("BITMAP " + className + " not found in resource");
}

}  // namespace

// Compares the class found under the name with cls itself, so a different class registered under
// that name gives false.
bool IsRegisteredClass(TClass cls) { return GetClass(cls->Name()) == cls; }

void TFolPaletteRegistry::RegisterPaletteClass(const std::string& page, TClass classRef, TComponentFactory factory) {
  const std::string& className = classRef->Name();
  auto same = [classRef](const std::unique_ptr<TFolInfoRec>& info) { return info->ClassRef == classRef; };
  // Runs before anything is stored, so a refused duplicate leaves records and pages as they were.
  if (std::any_of(classes_.begin(), classes_.end(), same)) throw Exception("Duplicate class" + className);
  if (!IsRegisteredClass(classRef)) RegisterClass(classRef, factory);
  // The record sits on the heap, so the pointers held by page entries stay valid when classes_
  // grows.
  TFolInfoRec* info = classes_.emplace_back(std::make_unique<TFolInfoRec>(classRef)).get();
  if (!page.empty()) {
    TPalettePage* target = FindPage(page);
    if (target == nullptr) target = &pages_.emplace_back(TPalettePage{page, {}});
    target->entries.push_back({className, info});
  }
  info->Hint = className;
  LoadClassGlyph(info->Glyph, className);
}

void TFolPaletteRegistry::MovePaletteClass(const std::string& page, const std::string& className) {
  std::optional<TPageEntry> moved;
  for (TPalettePage& source : pages_) {
    auto found = std::find_if(source.entries.begin(), source.entries.end(),
                              [&](const TPageEntry& entry) { return SameText(entry.className, className); });
    if (found == source.entries.end()) continue;
    // Copied before the erase, which destroys the entry on its old page.
    moved = *found;
    source.entries.erase(found);
    break;
  }
  // Returning here keeps an unknown or unplaced class from creating an empty page.
  if (!moved) return;
  TPalettePage* target = FindPage(page);
  // A new first page shifts the others, so page indexes taken before the call no longer match.
  if (target == nullptr) target = &*pages_.insert(pages_.begin(), TPalettePage{page, {}});
  target->entries.insert(target->entries.begin(), *moved);
}

void TFolPaletteRegistry::SetPalettePages(
    const std::vector<std::pair<std::string, std::vector<TFolInfoRec*>>>& pages) {
  // Only page entries go; the records belong to classes_, so the pointers in the argument stay
  // usable.
  pages_.clear();
  for (const auto& [name, infos] : pages) {
    if (infos.empty()) continue;
    TPalettePage& page = pages_.emplace_back(TPalettePage{name, {}});
    for (TFolInfoRec* info : infos) page.entries.push_back({info->ClassRef->Name(), info});
  }
}

TFolInfoRec* TFolPaletteRegistry::FindPaletteInfo(const std::string& className) const {
  for (const auto& info : classes_)
    if (SameText(info->ClassRef->Name(), className)) return info.get();
  return nullptr;
}

TClass TFolPaletteRegistry::GetPaletteClass(const std::string& className) const {
  const TFolInfoRec* info = FindPaletteInfo(className);
  return info == nullptr ? nullptr : info->ClassRef;
}

void TFolPaletteRegistry::SetPaletteClassHint(const std::string& className, int stringId) {
  TFolInfoRec* info = FindPaletteInfo(className);
  if (info == nullptr) return;
  info->Hint = GetResText(stringId);
  if (info->Hint.empty()) info->Hint = className;
}

void TFolPaletteRegistry::GetPaletteClassHint(const std::string& className, bool& known, std::string& hint) const {
  // The default drops the first character, so an unregistered TFoo gives Foo. The empty test is
  // needed because substr(1) raises on an empty string.
  hint = className.empty() ? std::string() : className.substr(1);
  const TFolInfoRec* info = FindPaletteInfo(className);
  known = info != nullptr;
  if (known && !info->Hint.empty()) hint = info->Hint;
}

void TFolPaletteRegistry::SetClassEditPanel(const std::string& className, TFolPanel* panel) {
  if (TFolInfoRec* info = FindPaletteInfo(className)) info->SetEditPanel(panel);
}

TFolPanel* TFolPaletteRegistry::GetClassEditPanel(const std::string& className) const {
  const TFolInfoRec* info = FindPaletteInfo(className);
  return info == nullptr ? nullptr : info->EditPanel();
}

void TFolPaletteRegistry::AssignClassEditPanels(TWinControl& form) {
  for (Integer i = 0; i < form.ControlCount(); ++i) {
    auto* panel = ObjectAs<TFolPanel>(form.Controls(i));
    // The length test also protects substr(2) below, which raises for a name shorter than two
    // characters.
    if (panel == nullptr || panel->Name().size() < 2 || !SameText(panel->Name().substr(0, 2), "ed")) continue;
    SetClassEditPanel("T" + panel->Name().substr(2), panel);
  }
}

std::string TFolPaletteRegistry::GetPalettePageName(Integer page) const {
  if (page < 0 || page >= PalettePageCount()) return kUnknownName;
  return pages_[page].name;
}

Integer TFolPaletteRegistry::GetPaletteClassCount(Integer page) const {
  if (page < 0 || page >= PalettePageCount()) return -1;
  return static_cast<Integer>(pages_[page].entries.size());
}

TFolInfoRec* TFolPaletteRegistry::GetPaletteInfo(Integer page, Integer index) const {
  const TPageEntry* entry = EntryAt(page, index);
  return entry == nullptr ? nullptr : entry->info;
}

std::string TFolPaletteRegistry::GetPaletteClassName(Integer page, Integer index) const {
  const TPageEntry* entry = EntryAt(page, index);
  return entry == nullptr ? kUnknownName : entry->className;
}

TFolPaletteRegistry::TPalettePage* TFolPaletteRegistry::FindPage(const std::string& name) {
  for (TPalettePage& page : pages_)
    if (SameText(page.name, name)) return &page;
  return nullptr;
}

const TFolPaletteRegistry::TPageEntry* TFolPaletteRegistry::EntryAt(Integer page, Integer index) const {
  // A bad page has the count -1, so this one test rejects it too: with three pages, page 9 gives
  // -1 and even index 0 is not below that.
  if (index < 0 || index >= GetPaletteClassCount(page)) return nullptr;
  return &pages_[page].entries[index];
}

TFolPaletteRegistry& PaletteRegistry() {
  static TFolPaletteRegistry registry;
  return registry;
}
