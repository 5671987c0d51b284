/*
 * Checks that overrides of the measurement system and primary language take effect, that a later
 * one replaces an earlier one, and that std::nullopt restores the previous answers.
 */
#include "platform/rtl/locale.h"

#include <gtest/gtest.h>

namespace {

TEST(Locale, OverridesWinUntilCleared) {
  // Both values depend on the machine, so they are read first and compared only with themselves at
  // the end.
  TMeasurementSystem system = LocaleMeasurementSystem();
  Word language = LocalePrimaryLanguage();
  SetLocaleMeasurementSystemOverride(TMeasurementSystem::msUSInches);
  SetLocalePrimaryLanguageOverride(LANG_JAPANESE);
  EXPECT_EQ(LocaleMeasurementSystem(), TMeasurementSystem::msUSInches);
  EXPECT_EQ(LocalePrimaryLanguage(), LANG_JAPANESE);
  SetLocaleMeasurementSystemOverride(TMeasurementSystem::msMetric);
  EXPECT_EQ(LocaleMeasurementSystem(), TMeasurementSystem::msMetric);
  SetLocaleMeasurementSystemOverride(std::nullopt);
  SetLocalePrimaryLanguageOverride(std::nullopt);
  EXPECT_EQ(LocaleMeasurementSystem(), system);
  EXPECT_EQ(LocalePrimaryLanguage(), language);
}

}  // namespace
