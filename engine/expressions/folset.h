#pragma once
// FOLSET(X, St): item X (0-based) of St split at every "|"; the empty string
// when there is no such item. Registered by the file layer's start-up.
#include "engine/expressions/ev_elements.h"

class TQRFolSetFunction : public TQREvElementFunction {
 public:
  void Calculate(TQREvResult& result) override;
};

// Adds FOLSET to FunctionLibrary (which must exist).
void RegisterFolSetFunction();
