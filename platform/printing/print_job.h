#pragma once
// One running print document: a Qt printer with a painter on its current
// sheet. Internal to platform/.
#include <memory>
#include <string>

#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

// Where the "PDF file" printer's document is written while it prints; it
// appears under its final name only once complete.
class PdfFileOutput {
 public:
  PdfFileOutput(const std::string& folder, const std::string& title);
  const QString& TemporaryName() const { return temporaryName_; }
  // Publishes the finished file under a name no other file has; returns it.
  std::string Commit();

 private:
  std::string folder_;
  std::string title_;
  QTemporaryFile file_;
  QString temporaryName_;
};

class PrintJob {
 public:
  // Starts the document and its first sheet; raises EPrinter on failure.
  PrintJob(std::unique_ptr<QPrinter> printer, std::unique_ptr<PdfFileOutput> output);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  QPainter& Painter() { return painter_; }
  // Ends the current sheet and starts the next.
  void NewPage();
  // Finishes the document; returns the file written, empty for a spooled job.
  // Raises EPrinter when the print service refused the spooled job.
  std::string End();
  // Stops the document; nothing is printed or kept.
  void Abort();

 private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<PdfFileOutput> output_;
  QPainter painter_;
};
