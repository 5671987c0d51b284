#pragma once
// Whole component streams in one call, and the resource-wrapped form that
// older files use: byte FF, the resource type 0A 00 (RCDATA), the name
// (NUL-terminated, at most 64 characters), 2 bytes of flags, the 4-byte
// size, then the binary component stream.
#include "platform/rtl/stream.h"

class TComponent;

// WriteRootComponent of a writer on `stream`.
void WriteComponentStream(TStream& stream, TComponent* root);
// ReadRootComponent of a reader on `stream` (null `root`: a new instance of
// the stream's class, owned by the caller).
TComponent* ReadComponentStream(TStream& stream, TComponent* root);

// Skips the resource header; raises EInvalidImage "Invalid stream format"
// when the stream does not start with one.
void ReadResHeader(TStream& stream);
// ReadResHeader, then ReadComponentStream.
TComponent* ReadComponentRes(TStream& stream, TComponent* root);
