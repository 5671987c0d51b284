/*
 * Gives one name to each number that a text panel's control row and the code writing its property
 * must share. The enum is unscoped, so its values compare directly with the Byte in ChangeCode.
 */
#pragma once
// The change codes of the text panels beside the framework's own.
#include "designer/panels/change_codes.h"

enum : Byte {
  kCodeCaption = 7,
  kCodeTrailer = 8,
  kCodeParentFont = 11,
  kCodeItalic = 12,
  kCodeBold = 13,
  kCodeUnderline = 14,
  kCodeAlignLeft = 15,
  kCodeAlignCenter = 16,
  kCodeAlignRight = 17,
  kCodeTransparent = 18,
  kCodeAutoSize = 19,
  kCodeAutoStretch = 20,
  kCodeFontName = 21,
  kCodeFontSize = 22,
  kCodeTextColor = 24,
  kCodeAlignToBand = 34,
  kCodeSysDataKind = 35,
  kCodeMaster = 57,
  kCodeExpression = 58,
  kCodeMask = 59,
  kCodeWordWrap = 60,
  kCodeResetAfterPrint = 61,
};
