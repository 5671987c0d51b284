#pragma once
// The events of the report, its bands and its data levels.
#include "platform/classes/event.h"

class TQRReport;
class TQRCustomBand;

// A report run is about to start; False cancels it.
using TQRReportBeforePrintEvent = TEvent<void(TQRReport* sender, bool& printReport)>;
// A page starts or ends.
using TQRNotifyEvent = TEvent<void(TQRReport* sender)>;
// Gives the next record of a level without a data set.
using TQROnNeedDataEvent = TEvent<void(TObject* sender, bool& moreData)>;
// A band is about to print; False vetoes it.
using TQRBandBeforePrintEvent = TEvent<void(TQRCustomBand* sender, bool& printBand)>;
// After each print attempt of a band.
using TQRBandAfterPrintEvent = TEvent<void(TQRCustomBand* sender, bool bandPrinted)>;
