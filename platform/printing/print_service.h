#pragma once
// What only the print service itself can tell about a queue: Qt's printer
// support neither says whether a queue takes jobs nor reports a job it
// refused, so both are asked here. Internal to platform/.
#include <string>

// The print server this thread talks to (a host name or a socket path).
std::string PrintServerName();
// Raises EPrinter naming the printer when the queue is gone or refuses jobs.
void CheckQueueAcceptsJobs(const std::string& queue);
// Raises EPrinter naming the printer when the print service refused the job
// last handed to it on this thread.
void CheckJobAccepted(const std::string& queue);
