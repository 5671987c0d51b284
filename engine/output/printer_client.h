#pragma once
// The window that follows a report printer's run (the preview or the
// progress window). The printer posts it two messages: 1024 with the
// progress percent and 1025 with the number of pages that are complete.
// A printer keeps only a weak link to its client, so a client that has
// gone is simply no longer posted to.
#include <memory>

#include "platform/rtl/types.h"

constexpr Cardinal QR_PROGRESS_MESSAGE = 1024;        // WM_USER
constexpr Cardinal QR_PAGE_AVAILABLE_MESSAGE = 1025;  // WM_USER + 1

class TQRPrinterClient {
 public:
  TQRPrinterClient() : self_(std::make_shared<TQRPrinterClient*>(this)) {}
  virtual ~TQRPrinterClient() = default;
  TQRPrinterClient(const TQRPrinterClient&) = delete;
  TQRPrinterClient& operator=(const TQRPrinterClient&) = delete;

  // Posts, never sends: the window handles the message later from its own
  // message loop (wParam = value, lParam = 0).
  virtual void PostPrinterMessage(Cardinal message, Integer value) = 0;

  // A link that goes empty when this client is destroyed.
  std::weak_ptr<TQRPrinterClient* const> Link() const { return self_; }

 private:
  std::shared_ptr<TQRPrinterClient* const> self_;
};
