#include "platform/controls/application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <filesystem>

#include "platform/classes/class_registry.h"
#include "platform/controls/form.h"
#include "platform/controls/message_box.h"
#include "platform/controls/message_queue.h"
#include "platform/controls/screen.h"
#include "platform/graphics/qt_application.h"

TApplication* Application = nullptr;

namespace {

void MakeWidgetApplication() {
  const folian::platform::QtCommandLine commandLine = folian::platform::ApplicationCommandLine();
  // Lives for the whole run, as the graphics layer expects.
  static QApplication* application = new QApplication(commandLine.argc, commandLine.argv);
  (void)application;
}

}  // namespace

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
  title_ = std::filesystem::path(ExeName()).stem().string();
}

// Done here and not left to the base destructor: by then mainForm_ and shortCuts_ would be gone,
// and a virtual call to Notification would no longer reach this class.
TApplication::~TApplication() {
  // The forms still use the application while they go.
  DestroyComponents();
}

std::string TApplication::ExeName() const {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

void TApplication::FormCreated(TForm* form) {
  if (mainForm_ == nullptr) mainForm_ = form;
}

// ---------------------------------------------------------------------------
// The event loop

void TApplication::Run() {
  if (mainForm_ == nullptr) return;
  mainForm_->Show();
  while (!terminated_) HandleMessage();
}

void TApplication::ProcessMessages() {
  folian::platform::EnsureGuiApplication();
  // Posted messages come one per pass; messages they post are handled too.
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  } while (PendingMessageCount() > 0);
}

void TApplication::ProcessMessagesWhileBusy() {
  // The program's own posted messages (a run posts its progress for every
  // record) need no event-loop pass: they are handed over here.
  DeliverPostedMessages();
  // A hundred passes a second keep a Cancel button and window moves prompt.
  // A run asks for every record: the coarse clock, a few milliseconds
  // fine, reads in a fraction of the precise one's time.
  constexpr std::chrono::milliseconds kPassInterval{10};
  timespec clock{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &clock);
  const auto now = std::chrono::seconds(clock.tv_sec) + std::chrono::nanoseconds(clock.tv_nsec);
  if (now - lastBusyPass_ < kPassInterval) return;
  lastBusyPass_ = now;
  ProcessMessages();
}

void TApplication::HandleMessage() {
  folian::platform::EnsureGuiApplication();
  // Once terminated_ is set the wait is left out, since no further event may come to end it.
  // Terminate sets the flag before it wakes the dispatcher, so a woken loop finds it set.
  QCoreApplication::processEvents(terminated_ ? QEventLoop::AllEvents
                                              : QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TApplication::Terminate() {
  terminated_ = true;
  WakeUp();
}

void TApplication::WakeUp() {
  if (QCoreApplication::instance() == nullptr) return;
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

void TApplication::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active) {
    if (OnActivate) OnActivate(this);
  } else if (OnDeactivate) {
    OnDeactivate(this);
  }
}

// ---------------------------------------------------------------------------
// Messages and exceptions

Integer TApplication::MessageBox(const std::string& text, const std::string& caption, Cardinal flags) {
  return folian::controls::RunMessageBox(text, caption.empty() ? title_ : caption, flags);
}

void TApplication::ShowException(const std::exception& e) {
  // An Exception gives its own Message(), others what(). "File not found" gains a full stop,
  // "Stop!" does not, as '!' sorts below '.'. The unsigned cast makes UTF-8 bytes above 127 count
  // as letters, not as negative values.
  auto* exception = dynamic_cast<const Exception*>(&e);
  std::string message = exception != nullptr ? exception->Message() : std::string(e.what());
  // As the class library shows them: a sentence ends with a full stop.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  MessageBox(message, title_, MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException(TObject* sender) {
  try {
    // Rethrows the exception being handled to sort it by type; with none in flight this would end
    // the program. Exception is also a std::exception, so its handler must stand before the
    // general one. Other standard exceptions bypass OnException, whose signature takes an
    // Exception.
    throw;
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    if (OnException)
      OnException(sender, e);
    else
      ShowException(e);
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    ShowException(Exception("Unknown error"));
  }
}

// ---------------------------------------------------------------------------
// Help, top-most windows, shortcuts

bool TApplication::HelpContext(THelpContext context) { return HelpCommand(HELP_CONTEXT, context); }

bool TApplication::HelpCommand(Word command, LPARAM data) {
  helpRequests_.push_back({helpFile_, command, data});
  return !helpFile_.empty();
}

void TApplication::NormalizeTopMosts() {
  if (++topMostLevel_ != 1 || Screen == nullptr) return;
  for (Integer i = 0; i < Screen->FormCount(); ++i) Screen->Forms(i)->ApplyWindowFlags();
}

void TApplication::RestoreTopMosts() {
  // Only the outermost pair touches the windows: two Normalize calls count 1, 2 and apply flags at
  // 1; two Restore calls count 1, 0 and apply them at 0. An unmatched Restore stops at the zero
  // test, so the count stays non-negative.
  if (topMostLevel_ == 0 || --topMostLevel_ != 0 || Screen == nullptr) return;
  for (Integer i = 0; i < Screen->FormCount(); ++i) Screen->Forms(i)->ApplyWindowFlags();
}

void TApplication::AddShortCutHandler(const TComponent* source, TShortCutHandler handler) {
  RemoveShortCutHandler(source);
  shortCuts_.push_back({source, std::move(handler)});
}

void TApplication::RemoveShortCutHandler(const TComponent* source) {
  shortCuts_.erase(std::remove_if(shortCuts_.begin(), shortCuts_.end(),
                                  [source](const ShortCutEntry& e) { return e.source == source; }),
                   shortCuts_.end());
}

bool TApplication::RunShortCutHandler(const TComponent* source, Word key, TShiftState shift) {
  for (const ShortCutEntry& entry : shortCuts_)
    if (entry.source == source) return entry.handler(key, shift);
  return false;
}

bool TApplication::IsShortCut(Word key, TShiftState shift) {
  if (mainForm_ == nullptr || mainForm_->MenuComponent() == nullptr) return false;
  return RunShortCutHandler(mainForm_->MenuComponent(), key, shift);
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  // Clears the pointer before it can dangle. The next form that reaches FormCreated then becomes
  // the main form.
  if (component == mainForm_) mainForm_ = nullptr;
  RemoveShortCutHandler(component);
}

// ---------------------------------------------------------------------------

TApplication* InitializeApplication() {
  if (Application != nullptr) return Application;
  // A report run records and frees one page of drawing after another:
  // freed memory stays in the process instead of going back to the system
  // and being faulted in again for every page.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  folian::platform::SetGuiApplicationFactory(MakeWidgetApplication);
  if (Screen == nullptr) Screen = Create<TScreen>(nullptr);
  Application = Create<TApplication>(nullptr);
  return Application;
}

void FinalizeApplication() {
  if (Application != nullptr) {
    // The global stays set during Free, because the forms destroyed in it still use Application,
    // and Screen outlives them too. Screen is cleared before it is freed, so code that tests it
    // for null no longer reaches it.
    TApplication* application = Application;
    application->Free();
    Application = nullptr;
  }
  if (Screen != nullptr) {
    TScreen* screen = Screen;
    Screen = nullptr;
    screen->Free();
  }
}
