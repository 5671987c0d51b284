#pragma once
// Platform-internal: the device context over a Qt painter, for images,
// pixmaps, widgets and printers. Coordinates are mapped and rounded here,
// so GDI's pixel rules hold exactly; lines and shapes are drawn aliased.
//
//   QtDeviceContext dc(painter, caps);   // a painter the caller keeps active
//   QtDeviceContext dc(image, caps);     // its own painter on an image
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

#include "platform/graphics/device_context.h"
#include "platform/graphics/font_engine.h"

class QtDeviceContext : public TDeviceContext {
 public:
  // Draws through `painter`, which the caller began and keeps active for
  // this context's life; its transform at this moment is the device space.
  QtDeviceContext(QPainter& painter, const TDeviceCaps& caps);
  // Draws on `image` (32-bit) with a painter of its own, begun when first
  // needed and ended by ReleasePainter or the destructor.
  QtDeviceContext(QImage& image, const TDeviceCaps& caps);
  ~QtDeviceContext() override;

  // Ends the own painter so the image can be changed by other means; the
  // next drawing call begins it again with the same state.
  void ReleasePainter();
  // Points an image context at another image (after a resize).
  void Retarget(QImage& image, const TDeviceCaps& caps);
  QPainter& Painter();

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
  COLORREF GetPixel(Integer x, Integer y) const override;
  using TDeviceContext::ExtTextOut;
  void ExtTextOut(Integer x, Integer y, Cardinal options, const TRect* rect, std::u16string_view text,
                  const Integer* dx) override;
  void DrawImage(const TRect& dest, const TPixelImage& image, const TRect& src, LongWord rop) override;
  bool GetImage(const TRect& src, TPixelImage& out) const override;

 private:
  struct PenShape;
  void Begin();
  void ApplyClip();
  void ResetComposition();
  PenShape CurrentPenShape() const;
  QPen LinePen(const PenShape& shape, COLORREF color) const;
  QBrush BrushOf(const TLogBrush& brush) const;
  void FillDeviceRect(const QRect& rect, const QBrush& brush);
  void StrokeLines(const QPolygon& points, bool closed, const PenShape& shape, COLORREF color);
  void DrawMarker(int kind, double left, double baseline, double advance, double ascent, const QColor& color);
  // Where a text's glyphs go from its reference point, device pixels.
  struct TextPlacement {
    int originX;
    int baseline;
    int width;
  };
  // The shaped text in textRun_ at textX_, moved by `at`.
  void DrawTextRun(const folian::graphics::ResolvedFont& font, QPoint at, const TextPlacement& placement);

  QPainter* painter_ = nullptr;
  std::unique_ptr<QPainter> ownPainter_;
  QImage* image_ = nullptr;
  QTransform deviceTransform_;
  Cardinal appliedClipVersion_ = 0;
  bool rasterOps_ = false;
  // Kept from text to text, so that their room is reused.
  std::vector<double> unitStart_;
  std::vector<folian::graphics::RunGlyph> textRun_;
  std::vector<int> textX_;
  std::vector<quint32> glyphIndexes_;
  std::vector<QPointF> glyphPoints_;
};

// The capabilities of an image drawn at `pixelsPerInch`.
TDeviceCaps ImageDeviceCaps(const QImage& image, int pixelsPerInch);
