#include "platform/graphics/font_value.h"

#include <functional>
#include <mutex>
#include <unordered_map>

namespace {

struct ValueHash {
  std::size_t operator()(const TFontValue& v) const {
    std::size_t hash = std::hash<std::string>()(v.name);
    for (std::size_t part : {std::size_t(v.height), std::size_t(v.style.Bits()), std::size_t(v.color),
                             std::size_t(v.charset), std::size_t(v.pitch)})
      hash = hash * 1099511628211u ^ part;
    return hash;
  }
};

struct ValueTable {
  // Re-entrant: a shared pointer that fails to make its count releases the
  // new value through Release while ShareFontValue holds the lock.
  std::recursive_mutex mutex;
  std::unordered_map<TFontValue, std::weak_ptr<const TSharedFontValue>, ValueHash> values;
};

// Never destroyed: fonts of static objects may go after the table would.
ValueTable& Table() {
  static auto* table = new ValueTable;
  return *table;
}

TLogFont LogFontOf(const TFontValue& value) {
  TLogFont font;
  font.height = value.height;
  font.weight = value.style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  font.italic = value.style.Contains(fsItalic);
  font.underline = value.style.Contains(fsUnderline);
  font.strikeOut = value.style.Contains(fsStrikeOut);
  font.charSet = value.charset;
  font.pitchAndFamily = value.pitch == fpFixed      ? FIXED_PITCH
                        : value.pitch == fpVariable ? VARIABLE_PITCH
                                                    : DEFAULT_PITCH;
  font.faceName = value.name;
  return font;
}

void Release(const TSharedFontValue* shared) {
  ValueTable& table = Table();
  {
    std::lock_guard<std::recursive_mutex> lock(table.mutex);
    // The entry may already name a newer value made after this one expired.
    auto entry = table.values.find(shared->value);
    if (entry != table.values.end() && entry->second.expired()) table.values.erase(entry);
  }
  delete shared;
}

}  // namespace

TFontIdentity ShareFontValue(const TFontValue& value) {
  ValueTable& table = Table();
  std::lock_guard<std::recursive_mutex> lock(table.mutex);
  auto [entry, made] = table.values.try_emplace(value);
  if (!made)
    if (TFontIdentity existing = entry->second.lock()) return existing;
  TFontIdentity shared(new TSharedFontValue{value, LogFontOf(value)}, Release);
  entry->second = shared;
  return shared;
}
