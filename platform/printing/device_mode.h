#pragma once
// The printer's device mode: the paper, orientation, copies, bin and duplex a
// print job asks for. A field counts only when its DM_ flag is in dmFields;
// the printer takes its own default for every other one.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/rtl/types.h"

constexpr LongWord DM_ORIENTATION = 0x00000001;
constexpr LongWord DM_PAPERSIZE = 0x00000002;
constexpr LongWord DM_PAPERLENGTH = 0x00000004;
constexpr LongWord DM_PAPERWIDTH = 0x00000008;
constexpr LongWord DM_COPIES = 0x00000100;
constexpr LongWord DM_DEFAULTSOURCE = 0x00000200;
constexpr LongWord DM_DUPLEX = 0x00001000;

constexpr std::int16_t DMORIENT_PORTRAIT = 1;
constexpr std::int16_t DMORIENT_LANDSCAPE = 2;

constexpr std::int16_t DMBIN_UPPER = 1;
constexpr std::int16_t DMBIN_ONLYONE = 1;
constexpr std::int16_t DMBIN_LOWER = 2;
constexpr std::int16_t DMBIN_MIDDLE = 3;
constexpr std::int16_t DMBIN_MANUAL = 4;
constexpr std::int16_t DMBIN_ENVELOPE = 5;
constexpr std::int16_t DMBIN_ENVMANUAL = 6;
constexpr std::int16_t DMBIN_AUTO = 7;
constexpr std::int16_t DMBIN_TRACTOR = 8;
constexpr std::int16_t DMBIN_SMALLFMT = 9;
constexpr std::int16_t DMBIN_LARGEFMT = 10;
constexpr std::int16_t DMBIN_LARGECAPACITY = 11;
constexpr std::int16_t DMBIN_CASSETTE = 14;
constexpr std::int16_t DMBIN_FIRST = DMBIN_UPPER;
constexpr std::int16_t DMBIN_LAST = DMBIN_CASSETTE;

constexpr std::int16_t DMDUP_SIMPLEX = 1;
constexpr std::int16_t DMDUP_VERTICAL = 2;    // long edge
constexpr std::int16_t DMDUP_HORIZONTAL = 3;  // short edge

struct TDeviceMode {
  std::string dmDeviceName;
  LongWord dmFields = 0;
  std::int16_t dmOrientation = 0;    // DMORIENT_
  std::int16_t dmPaperSize = 0;      // DMPAPER_ number
  std::int16_t dmPaperLength = 0;    // 0.1 mm, for DMPAPER_USER
  std::int16_t dmPaperWidth = 0;     // 0.1 mm, for DMPAPER_USER
  std::int16_t dmCopies = 0;
  std::int16_t dmDefaultSource = 0;  // DMBIN_
  std::int16_t dmDuplex = 0;         // DMDUP_

  bool Has(LongWord field) const { return (dmFields & field) != 0; }
  bool operator==(const TDeviceMode&) const = default;
};

// A handle to a device mode held in a movable block, as the printer hands it
// out: copies of a handle share the block; Lock gives access to it and every
// Lock is matched by an Unlock. An empty handle stands for "no device mode".
class TDeviceModeHandle {
 public:
  TDeviceModeHandle() = default;
  // A new block holding a copy of `mode`.
  static TDeviceModeHandle Allocate(const TDeviceMode& mode);

  explicit operator bool() const { return block_ != nullptr; }
  bool operator==(const TDeviceModeHandle& other) const { return block_ == other.block_; }

  // Raises EPrinter on an empty handle.
  TDeviceMode* Lock() const;
  // False when the block was not locked.
  bool Unlock() const;
  Integer LockCount() const;

  // A new block with the same device mode (empty for an empty handle).
  TDeviceModeHandle Duplicate() const;

 private:
  struct Block {
    TDeviceMode mode;
    Integer locks = 0;
  };
  std::shared_ptr<Block> block_;
};

// Locks a handle for the life of the object.
class TDeviceModeLock {
 public:
  explicit TDeviceModeLock(const TDeviceModeHandle& handle) : handle_(handle), mode_(handle.Lock()) {}
  ~TDeviceModeLock() { handle_.Unlock(); }
  TDeviceModeLock(const TDeviceModeLock&) = delete;
  TDeviceModeLock& operator=(const TDeviceModeLock&) = delete;

  TDeviceMode* operator->() const { return mode_; }
  TDeviceMode& operator*() const { return *mode_; }

 private:
  TDeviceModeHandle handle_;
  TDeviceMode* mode_;
};
