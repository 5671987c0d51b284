/*
 * Maps numbers to live controls, so that a holder can keep a number and look the pointer up when
 * needed.
 */
#include "platform/controls/live_controls.h"

#include <unordered_map>

#include "platform/controls/control.h"

namespace folian::controls {
namespace {
struct Registry {
  std::uint64_t next = 1;
  std::unordered_map<std::uint64_t, TControl*> controls;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

std::uint64_t RegisterLiveControl(TControl* control) {
  Registry& registry = TheRegistry();
  // Numbers count up from 1 and are not handed out again, so a stale one cannot find a newer
  // control. 0 is left for TControlRef's null.
  std::uint64_t id = registry.next++;
  registry.controls.emplace(id, control);
  return id;
}

void UnregisterLiveControl(std::uint64_t id) { TheRegistry().controls.erase(id); }

TControl* FindLiveControl(std::uint64_t id) {
  auto& controls = TheRegistry().controls;
  auto it = controls.find(id);
  return it == controls.end() ? nullptr : it->second;
}

TControlRef::TControlRef(TControl* control) : id_(control == nullptr ? 0 : control->InstanceId()) {}

}  // namespace folian::controls
