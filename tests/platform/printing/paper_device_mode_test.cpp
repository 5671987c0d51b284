/*
 * Pins the paper table to fixed numbers and sizes, then checks how device mode handles share,
 * duplicate and lock their block. The table test walks its cases by position, so the order of the
 * cases and the paper numbers must agree. The handle tests write through one handle and read
 * through the others to tell sharing from copying, and follow the lock count to see that locks and
 * unlocks balance.
 */
#include <gtest/gtest.h>

#include "platform/printing/device_mode.h"
#include "platform/printing/paper.h"
#include "platform/rtl/exceptions.h"

namespace {

struct PaperCase {
  Word number;
  Integer width, length;  // 0.1 mm
};

TEST(PaperTable, NumbersAndSizesArePinned) {
  const PaperCase cases[] = {
      {DMPAPER_LETTER, 2159, 2794},  {DMPAPER_LETTERSMALL, 2159, 2794}, {DMPAPER_TABLOID, 2794, 4318},
      {DMPAPER_LEDGER, 4318, 2794},  {DMPAPER_LEGAL, 2159, 3556},       {DMPAPER_STATEMENT, 1397, 2159},
      {DMPAPER_EXECUTIVE, 1905, 2540}, {DMPAPER_A3, 2970, 4200},        {DMPAPER_A4, 2100, 2970},
      {DMPAPER_A4SMALL, 2100, 2970}, {DMPAPER_A5, 1480, 2100},          {DMPAPER_B4, 2500, 3540},
      {DMPAPER_B5, 1820, 2570},      {DMPAPER_FOLIO, 2159, 3302},       {DMPAPER_QUARTO, 2150, 2750},
      {DMPAPER_10X14, 2540, 3556},   {DMPAPER_11X17, 2794, 4318},       {DMPAPER_NOTE, 2159, 2790},
      {DMPAPER_ENV_9, 984, 2254},    {DMPAPER_ENV_10, 1048, 2413},      {DMPAPER_ENV_11, 1143, 2635},
      {DMPAPER_ENV_12, 1016, 2794},  {DMPAPER_ENV_14, 1270, 2921},      {DMPAPER_CSHEET, 1000, 1000},
      {DMPAPER_DSHEET, 1000, 1000},  {DMPAPER_ESHEET, 1000, 1000},
  };
  ASSERT_EQ(PaperTable().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].number);
    // Numbers run from 1 without gaps, so the case at index 8 must be paper 9, DMPAPER_A4.
    EXPECT_EQ(cases[i].number, i + 1);
    const TPaperEntry* paper = FindPaper(cases[i].number);
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->number, cases[i].number);
    EXPECT_EQ(TenthMM(paper->widthMM), cases[i].width);
    EXPECT_EQ(TenthMM(paper->lengthMM), cases[i].length);
  }
  EXPECT_EQ(DMPAPER_USER, 256);
  EXPECT_EQ(FindPaper(0), nullptr);
  // The table ends at 26, and the user size has no entry because its dimensions come from the
  // device mode.
  EXPECT_EQ(FindPaper(27), nullptr);
  EXPECT_EQ(FindPaper(DMPAPER_USER), nullptr);
}

TEST(DeviceModeHandle, CopiesShareTheBlockAndDuplicateDoesNot) {
  TDeviceMode mode;
  mode.dmFields = DM_COPIES;
  mode.dmCopies = 2;
  TDeviceModeHandle handle = TDeviceModeHandle::Allocate(mode);
  TDeviceModeHandle shared = handle;
  // Taken before the write below, so this block still holds 2 copies when the shared one changes
  // to 5.
  TDeviceModeHandle copy = handle.Duplicate();
  {
    TDeviceModeLock lock(shared);
    lock->dmCopies = 5;
    EXPECT_EQ(handle.LockCount(), 1);
  }
  EXPECT_EQ(handle.LockCount(), 0);
  // A bare Lock needs its own Unlock, which returns true when it releases a lock.
  EXPECT_EQ(handle.Lock()->dmCopies, 5);
  EXPECT_TRUE(handle.Unlock());
  EXPECT_EQ(copy.Lock()->dmCopies, 2);
  EXPECT_TRUE(copy.Unlock());
  EXPECT_TRUE(shared == handle);
  EXPECT_FALSE(copy == handle);
}

TEST(DeviceModeHandle, EmptyHandleAndUnbalancedUnlock) {
  TDeviceModeHandle none;
  EXPECT_FALSE(none);
  EXPECT_THROW(none.Lock(), EPrinter);
  EXPECT_FALSE(none.Unlock());
  EXPECT_FALSE(none.Duplicate());
  TDeviceModeHandle handle = TDeviceModeHandle::Allocate({});
  // Without a lock to release, Unlock reports false and leaves the count at 0 instead of going
  // negative.
  EXPECT_FALSE(handle.Unlock());
  EXPECT_EQ(handle.LockCount(), 0);
}

}  // namespace
