#pragma once
// Opening a database by name through the default session.
#include <string>

class TDatabase;

// The open database of that name; the session makes a temporary database
// object when it knows none. Raises EDatabaseError for a name that is no
// alias. Each call needs one Session()->CloseDatabase.
TDatabase* OpenDatabaseByName(const std::string& name);
