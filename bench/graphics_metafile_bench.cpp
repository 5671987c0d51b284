// A report page of 200 text lines and 50 rectangles: drawn straight onto an
// image, recorded into an enhanced metafile, and that metafile played onto
// an image. Playing should cost at most half again as much as drawing.
#include <algorithm>
#include <chrono>
#include <string>

#include "bench/bench_report.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/screen_metrics.h"
#include "shell/startup.h"

namespace {

constexpr int kPageWidth = 794, kPageHeight = 1123;  // A4 at 96 dpi
constexpr int kRounds = 20;

// Both the bitmap and the metafile canvas go through this one routine, so the timings compare
// equal work. The white fill covers what an earlier round drew.
void DrawPage(TCanvas& canvas) {
  canvas.Brush()->SetColor(clWhite);
  canvas.FillRect({0, 0, kPageWidth, kPageHeight});
  canvas.Font()->SetName("Arial");
  canvas.Font()->SetSize(9);
  canvas.Brush()->SetStyle(bsClear);
  for (int line = 0; line < 200; ++line) {
    if (line % 20 == 0) canvas.Font()->SetStyle(line % 40 == 0 ? TFontStyles{fsBold} : TFontStyles{});
    const int column = line % 2, row = line / 2;
    canvas.TextOut(40 + column * 360, 40 + row * 10,
                   "Line " + std::to_string(line) + ": Customer order, quantity 12, total 1,234.56");
  }
  canvas.Pen()->SetWidth(1);
  for (int box = 0; box < 50; ++box) {
    canvas.Brush()->SetColor(box % 2 ? clSilver : clYellow);
    canvas.Brush()->SetStyle(box % 5 == 0 ? bsClear : bsSolid);
    // Ten boxes to a row, the rows stacked upwards: box 49 lands at (670, 1012), over the height
    // of the last text rows.
    const int x = 40 + (box % 10) * 70, y = 1060 - (box / 10) * 12;
    canvas.Rectangle(x, y, x + 60, y + 10);
  }
}

// Returns the seconds of one call, averaged over the fastest of three attempts: a best attempt of
// 0.2 s gives 0.01 s.
template <typename F>
double Seconds(F work) {
  double best = 1e9;
  for (int attempt = 0; attempt < 3; ++attempt) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best / kRounds;
}

}  // namespace

int main() {
  StartFolian();
  SetScreenPixelsPerInch(96);
  TBitmap page;
  page.SetSize(kPageWidth, kPageHeight);
  DrawPage(*page.Canvas());  // warms the font caches

  TMetafile metafile;
  metafile.SetWidth(kPageWidth);
  metafile.SetHeight(kPageHeight);
  // The canvas must be destroyed before the metafile is played, since that completes the
  // recording; here it ends with each call.
  auto record = [&] {
    TMetafileCanvas canvas(&metafile);
    DrawPage(canvas);
  };
  record();

  const double direct = Seconds([&] { DrawPage(*page.Canvas()); });
  const double recording = Seconds(record);
  // The target rectangle has the metafile's own size, so playing is timed without scaling.
  const double playing = Seconds([&] { page.Canvas()->StretchDraw({0, 0, kPageWidth, kPageHeight}, &metafile); });

  folian::bench::Note("metafile_direct_draw", direct * 1e3, "ms");
  folian::bench::Note("metafile_record_ratio", recording / direct, "x direct");
  folian::bench::Note("metafile_bytes", static_cast<double>(metafile.Data().size()), "bytes");
  folian::bench::Report("metafile_play", playing / direct, 1.5);
  return 0;
}
