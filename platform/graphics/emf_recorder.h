#pragma once
// Platform-internal: the device context that records enhanced-metafile
// records. Every call is written in logical units as made, with the state
// records (colours, modes, mapping, clipping, state stack) and object
// records (pens, brushes, fonts: created once, selected, deleted when no
// longer in use) it needs; text carries its Unicode characters and their
// advances; pictures become STRETCHDIBITS or ALPHABLEND records.
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/device_context.h"

namespace folian::graphics {

class EmfRecorder : public TDeviceContext {
 public:
  // `reference`: the device the records are measured for (its resolution
  // and size go into the header). `frame`: the picture frame in 0.01 mm;
  // empty: the bounds of what was drawn.
  EmfRecorder(const TDeviceCaps& reference, const TRect& frame);
  ~EmfRecorder() override;

  // Header, records and end record: the complete metafile. Recording ends.
  std::vector<Byte> Finish();

  COLORREF SetTextColor(COLORREF color) override;
  COLORREF SetBkColor(COLORREF color) override;
  Integer SetBkMode(Integer mode) override;
  Cardinal SetTextAlign(Cardinal align) override;
  Integer SetROP2(Integer mode) override;
  Integer SetStretchBltMode(Integer mode) override;
  Integer SetPolyFillMode(Integer mode) override;
  void SelectPen(const TLogPen& pen) override;
  void SelectBrush(const TLogBrush& brush) override;
  void SelectFont(const TLogFont& font) override;
  Integer SetMapMode(Integer mode) override;
  void SetWindowOrgEx(Integer x, Integer y, TPoint* old = nullptr) override;
  void SetWindowExtEx(Integer cx, Integer cy, TSize* old = nullptr) override;
  void SetViewportOrgEx(Integer x, Integer y, TPoint* old = nullptr) override;
  void SetViewportExtEx(Integer cx, Integer cy, TSize* old = nullptr) override;
  Integer SaveDC() override;
  bool RestoreDC(Integer saved) override;
  Integer IntersectClipRect(Integer left, Integer top, Integer right, Integer bottom) override;
  Integer ExcludeClipRect(Integer left, Integer top, Integer right, Integer bottom) override;
  Integer ExtSelectClipRgn(const TRegion* region, Integer mode) override;
  void MoveToEx(Integer x, Integer y, TPoint* old = nullptr) override;
  void LineTo(Integer x, Integer y) override;
  void Rectangle(Integer left, Integer top, Integer right, Integer bottom) override;
  void Ellipse(Integer left, Integer top, Integer right, Integer bottom) override;
  void RoundRect(Integer left, Integer top, Integer right, Integer bottom, Integer width, Integer height) override;
  void Polygon(const TPoint* points, Integer count) override;
  void Polyline(const TPoint* points, Integer count) override;
  void PolyPolygon(const TPoint* points, const Integer* counts, Integer polygons) override;
  void FillRect(const TRect& rect, const TLogBrush& brush) override;
  void PatBlt(Integer x, Integer y, Integer width, Integer height, LongWord rop) override;
  COLORREF SetPixel(Integer x, Integer y, COLORREF color) override;
  using TDeviceContext::ExtTextOut;
  void ExtTextOut(Integer x, Integer y, Cardinal options, const TRect* rect, std::u16string_view text,
                  const Integer* dx) override;
  void DrawImage(const TRect& dest, const TPixelImage& image, const TRect& src, LongWord rop) override;

 private:
  enum Kind { kPen, kBrush, kFont, kKinds };
  struct Object;
  using Selection = std::array<LongWord, kKinds>;  // object index, or a stock object

  void Record(const void* fixed, std::size_t fixedSize, std::initializer_list<std::span<const Byte>> parts = {});
  void RecordMode(LongWord type, LongWord value);
  void RecordRect(LongWord type, const TRect& rect);
  void RecordPoint(LongWord type, Integer x, Integer y);
  void Select(Kind kind, LongWord handle);
  LongWord Handle(Kind kind, const Object& value);
  void Reference(LongWord handle, int delta);
  void TouchLogical(double x1, double y1, double x2, double y2, double grow);
  void TouchPoints(const TPoint* points, Integer count);
  double PenGrowth() const;
  void RecordPoints(LongWord type16, LongWord type32, const TPoint* points, Integer count);

  TRect frame_;
  std::vector<Byte> records_;
  LongWord recordCount_ = 0;
  std::vector<Object> objects_;  // index 0 unused
  std::vector<LongWord> idle_[kKinds];  // created, not selected, kept for reuse
  Selection selected_;
  std::vector<Selection> savedSelections_;
  LongWord maxHandle_ = 0;
  bool hasBounds_ = false;
  TRect bounds_;
  bool finished_ = false;
  // The last value recorded for each mode record (by record type) since the
  // start or the last RestoreDC: setting a mode to what it is records nothing.
  std::array<std::optional<LongWord>, 128> recordedModes_;
  // Whether a clip may be in force in the records; removing none records nothing.
  bool clipRecorded_ = false;
};

}  // namespace folian::graphics
