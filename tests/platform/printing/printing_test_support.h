#pragma once
// Shared by the printing tests: a widget application (the print dialog
// needs one) and the printed PDF files.
#include "tests/support/pdf_files.h"

namespace folian::test {

void EnsureWidgetApplication();

// Millimetres as PDF points.
double Points(double mm);

}  // namespace folian::test
