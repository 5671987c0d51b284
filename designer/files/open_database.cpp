/*
 * Passes the name to the default session and returns what that opens.
 */
#include "designer/files/open_database.h"

#include "platform/db/session.h"

TDatabase* OpenDatabaseByName(const std::string& name) { return Session()->OpenDatabase(name); }
