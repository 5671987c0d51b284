/*
 * On destruction, clears the designer pointer of the forms in Screen's list that still refer to
 * this object.
 */
#include "platform/controls/designer.h"

#include "platform/controls/form.h"
#include "platform/controls/screen.h"

TDesigner::~TDesigner() {
  if (Screen == nullptr) return;
  for (Integer i = 0; i < Screen->FormCount(); ++i) {
    TForm* form = Screen->Forms(i);
    if (form->Designer() == this) form->SetDesigner(nullptr);
  }
}
