#include "platform/controls/dialog_hook.h"

#include <utility>

#include "platform/controls/application.h"

namespace {

TDialogHook& Hook() {
  static TDialogHook hook;
  return hook;
}

// A system window comes to the front only while stay-on-top forms let it.
class TopMostsNormalized {
 public:
  TopMostsNormalized() : application_(InitializeApplication()) { application_->NormalizeTopMosts(); }
  ~TopMostsNormalized() { application_->RestoreTopMosts(); }
  TopMostsNormalized(const TopMostsNormalized&) = delete;
  TopMostsNormalized& operator=(const TopMostsNormalized&) = delete;

 private:
  TApplication* application_;
};

}  // namespace

TDialogHook SetDialogHook(TDialogHook hook) { return std::exchange(Hook(), std::move(hook)); }

TModalResult RunDialog(TObject& dialog, const std::function<TModalResult()>& showWindow) {
  if (Hook()) {
    // A copy: the hook may replace itself while it runs.
    TDialogHook hook = Hook();
    return hook(dialog);
  }
  TopMostsNormalized normalized;
  return showWindow();
}
