/*
 * Builds a PostgreSQL cluster in a temporary folder and drives it through the server's
 * command-line tools. The constructor prepares the folder, picks a port, runs initdb and then
 * pg_ctl; the destructor stops the server before the dir_ member removes the files. The tools go
 * through Run, which turns a nonzero exit into an exception carrying the output. Execute connects
 * over the socket in the folder, where no password is asked, while WritePasswordFile serves TCP
 * clients.
 */
#include "tests/support/pg_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace folian::test {
namespace {

constexpr const char* kBin = "/usr/lib/postgresql/15/bin";

int FreeLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  // The address has port 0, so the kernel chooses a free port and getsockname reads it back;
  // closing the socket leaves the port for the server to bind.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(fd);
  if (port == 0) throw std::runtime_error("no free loopback port");
  return port;
}

// Run applies this to commands that already contain quoted paths, so inner quotes must survive:
// 'x' becomes ''\''x'\'''.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

std::string PgServer::MissingReason() {
  for (const char* tool : {"initdb", "pg_ctl", "psql"})
    if (!std::filesystem::exists(std::string(kBin) + "/" + tool))
      return std::string("PostgreSQL server binaries are not installed (") + kBin + "/" + tool + ")";
  return {};
}

std::string PgServer::Run(const std::string& command) const {
  // As root the command runs as the postgres user, which owns the folder.
  const std::string line =
      (geteuid() == 0 ? "runuser -u postgres -- " : "") + std::string("sh -c ") + Quote(command) + " 2>&1";
  std::FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  if (pclose(pipe) != 0) throw std::runtime_error(command + " failed:\n" + output);
  return output;
}

PgServer::PgServer() {
  const std::string root = dir_.path().string();
  // As root, the folder must belong to postgres before initdb runs, because Run switches to that
  // user.
  if (geteuid() == 0) {
    std::filesystem::permissions(root, std::filesystem::perms::all);
    Run("true");  // the user exists
    if (std::system(("chown postgres " + Quote(root)).c_str()) != 0)
      throw std::runtime_error("cannot hand the folder to the postgres user");
  }
  port_ = FreeLoopbackPort();
  const std::string bin = kBin;
  const std::string pwfile = root + "/superuser-password";
  std::ofstream(pwfile) << kSuperuserPassword << "\n";
  Run(bin + "/initdb -D " + Quote(root + "/data") + " -U " + user_ + " --pwfile=" + Quote(pwfile) +
      " --auth-local=trust --auth-host=scram-sha-256 -E UTF8 --no-locale");
  // -w makes pg_ctl wait until the server is ready, or fail after 60 seconds; -k puts the socket
  // in the folder, where Execute looks for it.
  Run(bin + "/pg_ctl -D " + Quote(root + "/data") + " -l " + Quote(root + "/log") + " -w -t 60 -o " +
      Quote("-p " + std::to_string(port_) + " -c listen_addresses=127.0.0.1 -k " + root + " -c fsync=off") +
      " start");
}

PgServer::~PgServer() {
  try {
    // Immediate mode skips the orderly shutdown; the data is about to be deleted.
    Run(std::string(kBin) + "/pg_ctl -D " + Quote(dir_.path().string() + "/data") + " -m immediate -w stop");
  } catch (const std::exception&) {
    // The folder goes anyway; a server left running dies with its files.
  }
}

void PgServer::Execute(const std::string& sql) const {
  const std::string file = (dir_.path() / "script.sql").string();
  std::ofstream(file) << sql;
  Run(std::string(kBin) + "/psql -X -q -v ON_ERROR_STOP=1 -h " + Quote(dir_.path().string()) + " -p " +
      std::to_string(port_) + " -U " + user_ + " -d postgres -f " + Quote(file));
}

void PgServer::AddLoginRole(const std::string& role, const std::string& password) {
  Execute("CREATE ROLE \"" + role + "\" LOGIN PASSWORD '" + password + "';");
  // Recorded only after the SQL succeeded, so a role that could not be created stays out of the
  // password file.
  roles_.emplace_back(role, password);
}

std::string PgServer::LogText() const {
  std::ifstream in(dir_.path() / "log");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string PgServer::WritePasswordFile(const std::string& path) const {
  {
    std::ofstream out(path);
    out << "127.0.0.1:" << port_ << ":*:" << user_ << ":" << kSuperuserPassword << "\n";
    for (const auto& [role, password] : roles_) out << "127.0.0.1:" << port_ << ":*:" << role << ":" << password << "\n";
  }
  // libpq ignores a password file that group or others can access. The inner block has closed the
  // stream, so the lines are written out by now.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  return path;
}

}  // namespace folian::test
