/*
 * Pins the display texts of paper sizes and bands, and the numbers that sizes and bins convert to
 * and from. The expected values are written out as literals, so a changed text or number shows up
 * as a failed comparison. Lookups by number return an optional, since not every number has a
 * match.
 */
#include <gtest/gtest.h>

#include "engine/model/display_names.h"
#include "engine/output/paper_bin.h"
#include "engine/output/paper_size.h"

namespace {

TEST(DisplayNamesTest, PaperSizesAndBandTypesHaveTheirTexts) {
  EXPECT_EQ(GetPaperSizeName(TQRPaperSize::Default), "Default size");
  EXPECT_EQ(GetPaperSizeName(TQRPaperSize::A4), "A4 210 x 297 mm");
  EXPECT_EQ(GetPaperSizeName(TQRPaperSize::Executive), "Executive7 1/2 x 10 in");
  EXPECT_EQ(GetPaperSizeName(TQRPaperSize::Env12), "Envelope #12 4 \u00be x 11");
  EXPECT_EQ(GetPaperSizeName(TQRPaperSize::Custom), "Custom Size");
  // Casting 0 to kPaperSizeCount - 1 also visits sizes not listed above, so one without a text
  // fails here with its index.
  for (int i = 0; i < kPaperSizeCount; ++i)
    EXPECT_FALSE(GetPaperSizeName(static_cast<TQRPaperSize>(i)).empty()) << i;

  EXPECT_EQ(GetBandTypeName(rbTitle), "Title");
  EXPECT_EQ(GetBandTypeName(rbGroupFooter), "Group Footer");
  EXPECT_EQ(GetBandTypeName(rbChild), "Child");
  EXPECT_EQ(GetBandTypeComponentName(rbDetail), "DetailBand");
  EXPECT_EQ(GetBandTypeComponentName(rbColumnHeader), "ColumnHeaderBand");
  EXPECT_EQ(GetBandTypeComponentName(rbChild), "ChildBand");
}

TEST(PaperNumbersTest, SizesAndBinsMapToDeviceModeNumbers) {
  EXPECT_EQ(PaperNumber(TQRPaperSize::Default), 0);
  EXPECT_EQ(PaperNumber(TQRPaperSize::A4), 9);
  EXPECT_EQ(PaperNumber(TQRPaperSize::Custom), 256);
  EXPECT_EQ(PaperSizeOfNumber(256), TQRPaperSize::Custom);
  EXPECT_EQ(PaperSizeOfNumber(26), TQRPaperSize::ESheet);
  EXPECT_EQ(PaperSizeOfNumber(300), std::nullopt);
  EXPECT_EQ(PaperWidthMM(TQRPaperSize::Env9), 98.43L);
  EXPECT_EQ(PaperLengthMM(TQRPaperSize::Note), 279.0L);
  EXPECT_EQ(PaperWidthMM(TQRPaperSize::Custom), 0);

  EXPECT_EQ(BinNumber(TQRBin::First), 1);
  EXPECT_EQ(BinNumber(TQRBin::Last), 14);
  EXPECT_EQ(BinNumber(TQRBin::LargeCapacity), 11);
  EXPECT_EQ(BinOfNumber(1), TQRBin::First);
  // Last and Cassette meet at 14: Last converts to 14, and 14 converts back to Cassette.
  EXPECT_EQ(BinOfNumber(14), TQRBin::Cassette);
  EXPECT_EQ(BinOfNumber(12), std::nullopt);
}

}  // namespace
