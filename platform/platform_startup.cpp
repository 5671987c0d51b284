/*
 * Starts rich text, then the database, through a static initialised on the first call.
 */
#include "platform/platform_startup.h"

#include "platform/db/db_startup.h"
#include "platform/richtext/richtext_startup.h"

void StartPlatform() {
  [[maybe_unused]] static const bool started = [] {
    StartRichText();
    StartDatabase();
    return true;
  }();
}
