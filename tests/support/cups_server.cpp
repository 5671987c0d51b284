/*
 * Runs a private cupsd as a child process, with its configuration, spool, logs and socket in a
 * temporary folder. The constructor writes the configuration, forks the server, points CUPS_SERVER
 * at the socket and waits for an answer; Start() adds the queues after that. The command line
 * tools started by Run() inherit CUPS_SERVER and so reach this server. Stop() ends the child and
 * restores the variable, both from the destructor and after a failed start.
 */
#include "tests/support/cups_server.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace folian::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kPdfBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
constexpr const char* kSystemConfig = "/etc/cups";
constexpr std::chrono::seconds kStartLimit{30};
constexpr std::chrono::seconds kJobLimit{60};

std::string Quote(const std::string& s) {
  std::string out = "'";
  // A single quote cannot stand inside single quotes, so the string is closed, an escaped quote
  // added and the string opened again: it's becomes 'it'\''s'.
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

void Write(const fs::path& file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// A file that does not exist gives an empty string, which LogTail() relies on when the server has
// not written its logs yet.
std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Polls `done` every tenth of a second until it holds or `limit` passes.
template <typename Done>
bool WaitUntil(std::chrono::seconds limit, Done done) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // The condition is tried before the clock is looked at, so it is checked at least once even if
  // the limit has passed.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

std::vector<fs::path> SortedFiles(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> files;
  std::error_code ec;
  // With the error code a folder that cannot be opened gives an empty list and no exception. An
  // empty prefix matches every file; the sort is needed because the directory's own order is
  // unspecified.
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().filename().string().rfind(prefix, 0) == 0)
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The child's exit codes where it could not become the server.
enum ChildFailure { kNoNamespace = 90, kNoBindMount, kNoExec };

}  // namespace

// Returns the first obstacle found, or an empty string when the server can be started.
std::string CupsServer::MissingReason() {
  for (const char* file :
       {kCupsd, kPdfBackend, kPdfPpd, "/usr/sbin/lpadmin", "/usr/sbin/cupsreject", "/usr/bin/lpstat"})
    if (!fs::exists(file)) return std::string("the print server or its PDF queue is not installed (") + file + ")";
  if (!fs::is_directory(kSystemConfig)) return std::string(kSystemConfig) + " is missing";
  if (geteuid() != 0) return "the test print server needs root (a mount namespace, and a backend that changes user)";
  return {};
}

std::unique_ptr<CupsServer> CupsServer::Start(const std::vector<std::string>& queues, std::string& whyNot) {
  whyNot = MissingReason();
  if (!whyNot.empty()) return nullptr;
  try {
    auto server = std::make_unique<CupsServer>();
    // If a queue cannot be added, the exception destroys server on its way out, which stops the
    // child. File system errors are runtime errors too, so they also end up in whyNot.
    for (const std::string& queue : queues) server->AddPdfQueue(queue);
    return server;
  } catch (const std::runtime_error& e) {
    whyNot = e.what();
    return nullptr;
  }
}

CupsServer::CupsServer() {
  const fs::path base = dir_.path();
  root_ = base / "config";
  output_ = base / "out";
  spool_ = base / "spool";
  socket_ = base / "cups.sock";
  for (const fs::path& folder : {root_, output_, spool_, spool_ / "tmp", base / "cache", base / "state", base / "log",
                                 base / "pdf-spool", base / "pdf-tmp"})
    fs::create_directories(folder);
  // The filters run as an unprivileged user and must reach the spool.
  fs::permissions(base, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  // The files have to be complete before Launch(), because the child reads them as soon as it
  // runs.
  WriteConfiguration();
  Launch();

  const char* old = std::getenv("CUPS_SERVER");
  hadServer_ = old != nullptr;
  // The value is copied because setenv may invalidate the pointer from getenv. hadServer_ keeps an
  // unset variable apart from an empty one, so Stop() can restore either.
  if (old) savedServer_ = old;
  setenv("CUPS_SERVER", socket_.c_str(), 1);
  // The print library keeps the server it first used; it asks again.
  cupsSetServer(nullptr);
  AwaitStart();
}

void CupsServer::WriteConfiguration() const {
  const fs::path base = dir_.path();
  // Commands are accepted without a password. PreserveJobFiles keeps the documents after printing,
  // which ReceivedDocuments() needs.
  Write(root_ / "cupsd.conf", "Listen " + socket_.string() +
                                  "\nDefaultAuthType None\nWebInterface No\nBrowsing No\nLogLevel info\n"
                                  "PreserveJobFiles Yes\nPreserveJobHistory Yes\n"
                                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
  Write(root_ / "cups-files.conf", "ServerRoot " + root_.string() + "\nRequestRoot " + spool_.string() +
                                       "\nTempDir " + (spool_ / "tmp").string() + "\nCacheDir " +
                                       (base / "cache").string() + "\nStateDir " + (base / "state").string() +
                                       "\nAccessLog " + (base / "log/access_log").string() + "\nErrorLog " +
                                       (base / "log/error_log").string() + "\nPageLog " +
                                       (base / "log/page_log").string() + "\n");
  // The PDF backend looks for this file in /etc/cups, where the child's bind mount puts this
  // folder. Both output settings name the same place, so files of unknown users land there as
  // well.
  Write(root_ / "cups-pdf.conf", "Out " + output_.string() + "\nAnonDirName " + output_.string() + "\nSpool " +
                                     (base / "pdf-spool").string() + "\nGSTmp " + (base / "pdf-tmp").string() +
                                     "\nLog " + (base / "log").string() + "\n");
}

void CupsServer::Launch() {
  // Everything the child needs is made before it exists: after fork it
  // only makes system calls.
  std::string program = kCupsd, foreground = "-f", confFlag = "-c", conf = (root_ / "cupsd.conf").string(),
              filesFlag = "-s", files = (root_ / "cups-files.conf").string();
  // The pointers lead into the strings above, which live until execv. With -f the server stays in
  // the foreground, so pid_ remains the server's own process.
  char* argv[] = {program.data(), foreground.data(), confFlag.data(), conf.data(), filesFlag.data(), files.data(),
                  nullptr};
  const std::string root = root_.string(), output = (dir_.path() / "log/cupsd.out").string();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start the print server");
  if (pid_ != 0) return;
  const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out >= 0) {
    dup2(out, 1);
    dup2(out, 2);
  }
  // The mounts are made private before the bind mount; otherwise that mount could spread to the
  // rest of the system and cover its real /etc/cups.
  if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    _exit(kNoNamespace);
  if (mount(root.c_str(), kSystemConfig, nullptr, MS_BIND, nullptr) != 0) _exit(kNoBindMount);
  execv(kCupsd, argv);
  // Reached only if execv failed. _exit skips the exit handlers and the buffered output copied
  // from the parent.
  _exit(kNoExec);
}

void CupsServer::AwaitStart() {
  int status = 0;
  bool exited = false;
  const bool running = WaitUntil(kStartLimit, [&] {
    // A child that has already ended also stops the waiting, so a true result does not yet mean
    // the server runs; exited tells the two apart.
    if (waitpid(pid_, &status, WNOHANG) == pid_) return exited = true;
    // Until the socket exists there is nothing to ask. After that lpstat may still fail for a
    // while, which counts as not ready yet.
    if (!fs::exists(socket_)) return false;
    try {
      return Run("lpstat -r").find("is running") != std::string::npos;
    } catch (const std::runtime_error&) {
      return false;
    }
  });
  if (running && !exited) return;
  std::string why = "the print server did not start";
  if (exited && WIFEXITED(status) && WEXITSTATUS(status) == kNoNamespace) why += ": no mount namespace allowed here";
  if (exited && WIFEXITED(status) && WEXITSTATUS(status) == kNoBindMount) why += ": cannot stand in for /etc/cups";
  // The child has been reaped, so its number may be reused; -1 keeps Stop() from signalling a
  // stranger.
  if (exited) pid_ = -1;
  why += "\n" + LogTail();
  // A constructor that throws does not run the destructor, so the child and the environment are
  // dealt with here.
  Stop();
  throw std::runtime_error(why);
}

CupsServer::~CupsServer() { Stop(); }

void CupsServer::Stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    // The server gets ten seconds to end by itself and is then killed. Both ways wait for it, so
    // no zombie process is left.
    if (!WaitUntil(std::chrono::seconds(10), [&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
    pid_ = -1;
  }
  if (hadServer_)
    setenv("CUPS_SERVER", savedServer_.c_str(), 1);
  else
    unsetenv("CUPS_SERVER");
  cupsSetServer(nullptr);
}

std::string CupsServer::Run(const std::string& command) const {
  // Error output is joined to the normal output so that it appears in the message. The deleter
  // closes the pipe if reading throws.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe.get())) output += buffer;
  // release() gives up the pipe before it is closed, so the deleter does not close it a second
  // time. Any status other than 0 counts as a failure.
  if (pclose(pipe.release()) != 0) throw std::runtime_error(command + " failed:\n" + output + LogTail());
  return output;
}

std::string CupsServer::LogTail() const {
  std::string log = Read(dir_.path() / "log/cupsd.out") + Read(dir_.path() / "log/error_log");
  constexpr std::size_t kTail = 4000;
  // The cut is made on the joined text, so a long error log can push out the server's own output.
  return log.size() > kTail ? log.substr(log.size() - kTail) : log;
}

void CupsServer::AddPdfQueue(const std::string& queue) const {
  // The virtual printer has no copy hardware: the filters make the copies.
  const fs::path ppd = dir_.path() / "virtual-pdf.ppd";
  // The changed printer description is made for the first queue and shared by the later ones.
  if (!fs::exists(ppd)) {
    std::string text = Read(kPdfPpd);
    const auto line = text.find('\n');
    if (line == std::string::npos) throw std::runtime_error(std::string("unreadable ") + kPdfPpd);
    // The new entry goes after the first line because a PPD file has to begin with its *PPD-Adobe
    // line.
    text.insert(line + 1, "*cupsManualCopies: True\n");
    Write(ppd, text);
  }
  // After -p, the -E option enables the queue and lets it accept jobs.
  Run("lpadmin -p " + Quote(queue) + " -E -v cups-pdf:/ -P " + Quote(ppd.string()));
}

void CupsServer::SetDefault(const std::string& queue) const { Run("lpadmin -d " + Quote(queue)); }

void CupsServer::RejectJobs(const std::string& queue, const std::string& reason) const {
  Run("cupsreject -r " + Quote(reason) + " " + Quote(queue));
}

void CupsServer::WaitForJobs() const {
  // lpstat -o lists the jobs that are not finished, so empty output means that none is left.
  if (!WaitUntil(kJobLimit, [this] { return Run("lpstat -o").empty(); }))
    throw std::runtime_error("jobs left on the print server:\n" + Run("lpstat -o") + LogTail());
}

std::vector<fs::path> CupsServer::OutputFiles() const { return SortedFiles(output_, ""); }

// In the spool, names with d are the documents as they were received; the control files begin with
// c.
std::vector<fs::path> CupsServer::ReceivedDocuments() const { return SortedFiles(spool_, "d"); }

}  // namespace folian::test
