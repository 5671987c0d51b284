#pragma once
// The drop-down lists of enumerated values in the editor panels. Most list
// the identifiers of their enumeration; the band-type list shows the
// descriptions of strings 31001 to 31011 ("rbTitle|Title band", ...).
#include <string>

#include "designer/widgets/drop_down.h"
#include "engine/model/band_type.h"
#include "platform/classes/properties.h"

// The identifiers from the first to the last, `current` selected.
void InitIdentifierValues(const TEnumType& type, int current, TDropDown& dropDown);
// The ordinal the drop-down's text names (any case), else `value`: an empty
// text or one that names no identifier changes nothing.
int IdentifierValue(const TEnumType& type, int value, const TDropDown& dropDown);

template <StreamableEnum E>
void InitEnumValues(E current, TDropDown& dropDown) {
  InitIdentifierValues(TEnumTraits<E>::Info(), current, dropDown);
}

template <StreamableEnum E>
void SetEnumValue(E& value, const TDropDown& dropDown) {
  value = static_cast<E>(IdentifierValue(TEnumTraits<E>::Info(), value, dropDown));
}

void InitBandValues(TQRBandType current, TDropDown& dropDown);
// The band type whose description equals the text, both without blanks at
// either end and in any case; else `value` stays.
void SetBandValue(TQRBandType& value, const TDropDown& dropDown);

// Whole := string `id`; with a bar, Name is what stands before the first
// bar and Text what follows (at most 255 characters), else both are Whole.
void SplitNameAndText(int id, std::string& text, std::string& name, std::string& whole);
// Without leading and trailing spaces (only the space character counts).
std::string TrimSpaces(const std::string& s);
