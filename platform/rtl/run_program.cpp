/*
 * Starts a program and blocks until it ends, turning a failed start, a failed wait or death by
 * signal into EOSError and a normal end into its exit status.
 */
#include "platform/rtl/run_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/rtl/exceptions.h"

extern char** environ;

namespace {

pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  // The argument vector borrows the callers' strings, which outlive the spawn call; the casts only
  // satisfy its non-const signature.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) throw EOSError("Cannot run " + program + ": " + std::strerror(error));
  return pid;
}

int WaitFor(const std::string& program, pid_t pid) {
  int status = 0;
  // A signal handled by this process can interrupt the wait while the child still runs, so EINTR
  // means wait again.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw EOSError("Cannot run " + program + ": " + std::strerror(errno));
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  throw EOSError(program + " was stopped by signal " + std::to_string(WTERMSIG(status)));
}

}  // namespace

int RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  return WaitFor(program, Spawn(program, arguments));
}
