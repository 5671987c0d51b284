#pragma once
// The number and date settings the conversion routines read. They are
// plain mutable globals with fixed English/US defaults (not taken from the
// system locale), so output is the same on every machine until the program
// or a test changes them.
#include <array>
#include <string>

#include "platform/rtl/exceptions.h"

// A 1-based array of names, as the library indexes month and day names.
template <int N>
class TNameArray {
 public:
  TNameArray() = default;
  explicit TNameArray(std::array<std::string, N> names) : names_(std::move(names)) {}
  // Raises ERangeError outside 1 .. N.
  std::string& operator[](int index) { return names_[Checked(index)]; }
  const std::string& operator[](int index) const { return names_[Checked(index)]; }
  bool operator==(const TNameArray&) const = default;

 private:
  static std::size_t Checked(int index) {
    if (index < 1 || index > N) throw ERangeError("Range check error");
    return static_cast<std::size_t>(index - 1);
  }
  std::array<std::string, N> names_;
};

struct TFormatSettings {
  char DecimalSeparator = '.';
  char ThousandSeparator = ',';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "m/d/yyyy";
  std::string LongDateFormat = "dddd, mmmm d, yyyy";
  std::string ShortTimeFormat = "h:nn AMPM";
  std::string LongTimeFormat = "h:nn:ss AMPM";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
  std::string CurrencyString = "$";
  // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
  int CurrencyFormat = 0;
  // 0 "($1)", 1 "-$1", 2 "$-1", 3 "$1-", 4 "(1$)", 5 "-1$", 6 "1-$", 7 "1$-",
  // 8 "-1 $", 9 "-$ 1", 10 "1 $-", 11 "$ 1-", 12 "$ -1", 13 "1- $",
  // 14 "($ 1)", 15 "(1 $)".
  int NegCurrFormat = 0;
  int CurrencyDecimals = 2;
  // Two-digit years read by StrToDate fall within this many years before
  // the current year and 100 - this many after it (0: the current century).
  int TwoDigitYearCenturyWindow = 50;
  TNameArray<12> ShortMonthNames{{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}};
  TNameArray<12> LongMonthNames{{"January", "February", "March", "April", "May", "June", "July", "August",
                                 "September", "October", "November", "December"}};
  TNameArray<7> ShortDayNames{{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}};
  TNameArray<7> LongDayNames{{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}};
};

// The settings every routine without a settings argument uses.
extern TFormatSettings FormatSettings;

// The class library's global names for the same settings.
inline char& DecimalSeparator = FormatSettings.DecimalSeparator;
inline char& ThousandSeparator = FormatSettings.ThousandSeparator;
inline char& DateSeparator = FormatSettings.DateSeparator;
inline char& TimeSeparator = FormatSettings.TimeSeparator;
inline std::string& ShortDateFormat = FormatSettings.ShortDateFormat;
inline std::string& LongDateFormat = FormatSettings.LongDateFormat;
inline std::string& ShortTimeFormat = FormatSettings.ShortTimeFormat;
inline std::string& LongTimeFormat = FormatSettings.LongTimeFormat;
inline std::string& TimeAMString = FormatSettings.TimeAMString;
inline std::string& TimePMString = FormatSettings.TimePMString;
inline std::string& CurrencyString = FormatSettings.CurrencyString;
inline int& CurrencyFormat = FormatSettings.CurrencyFormat;
inline int& NegCurrFormat = FormatSettings.NegCurrFormat;
inline int& CurrencyDecimals = FormatSettings.CurrencyDecimals;
inline int& TwoDigitYearCenturyWindow = FormatSettings.TwoDigitYearCenturyWindow;
inline TNameArray<12>& ShortMonthNames = FormatSettings.ShortMonthNames;
inline TNameArray<12>& LongMonthNames = FormatSettings.LongMonthNames;
inline TNameArray<7>& ShortDayNames = FormatSettings.ShortDayNames;
inline TNameArray<7>& LongDayNames = FormatSettings.LongDayNames;

// Saves the global settings and restores them when it goes; a test changes
// what it needs inside the scope.
class TFormatSettingsScope {
 public:
  TFormatSettingsScope() : saved_(FormatSettings) {}
  ~TFormatSettingsScope() { FormatSettings = saved_; }
  TFormatSettingsScope(const TFormatSettingsScope&) = delete;
  TFormatSettingsScope& operator=(const TFormatSettingsScope&) = delete;

 private:
  TFormatSettings saved_;
};
