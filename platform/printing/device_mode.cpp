/*
 * Handles share one counted block, so a lock taken through one copy can be released through
 * another. The count only records locks; it holds nobody back.
 */
#include "platform/printing/device_mode.h"

#include "platform/rtl/exceptions.h"

TDeviceModeHandle TDeviceModeHandle::Allocate(const TDeviceMode& mode) {
  TDeviceModeHandle handle;
  handle.block_ = std::make_shared<Block>(Block{mode, 0});
  return handle;
}

TDeviceMode* TDeviceModeHandle::Lock() const {
  if (!block_) throw EPrinter("No device mode to lock");
  ++block_->locks;
  return &block_->mode;
}

bool TDeviceModeHandle::Unlock() const {
  if (!block_ || block_->locks == 0) return false;
  --block_->locks;
  return true;
}

Integer TDeviceModeHandle::LockCount() const { return block_ ? block_->locks : 0; }

TDeviceModeHandle TDeviceModeHandle::Duplicate() const {
  // The new block starts with no locks, whatever the source's count.
  return block_ ? Allocate(block_->mode) : TDeviceModeHandle();
}
