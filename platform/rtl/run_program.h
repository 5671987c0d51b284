#pragma once
// Running another program from a fixed argument list, never through a
// shell: each argument reaches the program exactly as given, so no text in
// it can change what runs.
#include <string>
#include <vector>

// Starts `program` (looked up on PATH when it holds no "/") with
// `arguments`, waits for it and gives its exit status. Raises EOSError
// "Cannot run <program>: <reason>" when it cannot be started, and
// "<program> was stopped by signal <n>" when it does not end by itself.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments);
