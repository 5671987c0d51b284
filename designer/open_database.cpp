/*
 * Hands the name straight to the default session; an exception raised there passes through to the
 * caller.
 */
#include "designer/open_database.h"

#include "platform/db/session.h"

TDatabase* OpenDatabaseByName(const std::string& name) { return Session()->OpenDatabase(name); }
