#pragma once
// Bit 16 of a report window's or datamodule's Tag: modified since the last
// save.
#include "platform/rtl/types.h"

class TComponent;

constexpr Integer kModifiedTagBit = 16;

bool IsModifiedTag(const TComponent* component);
void SetModifiedTag(TComponent* component, bool modified);
