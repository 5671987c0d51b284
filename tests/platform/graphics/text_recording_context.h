#pragma once
// Shared by the graphics tests: a device context that keeps every text call
// with the state it was made in, and draws nothing else.
#include <string>
#include <vector>

#include "platform/graphics/device_context.h"

namespace folian::test {

class TTextRecordingContext : public TDeviceContext {
 public:
  struct TCall {
    std::u16string Text;
    Integer X, Y;
    Cardinal Options;
    std::vector<Integer> Dx;  // empty when the call had none
    TDcState State;
  };

  explicit TTextRecordingContext(Integer dpi) : TDeviceContext(Caps(dpi)) {}

  std::vector<TCall> Calls;

  void ExtTextOut(Integer x, Integer y, Cardinal options, const TRect*, std::u16string_view text,
                  const Integer* dx) override {
    Calls.push_back({std::u16string(text), x, y, options,
                     dx ? std::vector<Integer>(dx, dx + text.size()) : std::vector<Integer>(), State()});
  }
  void LineTo(Integer, Integer) override {}
  void Rectangle(Integer, Integer, Integer, Integer) override {}
  void Ellipse(Integer, Integer, Integer, Integer) override {}
  void RoundRect(Integer, Integer, Integer, Integer, Integer, Integer) override {}
  void Polygon(const TPoint*, Integer) override {}
  void Polyline(const TPoint*, Integer) override {}
  void PolyPolygon(const TPoint*, const Integer*, Integer) override {}
  void FillRect(const TRect&, const TLogBrush&) override {}
  void PatBlt(Integer, Integer, Integer, Integer, LongWord) override {}
  COLORREF SetPixel(Integer, Integer, COLORREF color) override { return color; }
  void DrawImage(const TRect&, const TPixelImage&, const TRect&, LongWord) override {}

 private:
  static TDeviceCaps Caps(Integer dpi) {
    TDeviceCaps caps;
    caps.technology = DT_RASPRINTER;
    caps.logPixelsX = caps.logPixelsY = dpi;
    caps.horzRes = 8 * dpi;
    caps.vertRes = 11 * dpi;
    return caps;
  }
};

}  // namespace folian::test
