/*
 * Registers identifiers from a static local's initialiser, so concurrent first calls run it once.
 */
#include "platform/graphics/graphics_startup.h"

#include "platform/graphics/color.h"
#include "platform/graphics/font.h"

void StartGraphics() {
  [[maybe_unused]] static const bool started = [] {
    RegisterColorIdents();
    RegisterCharsetIdents();
    return true;
  }();
}
