// Storing a run's pages: 1,000 recorded report pages into a page list the
// way a run does (spilling to its temporary file), plain and coded, the best
// of rounds taken in turns; and the coder's speed against copying the same
// bytes.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_report.h"
#include "engine/output/page_coder.h"
#include "engine/output/prepared_report_file.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/screen_metrics.h"
#include "shell/startup.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPages = 1000;
constexpr int kDistinctPages = 20;
constexpr int kStoreRounds = 15;
// A plain round takes a few milliseconds, a coded one about 40 times as
// long: the plain rounds, more of them, go between the coded ones, so that
// both bests come from the same stretch of time and the plain one is not a
// single quiet or busy moment.
constexpr int kPlainRoundsPerCoded = 3;
// Coded storing took 112 times as long as plain storing (the mean of five
// runs) before the coder worked on whole pages; a third of that is the target.
constexpr double kCodedVsPlainTarget = 37.0;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A page of a plain list report: a header, 40 detail lines, a footer.
TObjectPtr<TMetafile> ReportPage(int number) {
  auto page = CreateUnique<TMetafile>();
  page->SetWidth(794);
  page->SetHeight(1123);
  auto canvas = CreateUnique<TMetafileCanvas>(page.get(), nullptr);
  canvas->Font()->SetName("Liberation Sans");
  canvas->Font()->SetSize(14);
  canvas->TextOut(40, 30, "Customer list");
  canvas->Font()->SetSize(10);
  for (int line = 0; line < 40; ++line) {
    const int y = 80 + line * 24;
    canvas->TextOut(40, y, std::to_string(number * 40 + line));
    canvas->TextOut(120, y, "Customer " + std::to_string((number * 37 + line * 11) % 1000));
    canvas->TextOut(420, y, std::to_string((number + line) * 13 % 9000) + ".00");
    canvas->MoveTo(40, y + 20);
    canvas->LineTo(750, y + 20);
  }
  canvas->TextOut(40, 1080, "Page " + std::to_string(number));
  // Ends the recording; the page is complete only once the canvas is gone, and the canvas must not
  // outlive its page.
  canvas.reset();
  return page;
}

struct StoreResult {
  double seconds = 1e300;
  double bytesPerPage = 0;
};

// Stores the pages once; keeps the time when it is the best so far.
void StorePages(const std::vector<TObjectPtr<TMetafile>>& pages, bool coded, StoreResult& result) {
  const Clock::time_point start = Clock::now();
  TQRPageList list;
  list.SetCompression(coded);
  list.SetStream(std::make_unique<TQRStream>(TQRStream::kRunMemoryLimit));
  for (int n = 0; n < kPages; ++n) list.AddPage(*pages[n % pages.size()]);
  list.WriteFileHeader();
  result.seconds = std::min(result.seconds, SecondsSince(start));
  result.bytesPerPage = static_cast<double>(list.Stream()->Size()) / kPages;
}

double CodeSeconds(const std::vector<Byte>& input, int rounds) {
  const Clock::time_point start = Clock::now();
  for (int round = 0; round < rounds; ++round) {
    TMemoryStream out;
    TQRCompress coder(out, true);
    coder.Compress(input.data(), input.size());
    coder.Finish();
  }
  return SecondsSince(start);
}

// Returns the time of `rounds` copies, to match CodeSeconds: with 5 rounds it makes 320 copies and
// divides their time by 64. The input may not be empty, since its size is a divisor in the loop.
double CopySeconds(const std::vector<Byte>& input, int rounds) {
  const Clock::time_point start = Clock::now();
  std::vector<Byte> copy(input.size());
  // Reading a byte of each copy into a volatile keeps the compiler from dropping copies whose
  // result is not used.
  volatile Byte sink = 0;
  // Enough copies to measure; the ratio is per byte.
  const int copies = rounds * 64;
  for (int round = 0; round < copies; ++round) {
    std::memcpy(copy.data(), input.data(), input.size());
    sink = sink + copy[static_cast<std::size_t>(round) % copy.size()];
  }
  return SecondsSince(start) / 64;
}

}  // namespace

int main() {
  StartFolian();
  SetScreenPixelsPerInch(96);
  std::vector<TObjectPtr<TMetafile>> pages;
  std::vector<Byte> allBytes;
  for (int n = 1; n <= kDistinctPages; ++n) {
    pages.push_back(ReportPage(n));
    const auto& data = pages.back()->Data();
    allBytes.insert(allBytes.end(), data.begin(), data.end());
  }

  StoreResult stored[2];
  for (int round = 0; round < kStoreRounds; ++round) {
    for (int plain = 0; plain < kPlainRoundsPerCoded; ++plain) StorePages(pages, false, stored[0]);
    StorePages(pages, true, stored[1]);
  }
  for (bool coded : {false, true}) {
    const std::string kind = coded ? "coded" : "plain";
    folian::bench::Note("page_store_" + kind + "_pages_per_second", kPages / stored[coded].seconds, "pages/s");
    folian::bench::Note("page_store_" + kind + "_bytes_per_page", stored[coded].bytesPerPage, "bytes/page");
  }
  folian::bench::Report("page_coder", stored[1].seconds / stored[0].seconds, kCodedVsPlainTarget);

  constexpr int kRounds = 5;
  const double code = CodeSeconds(allBytes, kRounds);
  const double copy = CopySeconds(allBytes, kRounds);
  const double megabytes = static_cast<double>(allBytes.size()) * kRounds / 1e6;
  folian::bench::Note("page_coder_throughput", megabytes / code, "MB/s");
  folian::bench::Note("page_coder_time_vs_memory_copy", code / copy, "x");
  return 0;
}
