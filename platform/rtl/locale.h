#pragma once
// What the program asks of the system locale: its measurement system and
// its primary language. Both can be overridden (for tests and the command
// line); the override wins until it is cleared.
#include <optional>

#include "platform/rtl/types.h"

enum class TMeasurementSystem { msMetric, msUSInches };

// From LC_MEASUREMENT (or LC_ALL / LANG) of the system locale.
TMeasurementSystem LocaleMeasurementSystem();
void SetLocaleMeasurementSystemOverride(std::optional<TMeasurementSystem> system);

// Primary language ids of the locale, numbered as the system's locale
// identifiers number them.
constexpr Word LANG_NEUTRAL = 0x00;
constexpr Word LANG_CHINESE = 0x04;
constexpr Word LANG_CZECH = 0x05;
constexpr Word LANG_DANISH = 0x06;
constexpr Word LANG_GERMAN = 0x07;
constexpr Word LANG_GREEK = 0x08;
constexpr Word LANG_ENGLISH = 0x09;
constexpr Word LANG_SPANISH = 0x0A;
constexpr Word LANG_FINNISH = 0x0B;
constexpr Word LANG_FRENCH = 0x0C;
constexpr Word LANG_HUNGARIAN = 0x0E;
constexpr Word LANG_ITALIAN = 0x10;
constexpr Word LANG_JAPANESE = 0x11;
constexpr Word LANG_KOREAN = 0x12;
constexpr Word LANG_DUTCH = 0x13;
constexpr Word LANG_NORWEGIAN = 0x14;
constexpr Word LANG_POLISH = 0x15;
constexpr Word LANG_PORTUGUESE = 0x16;
constexpr Word LANG_RUSSIAN = 0x19;
constexpr Word LANG_SWEDISH = 0x1D;
constexpr Word LANG_TURKISH = 0x1F;

// The locale's language (LC_MESSAGES / LANG), LANG_NEUTRAL when unknown.
Word LocalePrimaryLanguage();
void SetLocalePrimaryLanguageOverride(std::optional<Word> language);
