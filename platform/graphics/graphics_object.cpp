/*
 * Passes a change on to the OnChange handler, if one is set.
 */
#include "platform/graphics/graphics_object.h"

void TGraphicsObject::Changed() {
  if (OnChange) OnChange(this);
}
