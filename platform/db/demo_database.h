#pragma once
// The bundled demo database: an SQLite file in the user's data folder,
// built from the embedded script resources/demo.sql on first use and
// rebuilt when it is missing or was built from another script.
#include <string>

namespace folian::db {

// The alias under which the demo database is always present.
inline constexpr const char* kDemoAlias = "FolianDemo";

// $XDG_DATA_HOME/folian, else ~/.local/share/folian.
std::string UserDataFolder();

// The demo database file, built when needed; raises EDatabaseError when it
// cannot be built.
std::string EnsureDemoDatabase();

}  // namespace folian::db
