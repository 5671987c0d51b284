/*
 * Gives drawing code one shared set of numbers for alignment, pens, brushes, fonts, bitmaps,
 * regions and device queries. Some groups are plain enumerations, compared with ==; others are bit
 * fields that are ORed into one word and taken apart with a mask. Several bit-field values are 0,
 * so a bit test cannot find them. The functions at the end pack three colour bytes into a COLORREF
 * and take them out again.
 */
#pragma once
// The device context's numbered constants, with the values the metafile
// formats and the program's drawing code use.
#include "platform/rtl/types.h"

using COLORREF = LongWord;  // $00BBGGRR
// Differs from any colour built by RGB, whose top byte is 0, so it can stand for "no colour" in
// comparisons.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Text alignment
constexpr Cardinal TA_NOUPDATECP = 0, TA_UPDATECP = 1;
// TA_CENTER (6) contains the bit of TA_RIGHT (2), so testing that bit alone also matches centred
// text. Mask with TA_HORZ_MASK first, then compare the result with ==.
constexpr Cardinal TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6;
constexpr Cardinal TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24;
constexpr Cardinal TA_RTLREADING = 256;
// An alignment of 30 splits into 30 & 6 = 6, TA_CENTER, and 30 & 24 = 24, TA_BASELINE.
constexpr Cardinal TA_HORZ_MASK = 6, TA_VERT_MASK = 24;

// Background modes
constexpr Integer TRANSPARENT = 1, OPAQUE = 2;

// Mapping modes
constexpr Integer MM_TEXT = 1, MM_LOMETRIC = 2, MM_HIMETRIC = 3, MM_LOENGLISH = 4, MM_HIENGLISH = 5,
                  MM_TWIPS = 6, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8;

// Binary raster operations of the pen
constexpr Integer R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4, R2_MASKPENNOT = 5,
                  R2_NOT = 6, R2_XORPEN = 7, R2_NOTMASKPEN = 8, R2_MASKPEN = 9, R2_NOTXORPEN = 10, R2_NOP = 11,
                  R2_MERGENOTPEN = 12, R2_COPYPEN = 13, R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16;

// ExtTextOut options
constexpr Cardinal ETO_OPAQUE = 0x2, ETO_CLIPPED = 0x4, ETO_GLYPH_INDEX = 0x10, ETO_RTLREADING = 0x80,
                   ETO_IGNORELANGUAGE = 0x1000, ETO_PDY = 0x2000;

// Pens
constexpr Cardinal PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5,
                   PS_INSIDEFRAME = 6, PS_USERSTYLE = 7, PS_ALTERNATE = 8, PS_STYLE_MASK = 0xF;
constexpr Cardinal PS_ENDCAP_ROUND = 0, PS_ENDCAP_SQUARE = 0x100, PS_ENDCAP_FLAT = 0x200, PS_ENDCAP_MASK = 0xF00;
constexpr Cardinal PS_JOIN_ROUND = 0, PS_JOIN_BEVEL = 0x1000, PS_JOIN_MITER = 0x2000, PS_JOIN_MASK = 0xF000;
// A pen style is the OR of one value from each group: PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_DASH is
// 0x10201, and the four masks give back 0x10000, 0 for the round join, 0x200 and 1.
constexpr Cardinal PS_COSMETIC = 0, PS_GEOMETRIC = 0x10000, PS_TYPE_MASK = 0xF0000;

// Brushes
constexpr Cardinal BS_SOLID = 0, BS_NULL = 1, BS_HOLLOW = 1, BS_HATCHED = 2, BS_PATTERN = 3, BS_DIBPATTERN = 5,
                   BS_DIBPATTERNPT = 6;
constexpr Cardinal HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3, HS_CROSS = 4,
                   HS_DIAGCROSS = 5;

// Stretch and fill modes
constexpr Integer BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4;
constexpr Integer ALTERNATE = 1, WINDING = 2;

// Ternary raster operations
constexpr LongWord SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046,
                   SRCERASE = 0x00440328, NOTSRCCOPY = 0x00330008, NOTSRCERASE = 0x001100A6, MERGECOPY = 0x00C000CA,
                   MERGEPAINT = 0x00BB0226, PATCOPY = 0x00F00021, PATPAINT = 0x00FB0A09, PATINVERT = 0x005A0049,
                   DSTINVERT = 0x00550009, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062;

// Device-independent bitmaps
constexpr Cardinal DIB_RGB_COLORS = 0, DIB_PAL_COLORS = 1;
constexpr Cardinal BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_JPEG = 4, BI_PNG = 5;

// Clipping regions
constexpr Integer RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5;
constexpr Integer RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3;

// Device capabilities
constexpr Integer DRIVERVERSION = 0, TECHNOLOGY = 2, HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10,
                  BITSPIXEL = 12, PLANES = 14, NUMBRUSHES = 16, NUMPENS = 18, NUMFONTS = 22, NUMCOLORS = 24,
                  TEXTCAPS = 34, RASTERCAPS = 38, ASPECTX = 40, ASPECTY = 42, ASPECTXY = 44, LOGPIXELSX = 88,
                  LOGPIXELSY = 90, SIZEPALETTE = 104, NUMRESERVED = 106, COLORRES = 108, PHYSICALWIDTH = 110,
                  PHYSICALHEIGHT = 111, PHYSICALOFFSETX = 112, PHYSICALOFFSETY = 113, SCALINGFACTORX = 114,
                  SCALINGFACTORY = 115;
constexpr Integer DT_PLOTTER = 0, DT_RASDISPLAY = 1, DT_RASPRINTER = 2, DT_METAFILE = 5;

// Fonts
constexpr Integer FW_DONTCARE = 0, FW_THIN = 100, FW_LIGHT = 300, FW_NORMAL = 400, FW_MEDIUM = 500,
                  FW_SEMIBOLD = 600, FW_BOLD = 700, FW_HEAVY = 900;
constexpr Byte ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, MAC_CHARSET = 77, SHIFTJIS_CHARSET = 128,
               HANGEUL_CHARSET = 129, JOHAB_CHARSET = 130, GB2312_CHARSET = 134, CHINESEBIG5_CHARSET = 136,
               GREEK_CHARSET = 161, TURKISH_CHARSET = 162, VIETNAMESE_CHARSET = 163, HEBREW_CHARSET = 177,
               ARABIC_CHARSET = 178, BALTIC_CHARSET = 186, RUSSIAN_CHARSET = 204, THAI_CHARSET = 222,
               EASTEUROPE_CHARSET = 238, OEM_CHARSET = 255;
// The pitch uses the low bits and the FF_ family the high four, so both fit one byte: FF_SWISS |
// VARIABLE_PITCH is 0x22.
constexpr Byte DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2;
constexpr Byte FF_DONTCARE = 0, FF_ROMAN = 0x10, FF_SWISS = 0x20, FF_MODERN = 0x30, FF_SCRIPT = 0x40,
               FF_DECORATIVE = 0x50;
constexpr Byte DEFAULT_QUALITY = 0, DRAFT_QUALITY = 1, PROOF_QUALITY = 2, NONANTIALIASED_QUALITY = 3,
               ANTIALIASED_QUALITY = 4;

// Red goes into the lowest byte, the reverse of the usual RRGGBB notation: RGB(255, 128, 0) is
// 0x000080FF. The casts make the shifts work on unsigned 32-bit values.
constexpr COLORREF RGB(Byte r, Byte g, Byte b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr Byte GetRValue(COLORREF c) { return static_cast<Byte>(c & 0xFF); }
constexpr Byte GetGValue(COLORREF c) { return static_cast<Byte>((c >> 8) & 0xFF); }
// The mask drops the top byte, so CLR_INVALID reads as 255 here and is not reported as invalid;
// compare the whole value for that.
constexpr Byte GetBValue(COLORREF c) { return static_cast<Byte>((c >> 16) & 0xFF); }
