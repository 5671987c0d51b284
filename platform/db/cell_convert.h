#pragma once
// Conversions between database cells and the class library's values.
// Dates and times are stored as ISO text: "YYYY-MM-DD", "HH:MM:SS[.zzz]",
// "YYYY-MM-DD HH:MM:SS[.zzz]" ("T" accepted between date and time).
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/db_cell.h"
#include "platform/rtl/types.h"

namespace folian::db {

// Nothing when the text is no ISO date, time or date and time.
std::optional<TDateTime> ParseIsoDateTime(std::string_view text);
std::string IsoDate(TDateTime value);
std::string IsoTime(TDateTime value);  // milliseconds only when not zero
std::string IsoDateTime(TDateTime value);

// Raise EConvertError when the cell does not convert. Text is read in the
// invariant form the database keeps ("." decimals, ISO dates).
std::string CellAsString(const Cell& cell);
Int64 CellAsInt64(const Cell& cell);
Extended CellAsFloat(const Cell& cell);
bool CellAsBoolean(const Cell& cell);
TDateTime CellAsDateTime(const Cell& cell);

// A double as the shortest text that reads back as the same value.
std::string RoundTripFloat(double value);

}  // namespace folian::db
