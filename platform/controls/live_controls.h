#pragma once
// Platform-internal: the controls alive now, by instance number, so that
// posted messages and remembered controls (the one under the mouse) can be
// checked before use.
#include <cstdint>

class TControl;

namespace folian::controls {

std::uint64_t RegisterLiveControl(TControl* control);
void UnregisterLiveControl(std::uint64_t id);
// The control with that number, or null when it is gone.
TControl* FindLiveControl(std::uint64_t id);

// A reference to a control that reads null once the control is gone.
class TControlRef {
 public:
  TControlRef() = default;
  explicit TControlRef(TControl* control);
  TControl* Get() const { return id_ == 0 ? nullptr : FindLiveControl(id_); }
  void Reset(TControl* control = nullptr) { *this = TControlRef(control); }

 private:
  std::uint64_t id_ = 0;
};

}  // namespace folian::controls
