#pragma once
// The common part of the report and datamodule writers: between the save
// progress calls, the modified mark cleared, the header and the root's
// component stream (binary or its text form) written to a temporary file
// that replaces the target only when complete. A failure keeps the old
// file, marks the root modified again and reaches the caller.
#include <functional>
#include <string>

#include "platform/rtl/stream.h"

class TComponent;

void WriteRootFile(TComponent* root, const std::string& fileName, const std::function<void(TStream&)>& writeHeader,
                   bool text);
