/*
 * Runs the colour and character set registrations in one call.
 */
#include "platform/graphics/graphics_startup.h"

#include "platform/graphics/color.h"
#include "platform/graphics/font.h"

void RegisterGraphicsIdents() {
  RegisterColorIdents();
  RegisterCharsetIdents();
}
