/*
 * Carries one print document from its first sheet to its end, with a painter held open on the
 * printer throughout. A PDF document is written to a temporary file in the target folder, which
 * End publishes through Commit once the painter has finished; without such an output, End asks the
 * print service about the job instead.
 */
#include "platform/printing/print_job.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDir>

#include "platform/printing/pdf_output.h"
#include "platform/printing/print_service.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/files.h"

PdfFileOutput::PdfFileOutput(const std::string& folder, const std::string& title)
    : folder_(folder), title_(title), file_(QDir(QString::fromStdString(folder)).filePath(".folian-print-XXXXXX")) {
  QDir().mkpath(QString::fromStdString(folder));
  if (!file_.open()) throw EPrinter("Cannot create a PDF file in " + folder);
  temporaryName_ = file_.fileName();
  // Only the unique name is needed, as the printer writes by name; file_ still removes the file
  // when destroyed.
  file_.close();
}

std::string PdfFileOutput::Commit() {
  // A hard link publishes the file without ever replacing an existing one;
  // the temporary name goes with file_.
  const std::string from = temporaryName_.toStdString();
  // Written privately; published with the mode any saved file gets.
  if (::chmod(from.c_str(), NewFileMode()) != 0)
    throw EPrinter("Cannot write the PDF file " + from + ": " + std::strerror(errno));
  // With "Report.pdf" and "Report (2).pdf" present, two links fail with EEXIST and the third
  // attempt publishes "Report (3).pdf".
  for (Integer attempt = 1;; ++attempt) {
    std::string target = PdfOutputPath(folder_, title_, attempt);
    if (::link(from.c_str(), target.c_str()) == 0) return target;
    if (errno != EEXIST || attempt >= 10000)
      throw EPrinter("Cannot write the PDF file " + target + ": " + std::strerror(errno));
  }
}

PrintJob::PrintJob(std::unique_ptr<QPrinter> printer, std::unique_ptr<PdfFileOutput> output)
    : printer_(std::move(printer)), output_(std::move(output)) {
  if (output_) printer_->setOutputFileName(output_->TemporaryName());
  if (!painter_.begin(printer_.get())) throw EPrinter("Cannot start printing on " + printer_->printerName().toStdString());
}

PrintJob::~PrintJob() {
  if (painter_.isActive()) Abort();
}

void PrintJob::NewPage() {
  if (!printer_->newPage()) throw EPrinter("Cannot start a new page");
}

std::string PrintJob::End() {
  if (!painter_.end()) throw EPrinter("Printing failed");
  if (output_) return output_->Commit();
  // Ending the painter handed the document to the print service.
  CheckJobAccepted(printer_->printerName().toStdString());
  return {};
}

// The abort comes before end(), which would otherwise complete the document; dropping output_ then
// removes the temporary file.
void PrintJob::Abort() {
  printer_->abort();
  painter_.end();
  output_.reset();
}
