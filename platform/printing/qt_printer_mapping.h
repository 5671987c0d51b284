#pragma once
// Device modes to and from Qt's printer. Internal to platform/.
#include <QPageSize>
#include <QPrinter>

#include "platform/printing/device_mode.h"

// The page size of a device mode's paper (named or DMPAPER_USER); named
// papers keep the size of the paper table.
QPageSize PageSizeOfDeviceMode(const TDeviceMode& mode);
// The paper number of a Qt page size: a paper of the table, else DMPAPER_USER.
Word PaperNumberOfPageSize(const QPageSize& size);
// Sets page size, orientation, copies, bin and duplex from the fields the
// device mode holds.
void ApplyDeviceMode(const TDeviceMode& mode, QPrinter& printer);
// The device mode a Qt printer stands for, every field set.
TDeviceMode ReadDeviceMode(const QPrinter& printer);
