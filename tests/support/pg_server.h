#pragma once
// A throwaway PostgreSQL cluster for the tests: initdb and pg_ctl on a
// temporary folder and a free loopback port, removed when the object goes.
// As root (CI) the server runs as the postgres system user, since initdb
// refuses root. Connections over TCP need a password (the superuser's is
// kSuperuserPassword); the local socket is trusted.
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_environment.h"

namespace folian::test {

class PgServer {
 public:
  // Empty when the server binaries are missing; raises std::runtime_error
  // when they are there but the cluster does not start.
  static std::string MissingReason();

  PgServer();
  ~PgServer();
  PgServer(const PgServer&) = delete;
  PgServer& operator=(const PgServer&) = delete;

  static constexpr const char* kSuperuserPassword = "throwaway-pw";

  int Port() const { return port_; }
  const std::string& User() const { return user_; }
  // Makes a login role with no rights beyond its own; its password joins
  // the password file.
  void AddLoginRole(const std::string& role, const std::string& password);
  // A password file in the driver's own format giving the superuser's and
  // the login roles' passwords for this server (for PGPASSFILE).
  std::string WritePasswordFile(const std::string& path) const;
  // Runs SQL as the cluster's superuser through psql; raises on failure.
  void Execute(const std::string& sql) const;
  // What the server has written to its log so far.
  std::string LogText() const;

 private:
  std::string Run(const std::string& command) const;

  TempDir dir_{"folian-pg"};
  int port_ = 0;
  std::string user_ = "folian";
  std::vector<std::pair<std::string, std::string>> roles_;
};

}  // namespace folian::test
