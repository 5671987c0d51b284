#pragma once
// A throwaway print server for the tests: its own cupsd with configuration,
// spool, state and logs in a temporary folder, listening on a socket there,
// with virtual PDF queues whose documents land in OutputFolder(). The
// program's print system is pointed at it (CUPS_SERVER) for the object's
// life; the server and its folder go with the object.
//
// The PDF backend reads its settings from /etc/cups only, so the server runs
// in a mount namespace of its own where the temporary folder stands in for
// /etc/cups; the machine's own print system is never touched. That needs
// root, as does the backend, which prints as the job's user.
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_environment.h"

namespace folian::test {

class CupsServer {
 public:
  // Empty when the server can be started here, else why not.
  static std::string MissingReason();

  // Raises std::runtime_error, with the server's log, when it does not start.
  CupsServer();
  // A server with the PDF queues, or none and in `whyNot` the reason.
  static std::unique_ptr<CupsServer> Start(const std::vector<std::string>& queues, std::string& whyNot);
  ~CupsServer();
  CupsServer(const CupsServer&) = delete;
  CupsServer& operator=(const CupsServer&) = delete;

  // A PDF queue that accepts jobs. Its copies are made by the print
  // filters, as a printer without copy hardware has them, so that they show
  // in the file.
  void AddPdfQueue(const std::string& queue) const;
  void SetDefault(const std::string& queue) const;
  // cupsreject: the queue stays listed but refuses new jobs.
  void RejectJobs(const std::string& queue, const std::string& reason) const;

  // Waits (a minute at most) until no job is pending or printing; raises
  // std::runtime_error when jobs are left.
  void WaitForJobs() const;
  // The PDFs the queues made, sorted by name.
  std::vector<std::filesystem::path> OutputFiles() const;
  // The documents as the program handed them to the server, in job order.
  std::vector<std::filesystem::path> ReceivedDocuments() const;
  const std::filesystem::path& OutputFolder() const { return output_; }

 private:
  void WriteConfiguration() const;
  // Starts cupsd in a mount namespace of its own.
  void Launch();
  // Waits until it answers; raises, with its log, when it does not.
  void AwaitStart();
  std::string Run(const std::string& command) const;
  std::string LogTail() const;
  // Stops the server and points the print system back where it was.
  void Stop();

  TempDir dir_{"folian-cups"};
  std::filesystem::path root_, output_, spool_, socket_;
  pid_t pid_ = -1;
  std::string savedServer_;
  bool hadServer_ = false;
};

}  // namespace folian::test
