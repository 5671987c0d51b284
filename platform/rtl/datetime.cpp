/*
 * Converts between TDateTime, calendar fields and text. Decode splits a value into day and time of
 * day and raises when it is out of range; formatting, weekdays and the decoding functions build on
 * it. DateTimeWriter walks a format string and appends to one output, calling itself for tokens
 * that stand for a whole settings format. Scanner goes the other way with one position in the
 * text; its Date and Time stop after what they recognize, so callers must also check AtEnd.
 */
#include "platform/rtl/datetime.h"

#include <cmath>
#include <ctime>
#include <optional>

#include "platform/rtl/exceptions.h"

namespace {

constexpr Int64 kMSecsPerDay = 86400000;
constexpr int kMinDay = -693593;  // 0001-01-01
constexpr int kMaxDay = 2958465;  // 9999-12-31

// Days since 1970-01-01 of a proleptic Gregorian date.
constexpr Int64 DaysFromCivil(Int64 y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted by 399 to round down. That keeps
  // yoe within 0..399.
  Int64 era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Five months from March on take 153 days, so the formula gives the days before each month: 0
  // for March, 31 for April, 61 for May.
  unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 days make 400 years, and 719468 days lie between 0000-03-01 and 1970-01-01. For the
  // latter date era is 4 and doe 135080: 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<Int64>(doe) - 719468;
}

void CivilFromDays(Int64 z, int& year, int& month, int& day) {
  z += 719468;
  Int64 era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days gathered so far before dividing; otherwise days late in the 400 years
  // would be counted into the following year.
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp is 0 for March and 11 for February. The next line gives January and February their calendar
  // year back.
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<Int64>(yoe) + era * 400 + (month <= 2));
}

// Comes to -25569. Adding it to a TDateTime day gives days since 1970; subtracting it goes the
// other way.
constexpr Int64 kEpochOffset = DaysFromCivil(1899, 12, 30);

struct Decoded {
  int day = 0;  // days since 1899-12-30
  int year = 0, month = 0, dayOfMonth = 0;
  int hour = 0, min = 0, sec = 0, msec = 0;
};

Decoded Decode(TDateTime value) {
  // The day of slack at each end admits times on the first and last dates, such as -693593.5 for
  // noon on 0001-01-01, and still bounds the cast to int below. The exact test has to wait until
  // rounding may have moved the day.
  if (std::isnan(value) || std::isinf(value) || value < kMinDay - 1 || value > kMaxDay + 1)
    throw EInvalidOp("Invalid floating point operation");
  Decoded d;
  double whole = std::trunc(value);
  // The size of the fraction is the time of day on both sides of day 0, hence fabs: -1.25 gives
  // day -1 and 21600000 ms, which is 06:00.
  Int64 ms = std::llround(std::fabs(value - whole) * kMSecsPerDay);
  d.day = static_cast<int>(whole);
  // A fraction of 0.999999999 rounds to 86400000 ms and becomes 00:00 of the next day. Adding one
  // is right for negative days too, since dates still run forward.
  if (ms >= kMSecsPerDay) {
    ms -= kMSecsPerDay;
    ++d.day;
  }
  if (d.day < kMinDay || d.day > kMaxDay) throw EInvalidOp("Invalid floating point operation");
  CivilFromDays(d.day + kEpochOffset, d.year, d.month, d.dayOfMonth);
  d.hour = static_cast<int>(ms / 3600000);
  d.min = static_cast<int>(ms / 60000 % 60);
  d.sec = static_cast<int>(ms / 1000 % 60);
  d.msec = static_cast<int>(ms % 1000);
  return d;
}

std::string Padded(int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// An empty prefix is no match; otherwise an empty marker string in the settings would match at
// every position. Only ASCII letters are compared without case.
bool StartsWithText(std::string_view s, std::size_t pos, std::string_view prefix) {
  if (prefix.empty() || pos + prefix.size() > s.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Upper(s[pos + i]) != Upper(prefix[i])) return false;
  return true;
}

// The length of the am/pm marker at `pos`, 0 when there is none.
std::size_t AmPmLength(std::string_view f, std::size_t pos) {
  if (StartsWithText(f, pos, "AM/PM")) return 5;
  if (StartsWithText(f, pos, "A/P")) return 3;
  if (StartsWithText(f, pos, "AMPM")) return 4;
  return 0;
}

// Whether the hour at `pos` is followed (before the next hour) by a marker.
bool UsesTwelveHours(std::string_view f, std::size_t pos) {
  char quote = 0;
  // The first a or h outside quotes settles it. In "h:nn am/pm h" the first hour uses the 12-hour
  // clock and the second doesn't.
  for (; pos < f.size(); ++pos) {
    char c = f[pos];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (Upper(c) == 'A') {
      return AmPmLength(f, pos) > 0;
    } else if (Upper(c) == 'H') {
      return false;
    }
  }
  return false;
}

class DateTimeWriter {
 public:
  DateTimeWriter(const Decoded& d, const TFormatSettings& settings) : d_(d), s_(settings) {}

  void Append(std::string_view f, int depth) {
    // Settings formats may name each other; two levels are enough.
    if (depth > 2) return;
    char lastToken = ' ';
    for (std::size_t i = 0; i < f.size();) {
      char c = f[i];
      char token = Upper(c);
      std::size_t count = 1;
      while (i + count < f.size() && Upper(f[i + count]) == token && IsLetter(c)) ++count;
      // Separators and quoted text leave lastToken alone, so the m in "h:mm" is still seen as
      // following the hour. It is then stored as N, so in "h:mm mm" the second run is the month.
      if (token == 'M' && lastToken == 'H') token = 'N';
      switch (IsLetter(c) ? token : c) {
        case 'Y':
          out_ += count <= 2 ? Padded(d_.year % 100, 2) : Padded(d_.year, 4);
          break;
        case 'M':
          if (count <= 2) out_ += Padded(d_.month, static_cast<int>(count));
          else out_ += count == 3 ? s_.ShortMonthNames[d_.month] : s_.LongMonthNames[d_.month];
          break;
        case 'D':
          if (count <= 2) out_ += Padded(d_.dayOfMonth, static_cast<int>(count));
          else if (count == 3) out_ += s_.ShortDayNames[DayIndex()];
          else if (count == 4) out_ += s_.LongDayNames[DayIndex()];
          else Append(count == 5 ? s_.ShortDateFormat : s_.LongDateFormat, depth + 1);
          break;
        case 'H': {
          int hour = d_.hour;
          // The marker is sought only in the current format string, not in one that nests it.
          // Hours 0 and 12 both show as 12, and 13 as 1.
          if (UsesTwelveHours(f, i + count)) hour = hour % 12 == 0 ? 12 : hour % 12;
          out_ += Padded(hour, count >= 2 ? 2 : 1);
          break;
        }
        case 'N':
          out_ += Padded(d_.min, count >= 2 ? 2 : 1);
          break;
        case 'S':
          out_ += Padded(d_.sec, count >= 2 ? 2 : 1);
          break;
        case 'Z':
          // 7 ms is written "007" by zzz, but "7" by z or zz.
          out_ += Padded(d_.msec, count >= 3 ? 3 : 1);
          break;
        case 'T':
          Append(count == 1 ? s_.ShortTimeFormat : s_.LongTimeFormat, depth + 1);
          break;
        case 'C':
          Append(s_.ShortDateFormat, depth + 1);
          // Milliseconds aren't looked at, so half a second past midnight still shows the date
          // alone.
          if (d_.hour != 0 || d_.min != 0 || d_.sec != 0) {
            out_ += ' ';
            Append(s_.LongTimeFormat, depth + 1);
          }
          break;
        case 'A':
          // The run counted above covers only equal letters, so count must be set to the whole
          // marker to step past it.
          if (std::size_t length = AmPmLength(f, i)) {
            AppendAmPm(f.substr(i, length));
            count = length;
          } else {
            out_ += c;
            count = 1;
          }
          break;
        case '/':
          out_ += s_.DateSeparator;
          break;
        case ':':
          out_ += s_.TimeSeparator;
          break;
        case '\'':
        case '"': {
          std::size_t end = f.find(c, i + 1);
          // An unclosed quote takes the rest of the string as text; count then passes the end,
          // which stops the loop.
          if (end == std::string_view::npos) end = f.size();
          out_.append(f.substr(i + 1, end - i - 1));
          count = end - i + 1;
          break;
        }
        default:
          out_.append(f.substr(i, count));
          break;
      }
      if (IsLetter(c)) lastToken = token;
      i += count;
    }
  }

  const std::string& Text() const { return out_; }

 private:
  // The day already includes any carry from rounding, so the name fits the printed date. The
  // result, 1..7, indexes the name tables directly.
  int DayIndex() const { return DayOfWeek(d_.day); }

  void AppendAmPm(std::string_view marker) {
    bool pm = d_.hour >= 12;
    if (marker.size() == 4) {
      out_ += pm ? s_.TimePMString : s_.TimeAMString;
    } else if (marker.size() == 5) {
      out_.append(marker.substr(pm ? 3 : 0, 2));  // "am/pm" as written
    } else {
      out_ += marker[pm ? 2 : 0];  // "a/p" as written
    }
  }

  const Decoded d_;
  const TFormatSettings& s_;
  std::string out_;
};

// A cursor over date and time text.
class Scanner {
 public:
  Scanner(std::string_view s, const TFormatSettings& settings) : s_(s), settings_(settings) {}

  bool AtEnd() {
    SkipBlanks();
    return pos_ >= s_.size();
  }
  void SkipBlanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  }
  // Consumes c only on a match, but blanks before it are used up either way.
  bool Char(char c) {
    SkipBlanks();
    if (pos_ < s_.size() && s_[pos_] == c) return ++pos_, true;
    return false;
  }
  bool Number(int& value, int* digits = nullptr) {
    SkipBlanks();
    std::size_t start = pos_;
    value = 0;
    // Nine digits always fit an int; a tenth is left unread.
    while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9' && pos_ - start < 9)
      value = value * 10 + (s_[pos_++] - '0');
    if (digits) *digits = static_cast<int>(pos_ - start);
    return pos_ > start;
  }
  // +1 for PM, -1 for AM, 0 when no marker follows.
  int AmPm() {
    SkipBlanks();
    for (auto [text, result] : {std::pair<std::string_view, int>{settings_.TimeAMString, -1},
                                {settings_.TimePMString, 1}, {"AM", -1}, {"PM", 1}}) {
      if (StartsWithText(s_, pos_, text)) {
        pos_ += text.size();
        return result;
      }
    }
    return 0;
  }

  bool Date(TDateTime& value) {
    Order order = DateOrder();
    int n1 = 0, n2 = 0, n3 = 0, digits1 = 0, digits3 = 0;
    if (!Number(n1, &digits1) || !Char(settings_.DateSeparator) || !Number(n2)) return false;
    int year = 0, month = 0, day = 0;
    // A separator may follow without a number. Going back here leaves it unread, so with "/" as
    // separator "5/6/" fails the caller's AtEnd.
    std::size_t afterTwo = pos_;
    if (Char(settings_.DateSeparator) && Number(n3, &digits3)) {
      if (order == kMDY) month = n1, day = n2, year = n3;
      else if (order == kDMY) day = n1, month = n2, year = n3;
      else year = n1, month = n2, day = n3;
      int yearDigits = order == kYMD ? digits1 : digits3;
      // The written length matters as well as the size: "24" is expanded, "0024" stays the year
      // 24.
      if (year <= 99 && yearDigits <= 2) year = ExpandTwoDigitYear(year);
    } else {
      pos_ = afterTwo;
      year = CurrentYear();
      if (order == kDMY) day = n1, month = n2;
      else month = n1, day = n2;
    }
    // Upper bounds are tested while the numbers are still int, so an oversized one is refused
    // before the cast to Word. Zeros and days past the month's end are left to TryEncodeDate.
    return year <= 9999 && month <= 12 && day <= 31 &&
           TryEncodeDate(static_cast<Word>(year), static_cast<Word>(month), static_cast<Word>(day), value);
  }

  bool Time(TDateTime& value) {
    int prefix = AmPm();
    int hour = 0, min = 0, sec = 0, msec = 0;
    if (!Number(hour)) return false;
    if (Char(settings_.TimeSeparator)) {
      if (!Number(min)) return false;
      if (Char(settings_.TimeSeparator)) {
        if (!Number(sec)) return false;
        // The digits are a plain count of milliseconds, as z writes them: ".5" is 5 ms and ".500"
        // is 500 ms.
        if (Char(settings_.DecimalSeparator) && !Number(msec)) return false;
      }
    }
    // Only one marker is read. After a leading one, a second stays in the text and fails the
    // caller's AtEnd.
    int marker = prefix != 0 ? prefix : AmPm();
    if (marker != 0) {
      if (hour < 1 || hour > 12) return false;
      // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
      hour = hour % 12 + (marker > 0 ? 12 : 0);
    }
    return hour < 24 && min < 60 && sec < 60 && msec < 1000 &&
           TryEncodeTime(static_cast<Word>(hour), static_cast<Word>(min), static_cast<Word>(sec),
                         static_cast<Word>(msec), value);
  }

 private:
  enum Order { kMDY, kDMY, kYMD };
  // The first d, m or y decides; a format with none of them counts as month first.
  Order DateOrder() const {
    for (char c : settings_.ShortDateFormat) {
      char u = Upper(c);
      if (u == 'D') return kDMY;
      if (u == 'Y') return kYMD;
      if (u == 'M') return kMDY;
    }
    return kMDY;
  }

  static int CurrentYear() {
    Word year = 0, month = 0, day = 0;
    // The :: is needed because a plain Date would name the parsing member here.
    DecodeDate(::Date(), year, month, day);
    return year;
  }

  int ExpandTwoDigitYear(int year) const {
    // In 2024 with a window of 50, base is 1974: 80 becomes 1980, while 24 becomes 1924, lies
    // before base and moves to 2024. A window of 0 keeps the current century.
    int base = CurrentYear() - settings_.TwoDigitYearCenturyWindow;
    year += base / 100 * 100;
    if (settings_.TwoDigitYearCenturyWindow > 0 && year < base) year += 100;
    return year;
  }

  std::string_view s_;
  const TFormatSettings& settings_;
  std::size_t pos_ = 0;
};

}  // namespace

TDateTime Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // Adding the time to the date is right from 1899-12-30 on; for earlier days it would have to be
  // subtracted.
  TDateTime date = EncodeDate(static_cast<Word>(local.tm_year + 1900), static_cast<Word>(local.tm_mon + 1),
                              static_cast<Word>(local.tm_mday));
  // A leap second shows as the last second of the minute.
  return date + EncodeTime(static_cast<Word>(local.tm_hour), static_cast<Word>(local.tm_min),
                           static_cast<Word>(std::min(local.tm_sec, 59)), static_cast<Word>(now.tv_nsec / 1000000));
}

TDateTime Date() { return std::trunc(Now()); }

TDateTime Time() {
  TDateTime now = Now();
  return now - std::trunc(now);
}

bool IsLeapYear(Word year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(Word year, Word month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(Word year, Word month, Word day, TDateTime& value) {
  // A month out of range needs no test of its own: DaysInMonth gives 0 for it, which any day from
  // 1 up exceeds.
  if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) return false;
  value = static_cast<TDateTime>(DaysFromCivil(year, month, day) - kEpochOffset);
  return true;
}

bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& value) {
  if (hour >= 24 || min >= 60 || sec >= 60 || msec >= 1000) return false;
  // The sum is at most 86399999, so it fits an int and the result stays below 1.
  value = static_cast<TDateTime>(((hour * 60 + min) * 60 + sec) * 1000 + msec) / kMSecsPerDay;
  return true;
}

TDateTime EncodeDate(Word year, Word month, Word day) {
  TDateTime value = 0;
  if (!TryEncodeDate(year, month, day, value)) throw EConvertError("Invalid argument to date encode");
  return value;
}

TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec) {
  TDateTime value = 0;
  if (!TryEncodeTime(hour, min, sec, msec, value)) throw EConvertError("Invalid argument to time encode");
  return value;
}

void DecodeDate(TDateTime value, Word& year, Word& month, Word& day) {
  Decoded d = Decode(value);
  year = static_cast<Word>(d.year), month = static_cast<Word>(d.month), day = static_cast<Word>(d.dayOfMonth);
}

void DecodeTime(TDateTime value, Word& hour, Word& min, Word& sec, Word& msec) {
  Decoded d = Decode(value);
  hour = static_cast<Word>(d.hour), min = static_cast<Word>(d.min);
  sec = static_cast<Word>(d.sec), msec = static_cast<Word>(d.msec);
}

int DayOfWeek(TDateTime value) {
  int day = Decode(value).day;
  // % keeps the sign, so 7 is added for negative days: day -1 gives (-1 + 7 + 6) % 7 + 1 = 6, a
  // Friday.
  return ((day % 7) + 7 + 6) % 7 + 1;  // day 0 was a Saturday
}

std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& settings) {
  DateTimeWriter writer(Decode(value), settings);
  writer.Append(format.empty() ? std::string_view("c") : format, 0);
  return writer.Text();
}

std::string FormatDateTime(std::string_view format, TDateTime value) {
  return FormatDateTime(format, value, FormatSettings);
}

std::string DateToStr(TDateTime value) { return FormatDateTime("ddddd", value); }
std::string TimeToStr(TDateTime value) { return FormatDateTime("tt", value); }
std::string DateTimeToStr(TDateTime value) { return FormatDateTime("c", value); }

bool TryStrToDate(std::string_view s, TDateTime& value) {
  Scanner scanner(s, FormatSettings);
  TDateTime date = 0;
  if (!scanner.Date(date) || !scanner.AtEnd()) return false;
  value = date;
  return true;
}

bool TryStrToTime(std::string_view s, TDateTime& value) {
  Scanner scanner(s, FormatSettings);
  TDateTime time = 0;
  if (!scanner.Time(time) || !scanner.AtEnd()) return false;
  value = time;
  return true;
}

bool TryStrToDateTime(std::string_view s, TDateTime& value) {
  Scanner scanner(s, FormatSettings);
  TDateTime date = 0, time = 0;
  // Without a date the whole text is read again from its start as a time.
  if (!scanner.Date(date)) return TryStrToTime(s, value);
  if (!scanner.AtEnd() && (!scanner.Time(time) || !scanner.AtEnd())) return false;
  // Below day 0 the time counts away from zero: 06:00 on 1899-12-29 is -1 - 0.25 = -1.25.
  value = date >= 0 ? date + time : date - time;
  return true;
}

namespace {

TDateTime ConvertOrThrow(bool (*convert)(std::string_view, TDateTime&), std::string_view s, const char* what) {
  TDateTime value = 0;
  if (!convert(s, value)) throw EConvertError("'" + std::string(s) + "' is not a valid " + what);
  return value;
}

}  // namespace

TDateTime StrToDate(std::string_view s) { return ConvertOrThrow(TryStrToDate, s, "date"); }
TDateTime StrToTime(std::string_view s) { return ConvertOrThrow(TryStrToTime, s, "time"); }
TDateTime StrToDateTime(std::string_view s) { return ConvertOrThrow(TryStrToDateTime, s, "date and time"); }
