/*
 * Converts between enumeration values and drop-down entries in both directions. Plain enumerations
 * show their identifiers, while band types show descriptive texts from string resources that also
 * hold the identifier. Reading back goes by the text of the drop-down, not its index, and leaves
 * the old value in place when the text matches nothing.
 */
#include "designer/panels/enum_lists.h"

#include "designer/texts/program_texts.h"
#include "platform/rtl/string_utils.h"

namespace {

constexpr int kFirstBandText = 31001;
constexpr int kLastBandText = 31011;
constexpr size_t kMostText = 255;

struct TBandText {
  std::string name, description;
};

// SplitNameAndText takes the description before the name, hence the argument order.
TBandText BandText(int id) {
  TBandText band;
  std::string whole;
  SplitNameAndText(id, band.description, band.name, whole);
  return band;
}

}  // namespace

void InitIdentifierValues(const TEnumType& type, int current, TDropDown& dropDown) {
  dropDown.Items()->Clear();
  for (int value = 0; value < type.Count(); ++value) {
    dropDown.Items()->Add(type.NameOf(value));
    // Entries are added from ordinal 0 upwards, so an entry's index equals its value.
    if (value == current) dropDown.SetItemIndex(value);
  }
}

int IdentifierValue(const TEnumType& type, int value, const TDropDown& dropDown) {
  const std::string text = dropDown.GetText();
  if (text.empty()) return value;
  const int named = type.ValueOf(text);
  return named < 0 ? value : named;
}

void InitBandValues(TQRBandType current, TDropDown& dropDown) {
  const TEnumType& types = TEnumTraits<TQRBandType>::Info();
  dropDown.Items()->Clear();
  for (int id = kFirstBandText; id <= kLastBandText; ++id) {
    const TBandText band = BandText(id);
    dropDown.Items()->Add(band.description);
    // Here the index follows the order of the strings, not the ordinals, so the entry just added
    // is selected by its position.
    if (types.ValueOf(band.name) == current) dropDown.SetItemIndex(dropDown.Items()->Count() - 1);
  }
}

void SetBandValue(TQRBandType& value, const TDropDown& dropDown) {
  const std::string text = TrimSpaces(dropDown.GetText());
  if (text.empty()) return;
  for (int id = kFirstBandText; id <= kLastBandText; ++id) {
    const TBandText band = BandText(id);
    // The first matching description decides; if its name is then unknown to the enumeration, the
    // value stays and the search still ends.
    if (!SameText(TrimSpaces(band.description), text)) continue;
    const int named = TEnumTraits<TQRBandType>::Info().ValueOf(band.name);
    if (named >= 0) value = static_cast<TQRBandType>(named);
    return;
  }
}

// "rbTitle|Title band" gives the name "rbTitle" and the text "Title band"; later bars remain part
// of the text.
void SplitNameAndText(int id, std::string& text, std::string& name, std::string& whole) {
  whole = GetResText(id);
  const size_t bar = whole.find('|');
  if (bar == std::string::npos) {
    text = name = whole;
    return;
  }
  name = whole.substr(0, bar);
  text = whole.substr(bar + 1, kMostText);
}

std::string TrimSpaces(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  // A blank string leaves early, so the line below has a character to find at both ends.
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}
