/*
 * Pins the TDateTime model and its text forms: whole days counted from 1899-12-30, with the time
 * of day as the fraction. The tests cover encoding and decoding, then FormatDateTime and its
 * specifiers, then parsing with StrToDate, StrToTime and StrToDateTime. Formatting and parsing
 * read global settings, so a test that changes them first opens a TFormatSettingsScope, which puts
 * the old values back.
 */
#include "platform/rtl/datetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/exceptions.h"

namespace {

// Plain addition is right for dates from day 0 onward, such as the 2024 dates used here. Before
// that the time has to be subtracted: 1899-12-29 6:00 is -1.25, but -1 + 0.25 would be -0.75.
TDateTime At(Word y, Word m, Word d, Word h = 0, Word n = 0, Word s = 0, Word z = 0) {
  return EncodeDate(y, m, d) + EncodeTime(h, n, s, z);
}

TEST(DateTime, EncodeDateCountsDaysFrom1899_12_30) {
  // The rows include both ends of the range, 0001-01-01 and 9999-12-31, and leap days in 1600 and
  // 2000, which divide by 400. The decoded parts start at 0, so a decode that wrote nothing would
  // fail.
  struct Case {
    Word y, m, d;
    TDateTime value;
  } cases[] = {{1899, 12, 30, 0},  {1899, 12, 29, -1},    {1900, 1, 1, 2},        {2000, 1, 1, 36526},
               {2000, 2, 29, 36585}, {1, 1, 1, -693593},  {9999, 12, 31, 2958465}, {1600, 2, 29, -109512}};
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.value) << c.y << "-" << c.m << "-" << c.d;
    Word y = 0, m = 0, d = 0;
    DecodeDate(c.value, y, m, d);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(d, c.d);
  }
}

TEST(DateTime, EncodeRejectsBadValues) {
  // 1900 divides by 100 but not by 400, so it has no February 29. Year 0 and year 10000 lie just
  // outside the range.
  struct Case {
    Word y, m, d;
  } dates[] = {{2001, 2, 29}, {1900, 2, 29}, {0, 1, 1}, {10000, 1, 1}, {2000, 13, 1}, {2000, 0, 1}, {2000, 4, 31}, {2000, 1, 0}};
  for (const Case& c : dates) EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError) << c.y << "-" << c.m << "-" << c.d;
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 60, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
  try {
    EncodeDate(2001, 2, 29);
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Invalid argument to date encode");
  }
}

TEST(DateTime, DecodeTime) {
  EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
  Word h = 0, n = 0, s = 0, z = 0;
  DecodeTime(EncodeTime(23, 59, 59, 999), h, n, s, z);
  // Packs the four parts into one number, so a single comparison covers them: 230000000 + 5900000
  // + 59000 + 999 = 235959999.
  EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + z, 235959999);
  // Before 1899-12-30 the fraction is still the time of day.
  DecodeTime(-1.25, h, n, s, z);
  EXPECT_EQ(h, 6);
  Word y = 0, m = 0, d = 0;
  // The sign belongs to the day alone: -1.25 is day -1, December 29, plus a quarter of a day,
  // 6:00.
  DecodeDate(-1.25, y, m, d);
  EXPECT_EQ(d, 29);
  // A time that rounds to 24:00 is the next day's midnight.
  TDateTime almost = 1.9999999999;
  // The value is about 9 microseconds short of midnight, less than half a millisecond. DecodeDate
  // and DecodeTime must both carry over, or together they would be a day off; day 2 is 1900-01-01.
  DecodeDate(almost, y, m, d);
  DecodeTime(almost, h, n, s, z);
  EXPECT_EQ(y * 10000 + m * 100 + d, 19000101);
  EXPECT_EQ(h + n + s + z, 0);
}

TEST(DateTime, DecodeRejectsValuesThatAreNoDate) {
  Word y = 0, m = 0, d = 0;
  // 2958466 is the day after 9999-12-31, the first whole value past the range.
  for (TDateTime bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e10, -1e10,
                        2958466.0})
    EXPECT_THROW(DecodeDate(bad, y, m, d), EInvalidOp) << bad;
}

TEST(DateTime, DayOfWeekAndLeapYears) {
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);  // Saturday
  // This is day -6, where a plain C++ remainder can turn negative; the result must still fall in 1
  // to 7.
  EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 24)), 1);  // Sunday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 1, 1)), 2);    // Monday
  EXPECT_EQ(DayOfWeek(At(2024, 3, 5, 23, 59)), 3);    // Tuesday
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2023, 2), 28);
}

TEST(DateTime, NowIsTodayPlusTheTime) {
  TDateTime now = Now();
  TDateTime today = Date();
  EXPECT_EQ(today, std::trunc(today));
  EXPECT_GT(today, EncodeDate(2020, 1, 1));
  EXPECT_GE(Time(), 0);
  EXPECT_LT(Time(), 1);
  // The clock is read twice. If midnight falls between the reads, now is slightly less than today,
  // hence the absolute value and the wide bound.
  EXPECT_LT(std::fabs(now - today), 2);
}

// Month, day, minute and second have one digit, which shows whether a specifier pads. Hour 14
// tells the 24-hour clock from the 12-hour one, and the differing parts expose a mix-up.
const TDateTime kSample = At(2024, 3, 5, 14, 7, 9, 45);  // a Tuesday afternoon

TEST(FormatDateTime, Specifiers) {
  // A marker such as am/pm switches the hour to twelve-hour form although it comes after it, so
  // "hh:mm am/pm" gives 02:07 pm. The marker's letter case carries over to the output. The forms
  // c, t, tt, ddddd and dddddd stand for whole formats from the settings, and quoted text is
  // copied, so "h"h gives h14.
  struct Case {
    const char* format;
    const char* text;
  } cases[] = {
      {"yyyy-mm-dd hh:nn:ss.zzz", "2024-03-05 14:07:09.045"},
      {"d/m/yy", "5/3/24"},
      {"dd mmm yyyy", "05 Mar 2024"},
      {"dddd, mmmm d", "Tuesday, March 5"},
      {"ddd", "Tue"},
      {"ddddd", "3/5/2024"},
      {"dddddd", "Tuesday, March 5, 2024"},
      {"c", "3/5/2024 2:07:09 PM"},
      {"t", "2:07 PM"},
      {"tt", "2:07:09 PM"},
      {"h:mm", "14:07"},  // m after h is minutes
      {"h:m", "14:7"},
      {"mm", "03"},
      {"hh:mm am/pm", "02:07 pm"},
      {"h:nn A/P", "2:07 P"},
      {"h AMPM", "2 PM"},
      {"H:NN AM/PM", "2:07 PM"},
      {"YYYY", "2024"},
      {"z s n", "45 9 7"},
      {"'Date:' yyyy", "Date: 2024"},
      {"\"h\"h", "h14"},
      {"a", "a"},
      {"x", "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.format, kSample), c.text) << c.format;
}

TEST(FormatDateTime, TwelveHourClockAroundMidnightAndNoon) {
  // Hours 0 and 12 both show as 12 on the twelve-hour clock; without a marker hour 0 stays 0.
  EXPECT_EQ(FormatDateTime("h:nn am/pm", At(2024, 1, 1, 0, 5)), "12:05 am");
  EXPECT_EQ(FormatDateTime("h:nn am/pm", At(2024, 1, 1, 12, 5)), "12:05 pm");
  EXPECT_EQ(FormatDateTime("h:nn", At(2024, 1, 1, 0, 5)), "0:05");
  EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 3, 5)), "3/5/2024");  // no time at midnight
}

TEST(FormatDateTime, FollowsTheSettings) {
  TFormatSettingsScope scope;
  DateSeparator = '-';
  TimeSeparator = '.';
  // In a format '/' and ':' are placeholders for the current separators, not literal characters.
  EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn", kSample), "2024-03-05 14.07");
  ShortDateFormat = "dd/mm/yyyy";
  LongTimeFormat = "hh:nn:ss";
  // Name lists start at 1 and the week starts on Sunday, so index 3 is March here and Tuesday in
  // the next line.
  LongMonthNames[3] = "M\u00E4rz";
  LongDayNames[3] = "Dienstag";
  EXPECT_EQ(DateToStr(kSample), "05-03-2024");
  EXPECT_EQ(TimeToStr(kSample), "14.07.09");
  EXPECT_EQ(DateTimeToStr(kSample), "05-03-2024 14.07.09");
  EXPECT_EQ(FormatDateTime("dddd d mmmm", kSample), "Dienstag 5 M\u00E4rz");
  // Formats that name each other end instead of looping.
  ShortDateFormat = "ddddd";
  // "ddddd" stands for ShortDateFormat, which now refers to itself. Just the return without an
  // exception is checked, not the text.
  EXPECT_NO_THROW(DateToStr(kSample));
}

TEST(FormatDateTime, DefaultSettingsArePinned) {
  TFormatSettings d;
  EXPECT_EQ(d.DecimalSeparator, '.');
  EXPECT_EQ(d.ThousandSeparator, ',');
  EXPECT_EQ(d.DateSeparator, '/');
  EXPECT_EQ(d.TimeSeparator, ':');
  EXPECT_EQ(d.ShortDateFormat, "m/d/yyyy");
  EXPECT_EQ(d.LongDateFormat, "dddd, mmmm d, yyyy");
  EXPECT_EQ(d.ShortTimeFormat, "h:nn AMPM");
  EXPECT_EQ(d.LongTimeFormat, "h:nn:ss AMPM");
  EXPECT_EQ(d.CurrencyString, "$");
  EXPECT_EQ(d.CurrencyDecimals, 2);
  EXPECT_EQ(d.ShortMonthNames[12], "Dec");
  EXPECT_EQ(d.LongDayNames[1], "Sunday");
  // Valid indexes are 1 to 12 for months and 1 to 7 for days; the checks take one past the end and
  // one before the start.
  EXPECT_THROW(d.ShortMonthNames[13], ERangeError);
  EXPECT_THROW(d.ShortDayNames[0], ERangeError);
  {
    TFormatSettingsScope scope;
    DecimalSeparator = ',';
    ShortMonthNames[1] = "x";
  }
  // The inner scope has ended by now, so its changes to the globals must be undone, including a
  // single element of a name list.
  EXPECT_EQ(DecimalSeparator, '.');
  EXPECT_EQ(ShortMonthNames[1], "Jan");
}

TEST(StrToDateTime, Dates) {
  struct Case {
    const char* text;
    TDateTime value;
  } cases[] = {{"3/5/2024", EncodeDate(2024, 3, 5)},
               {" 12 / 31 / 1999 ", EncodeDate(1999, 12, 31)},
               {"2/29/2000", EncodeDate(2000, 2, 29)}};
  for (const Case& c : cases) EXPECT_EQ(StrToDate(c.text), c.value) << c.text;
  for (const char* text : {"", "abc", "2/30/2024", "13/1/2024", "3-5-2024", "3/5/2024x", "3//2024", "3/5/99999", "/5/2024"})
    EXPECT_THROW(StrToDate(text), EConvertError) << text;
  try {
    StrToDate("x");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x' is not a valid date");
  }
}

TEST(StrToDateTime, ShortYearsAndMissingYears) {
  Word year = 0, month = 0, day = 0;
  // A date without a year takes the current one, so the expected value is built from today's date.
  DecodeDate(Date(), year, month, day);
  EXPECT_EQ(StrToDate("3/5"), EncodeDate(year, 3, 5));
  // Keeps the leading zero: 2005 gives "05", not "5".
  auto twoDigits = [](int y) { return std::to_string(y % 100 / 10) + std::to_string(y % 10); };
  // The window: 50 years back, 49 ahead.
  EXPECT_EQ(StrToDate("1/1/" + twoDigits(year + 1)), EncodeDate(static_cast<Word>(year + 1), 1, 1));
  // Both years fall inside the window. In 2024, "25" reads as 2025 and "84" as 1984.
  EXPECT_EQ(StrToDate("1/1/" + twoDigits(year - 40)), EncodeDate(static_cast<Word>(year - 40), 1, 1));
}

TEST(StrToDateTime, DateOrderFollowsShortDateFormat) {
  TFormatSettingsScope scope;
  // The order of the parts comes from this format. DateSeparator is changed along with it so that
  // the two agree with the text being parsed.
  ShortDateFormat = "dd.mm.yyyy";
  DateSeparator = '.';
  EXPECT_EQ(StrToDate("5.3.2024"), EncodeDate(2024, 3, 5));
  ShortDateFormat = "yyyy-mm-dd";
  DateSeparator = '-';
  EXPECT_EQ(StrToDate("2024-03-05"), EncodeDate(2024, 3, 5));
  EXPECT_THROW(StrToDate("3/5/2024"), EConvertError);
}

TEST(StrToDateTime, Times) {
  // With a marker the hour must be 1 to 12, so "13:00 PM" and "0:30 AM" are refused below. 12 AM
  // is hour 0 and 12 PM stays 12. The marker may also stand in front, as in "PM 2:07".
  struct Case {
    const char* text;
    TDateTime value;
  } cases[] = {{"14:07", EncodeTime(14, 7, 0, 0)},       {"2:07 PM", EncodeTime(14, 7, 0, 0)},
               {"2:07 pm", EncodeTime(14, 7, 0, 0)},     {"12:00 AM", 0},
               {"12:30 PM", EncodeTime(12, 30, 0, 0)},  {"14:07:09", EncodeTime(14, 7, 9, 0)},
               {"14:07:09.045", EncodeTime(14, 7, 9, 45)}, {"PM 2:07", EncodeTime(14, 7, 0, 0)},
               {"9", EncodeTime(9, 0, 0, 0)}};
  for (const Case& c : cases) EXPECT_EQ(StrToTime(c.text), c.value) << c.text;
  for (const char* text : {"", "x", "13:00 PM", "0:30 AM", "25:00", "14:60", "14:", "14:07:61", "14:07 XM"})
    EXPECT_THROW(StrToTime(text), EConvertError) << text;
  try {
    StrToTime("x");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x' is not a valid time");
  }
}

TEST(StrToDateTime, DateAndTime) {
  EXPECT_EQ(StrToDateTime("3/5/2024 14:07:09"), At(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ(StrToDateTime("3/5/2024"), EncodeDate(2024, 3, 5));
  EXPECT_EQ(StrToDateTime("2:07 PM"), EncodeTime(14, 7, 0, 0));
  // The date is day -1 and the time 0.25. For a negative day the time is subtracted, giving -1.25
  // and not -0.75.
  EXPECT_EQ(StrToDateTime("12/29/1899 6:00"), -1.25);
  EXPECT_THROW(StrToDateTime("3/5/2024 x"), EConvertError);
  try {
    StrToDateTime("3/5/2024 x");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'3/5/2024 x' is not a valid date and time");
  }
  // The 1850 date has a negative value, so the round trip also covers days before 1899-12-30.
  for (TDateTime d : {EncodeDate(2024, 3, 5), EncodeDate(1999, 12, 31), EncodeDate(1850, 7, 4)})
    EXPECT_EQ(StrToDate(DateToStr(d)), d);
  EXPECT_EQ(StrToDateTime(DateTimeToStr(At(2024, 3, 5, 14, 7, 9))), At(2024, 3, 5, 14, 7, 9));
}

}  // namespace
