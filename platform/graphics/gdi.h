#pragma once
// The device-context calls in their GDI form, for code written against it
// (SetTextAlign(Canvas.Handle, TA_TOP), StretchDIBits...). Palettes are
// accepted and ignored; every device shows true colour.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"

inline Cardinal SetTextAlign(HDC dc, Cardinal align) { return dc->SetTextAlign(align); }
inline Cardinal GetTextAlign(HDC dc) { return dc->State().textAlign; }
inline Integer SetBkMode(HDC dc, Integer mode) { return dc->SetBkMode(mode); }
inline Integer GetBkMode(HDC dc) { return dc->State().bkMode; }
inline COLORREF SetBkColor(HDC dc, COLORREF color) { return dc->SetBkColor(color); }
inline COLORREF SetTextColor(HDC dc, COLORREF color) { return dc->SetTextColor(color); }
inline Integer SetROP2(HDC dc, Integer mode) { return dc->SetROP2(mode); }
inline Integer SetStretchBltMode(HDC dc, Integer mode) { return dc->SetStretchBltMode(mode); }
inline Integer SetMapMode(HDC dc, Integer mode) { return dc->SetMapMode(mode); }
inline Integer GetMapMode(HDC dc) { return dc->State().mapMode; }
inline bool SetWindowOrgEx(HDC dc, Integer x, Integer y, TPoint* old) {
  dc->SetWindowOrgEx(x, y, old);
  return true;
}
inline bool SetWindowExtEx(HDC dc, Integer cx, Integer cy, TSize* old) {
  dc->SetWindowExtEx(cx, cy, old);
  return true;
}
inline bool SetViewportOrgEx(HDC dc, Integer x, Integer y, TPoint* old) {
  dc->SetViewportOrgEx(x, y, old);
  return true;
}
inline bool SetViewportExtEx(HDC dc, Integer cx, Integer cy, TSize* old) {
  dc->SetViewportExtEx(cx, cy, old);
  return true;
}
inline Integer SaveDC(HDC dc) { return dc->SaveDC(); }
inline bool RestoreDC(HDC dc, Integer saved) { return dc->RestoreDC(saved); }
inline Integer IntersectClipRect(HDC dc, Integer l, Integer t, Integer r, Integer b) {
  return dc->IntersectClipRect(l, t, r, b);
}
inline Integer ExcludeClipRect(HDC dc, Integer l, Integer t, Integer r, Integer b) {
  return dc->ExcludeClipRect(l, t, r, b);
}
// A region of none removes the clip.
inline Integer SelectClipRgn(HDC dc, const TRegion* region) { return dc->SelectClipRgn(region); }
inline Integer GetDeviceCaps(HDC dc, Integer index) { return dc->GetDeviceCaps(index); }
inline bool MoveToEx(HDC dc, Integer x, Integer y, TPoint* old) {
  dc->MoveToEx(x, y, old);
  return true;
}
inline bool LineTo(HDC dc, Integer x, Integer y) {
  dc->LineTo(x, y);
  return true;
}
inline bool ExtTextOut(HDC dc, Integer x, Integer y, Cardinal options, const TRect* rect, std::string_view text,
                       const Integer* dx) {
  dc->ExtTextOut(x, y, options, rect, text, dx);
  return true;
}
inline bool TextOut(HDC dc, Integer x, Integer y, std::string_view text) {
  dc->TextOut(x, y, text);
  return true;
}
inline bool GetTextExtentPoint32(HDC dc, std::string_view text, TSize& size) {
  size = dc->GetTextExtent(text);
  return true;
}
inline bool GetTextMetrics(HDC dc, TTextMetric& metric) {
  metric = dc->GetTextMetrics();
  return true;
}
inline HPALETTE SelectPalette(HDC, HPALETTE, bool) { return nullptr; }
inline Integer RealizePalette(HDC) { return 0; }

// The whole bits of a DIB (header and colour table at `bitmapInfo`, rows
// at `bits`, sized as the header says) stretched into the destination;
// `ySrc` counts from the bottom of a bottom-up DIB. Returns the rows drawn.
Integer StretchDIBits(HDC dc, Integer xDest, Integer yDest, Integer destWidth, Integer destHeight, Integer xSrc,
                      Integer ySrc, Integer srcWidth, Integer srcHeight, const void* bits, const void* bitmapInfo,
                      Cardinal usage, LongWord rop);

// A memory device context compatible with the screen (`dc` must be none).
std::unique_ptr<TDeviceContext> CreateCompatibleDC(HDC dc);
// The installed font families.
std::vector<std::string> EnumFonts(HDC dc);
