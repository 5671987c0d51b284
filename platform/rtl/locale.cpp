/*
 * Answers two questions about the system locale, each from an override if one is set and otherwise
 * from QLocale. The overrides are shared by the whole process and guarded by one mutex. The system
 * locale is asked again on each call without an override, as nothing is cached.
 */
#include "platform/rtl/locale.h"

#include <QLocale>
#include <mutex>
#include <utility>

namespace {

std::mutex overrideMutex;
std::optional<TMeasurementSystem> measurementOverride;
std::optional<Word> languageOverride;

Word LanguageId(QLocale::Language language) {
  // Both written forms of Norwegian map to the same id. A language not in this table comes out as
  // LANG_NEUTRAL.
  static constexpr std::pair<QLocale::Language, Word> kIds[] = {
      {QLocale::Chinese, LANG_CHINESE},   {QLocale::Czech, LANG_CZECH},         {QLocale::Danish, LANG_DANISH},
      {QLocale::German, LANG_GERMAN},     {QLocale::Greek, LANG_GREEK},         {QLocale::English, LANG_ENGLISH},
      {QLocale::Spanish, LANG_SPANISH},   {QLocale::Finnish, LANG_FINNISH},     {QLocale::French, LANG_FRENCH},
      {QLocale::Hungarian, LANG_HUNGARIAN}, {QLocale::Italian, LANG_ITALIAN},   {QLocale::Japanese, LANG_JAPANESE},
      {QLocale::Korean, LANG_KOREAN},     {QLocale::Dutch, LANG_DUTCH},         {QLocale::NorwegianBokmal, LANG_NORWEGIAN},
      {QLocale::NorwegianNynorsk, LANG_NORWEGIAN}, {QLocale::Polish, LANG_POLISH}, {QLocale::Portuguese, LANG_PORTUGUESE},
      {QLocale::Russian, LANG_RUSSIAN},   {QLocale::Swedish, LANG_SWEDISH},     {QLocale::Turkish, LANG_TURKISH}};
  for (auto [qt, id] : kIds)
    if (qt == language) return id;
  return LANG_NEUTRAL;
}

}  // namespace

TMeasurementSystem LocaleMeasurementSystem() {
  {
    // The inner block frees the mutex before QLocale is asked, so the lock covers just the read of
    // the override.
    std::lock_guard lock(overrideMutex);
    if (measurementOverride) return *measurementOverride;
  }
  // Only the US system counts as inches; QLocale's separate UK imperial system is reported as
  // metric.
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? TMeasurementSystem::msUSInches
                                                                             : TMeasurementSystem::msMetric;
}

// Passing an empty optional clears the override.
void SetLocaleMeasurementSystemOverride(std::optional<TMeasurementSystem> system) {
  std::lock_guard lock(overrideMutex);
  measurementOverride = system;
}

Word LocalePrimaryLanguage() {
  {
    std::lock_guard lock(overrideMutex);
    if (languageOverride) return *languageOverride;
  }
  return LanguageId(QLocale::system().language());
}

void SetLocalePrimaryLanguageOverride(std::optional<Word> language) {
  std::lock_guard lock(overrideMutex);
  languageOverride = language;
}
