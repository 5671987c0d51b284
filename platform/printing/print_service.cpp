/*
 * Asks CUPS about a queue before a job and about the outcome after one, turning bad answers into
 * EPrinter. The outcome is CUPS's last status on this thread, so CheckJobAccepted must run before
 * another CUPS call replaces it.
 */
#include "platform/printing/print_service.h"

#include <cups/cups.h>

#include <memory>

#include "platform/rtl/exceptions.h"

namespace {

struct DestDeleter {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

std::string Quoted(const std::string& queue) { return "\"" + queue + "\""; }

std::string LastError() {
  const char* message = cupsLastErrorString();
  return message && *message ? message : ippErrorString(cupsLastError());
}

}  // namespace

std::string PrintServerName() {
  const char* server = cupsServer();
  return server != nullptr ? server : std::string();
}

void CheckQueueAcceptsJobs(const std::string& queue) {
  std::unique_ptr<cups_dest_t, DestDeleter> dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr));
  if (!dest) throw EPrinter("Printer " + Quoted(queue) + " is not available: " + LastError());
  // A queue that doesn't report this option passes as accepting.
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  if (accepting && std::string(accepting) == "false")
    throw EPrinter("Printer " + Quoted(queue) + " is not accepting jobs");
}

void CheckJobAccepted(const std::string& queue) {
  // Success codes end at this status; redirects and errors are numbered above it.
  if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
    throw EPrinter("Printer " + Quoted(queue) + " did not take the job: " + LastError());
}
