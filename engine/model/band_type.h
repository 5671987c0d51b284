#pragma once
// The kinds of band a report is made of.
#include "platform/classes/properties.h"

FOLIAN_ENUM(TQRBandType, rbTitle, rbPageHeader, rbDetail, rbPageFooter, rbSummary, rbGroupHeader, rbGroupFooter,
            rbSubDetail, rbColumnHeader, rbOverlay, rbChild);

constexpr int kBandTypeCount = rbChild + 1;
