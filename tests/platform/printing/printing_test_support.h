#pragma once
// Shared by the printing tests: a widget application (the print dialog
// needs one) and the printed PDF files.
#include "platform/printing/device_mode.h"
#include "tests/support/pdf_files.h"

class TPrinter;

namespace folian::test {

void EnsureWidgetApplication();

// Millimetres as PDF points.
double Points(double mm);

// A copy of the printer's own device mode.
TDeviceMode CurrentDeviceMode(TPrinter& printer);

}  // namespace folian::test
