#pragma once
// Platform-internal: the Qt region behind a TRegion.
#include <QRegion>

#include "platform/graphics/region.h"

struct TRegion::Impl {
  QRegion region;
};

inline const QRegion& QRegionOf(const TRegion& region) { return region.impl().region; }
inline QRegion& QRegionOf(TRegion& region) { return region.impl().region; }
