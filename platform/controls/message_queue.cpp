#include "platform/controls/message_queue.h"

#include <QCoreApplication>
#include <QEvent>

#include <deque>

#include "platform/controls/application.h"
#include "platform/controls/control.h"
#include "platform/controls/live_controls.h"
#include "platform/graphics/qt_application.h"

namespace {

struct PostedMessage {
  std::uint64_t target;
  TMessage message;
};

std::deque<PostedMessage>& Queue() {
  static std::deque<PostedMessage> queue;
  return queue;
}

const QEvent::Type kDeliverEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

bool& DeliveryScheduled() {
  static bool scheduled = false;
  return scheduled;
}

void ScheduleDelivery();

// Hands the first queued message to its target, if it is still there.
void DeliverFirst() {
  PostedMessage posted = Queue().front();
  Queue().pop_front();
  TControl* target = folian::controls::FindLiveControl(posted.target);
  if (target == nullptr) return;
  try {
    target->WndProc(posted.message);
  } catch (...) {
    // Nothing may unwind into the event loop; without an application
    // there is nobody to show the message to.
    if (Application != nullptr) Application->HandleException(target);
  }
}

// Hands over one posted message per pass of the event loop, so that a
// modal loop sees each message's effect before the next message.
class Deliverer : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() != kDeliverEvent) return QObject::event(event);
    DeliveryScheduled() = false;
    if (Queue().empty()) return true;
    if (Queue().size() > 1) ScheduleDelivery();
    DeliverFirst();
    return true;
  }
};

Deliverer& TheDeliverer() {
  // Made on first use, after the Qt application; lives for the whole run.
  static Deliverer* deliverer = new Deliverer;
  return *deliverer;
}

void ScheduleDelivery() {
  if (DeliveryScheduled()) return;
  DeliveryScheduled() = true;
  QCoreApplication::postEvent(&TheDeliverer(), new QEvent(kDeliverEvent));
}

}  // namespace

bool PostMessage(TControl* target, Cardinal msg, WPARAM wParam, LPARAM lParam) {
  if (target == nullptr) return false;
  folian::platform::EnsureGuiApplication();
  Queue().push_back({target->InstanceId(), TMessage{msg, wParam, lParam, 0}});
  ScheduleDelivery();
  return true;
}

LRESULT SendMessage(TControl* target, Cardinal msg, WPARAM wParam, LPARAM lParam) {
  return target == nullptr ? 0 : target->Perform(msg, wParam, lParam);
}

Integer PendingMessageCount() { return static_cast<Integer>(Queue().size()); }

void DeliverPostedMessages() {
  while (!Queue().empty()) DeliverFirst();
}
