#pragma once
// Old report files hid a printable with "Visible"; it is read into Enabled
// (a disabled printable does not print) and never written.
#include "platform/classes/properties.h"
#include "platform/controls/control.h"

template <typename T>
void PublishOldVisible(TPropertyBuilder<T>& p) {
  p.Property("Visible", &TControl::Enabled, [](T& control, bool value) { control.SetEnabled(value); }).NotStored();
}
