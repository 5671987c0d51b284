#pragma once
// TDateTime: days since 1899-12-30 with the time of day as the fraction
// (before that day the integer part counts back and the fraction still
// means time of day: -1.25 is 1899-12-29 06:00). Text forms follow the
// date settings of format_settings.h.
#include <string>
#include <string_view>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/types.h"

TDateTime Now();
TDateTime Date();
TDateTime Time();

// Raise EConvertError "Invalid argument to date encode" /
// "Invalid argument to time encode" for values out of range.
TDateTime EncodeDate(Word year, Word month, Word day);
TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec);
bool TryEncodeDate(Word year, Word month, Word day, TDateTime& value);
bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& value);
// Milliseconds are rounded; a time that rounds to 24:00 belongs to the next
// day. NaN, infinities and dates outside 1/1/1 .. 12/31/9999 raise EInvalidOp.
void DecodeDate(TDateTime value, Word& year, Word& month, Word& day);
void DecodeTime(TDateTime value, Word& hour, Word& min, Word& sec, Word& msec);
// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime value);
bool IsLeapYear(Word year);
// Days in the month, 0 for a month outside 1..12.
int DaysInMonth(Word year, Word month);

// c d dd ddd dddd ddddd dddddd m mm mmm mmmm (minutes right after an hour)
// yy yyyy h hh n nn s ss z zzz t tt am/pm a/p ampm / : 'text' "text";
// other characters are copied. Letters are case-insensitive; am/pm and a/p
// keep the case written; an am/pm marker makes the hours 12-hour.
std::string FormatDateTime(std::string_view format, TDateTime value);
std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& settings);
std::string DateToStr(TDateTime value);      // "ddddd"
std::string TimeToStr(TDateTime value);      // "tt"
std::string DateTimeToStr(TDateTime value);  // "c"

// Numbers in ShortDateFormat's order of day, month and year, separated by
// DateSeparator; the year may be left out (this year) or given with two
// digits (TwoDigitYearCenturyWindow). Raises EConvertError
// "'<s>' is not a valid date".
TDateTime StrToDate(std::string_view s);
// h[:n[:s[.z]]] with TimeSeparator and an optional AM/PM marker (the
// settings' strings or "AM"/"PM"). Raises EConvertError
// "'<s>' is not a valid time".
TDateTime StrToTime(std::string_view s);
// A date, optionally followed by a time. Raises EConvertError
// "'<s>' is not a valid date and time".
TDateTime StrToDateTime(std::string_view s);
bool TryStrToDate(std::string_view s, TDateTime& value);
bool TryStrToTime(std::string_view s, TDateTime& value);
bool TryStrToDateTime(std::string_view s, TDateTime& value);
