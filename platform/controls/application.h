#pragma once
// TApplication: the program's application object (the global Application).
//
// The application owns the forms and datamodules made with it as owner;
// they are the roots the global component lookup finds. The first form made
// with CreateForm becomes the main form; Run shows it and runs the event
// loop until Terminate (closing the main form terminates).
//
// Message boxes go through a replaceable hook, so tests can answer and
// record them; the default shows a modal Qt message box.
#include <chrono>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/classes/component.h"
#include "platform/classes/event.h"
#include "platform/controls/control_types.h"
#include "platform/rtl/exceptions.h"

class TForm;

using TExceptionEvent = TEvent<void(TObject* sender, const Exception& e)>;
// Answers a message box: returns IDOK, IDCANCEL, IDYES, IDNO ...
using TMessageBoxHook = std::function<Integer(const std::string& text, const std::string& caption, Cardinal flags)>;
// Answers a key as a shortcut (a main menu's); true when it was one.
using TShortCutHandler = std::function<bool(Word key, TShiftState shift)>;

// A help request the application received (there is no help viewer).
struct THelpRequest {
  std::string helpFile;
  Word command = 0;
  LPARAM data = 0;
};

class TApplication : public TComponent {
  FOLIAN_CLASS(TApplication, TComponent)

 public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& value) { title_ = value; }
  const std::string& HelpFile() const { return helpFile_; }
  void SetHelpFile(const std::string& value) { helpFile_ = value; }
  // The full path of the running program.
  std::string ExeName() const;

  // Makes a form of class T owned by the application; `reference` is set
  // before the form's OnCreate runs. The first form made this way becomes
  // the main form.
  template <typename T>
  void CreateForm(T*& reference) {
    T* form = new T(this);
    reference = form;
    try {
      form->AfterConstruction();
    } catch (...) {
      reference = nullptr;
      form->Free();
      throw;
    }
    FormCreated(form);
  }
  TForm* MainForm() const { return mainForm_; }

  // Shows the main form and handles messages until Terminate.
  void Run();
  // Handles every message now pending, then returns.
  void ProcessMessages();
  // For long runs that ask once per step: the messages posted within the
  // program at once, the window system's at most every few milliseconds,
  // so the run stays fast and its windows stay responsive.
  void ProcessMessagesWhileBusy();
  // Waits for at least one message and handles what is pending.
  void HandleMessage();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Wakes a HandleMessage that waits (after a state change outside events).
  void WakeUp();

  // A modal message box with the application's title when `caption` is empty.
  Integer MessageBox(const std::string& text, const std::string& caption = "", Cardinal flags = MB_OK);
  // Shows the message of `e` (the program goes on).
  void ShowException(const std::exception& e);
  // Inside a catch block: OnException, or ShowException; EAbort is silent.
  void HandleException(TObject* sender);

  // Help: recorded, nothing shown. True when a help file is set.
  bool HelpContext(THelpContext context);
  bool HelpCommand(Word command, LPARAM data);
  const std::vector<THelpRequest>& HelpRequests() const { return helpRequests_; }

  // While normalized (nesting), stay-on-top forms are not kept on top, so
  // that a system dialog can come to the front.
  void NormalizeTopMosts();
  void RestoreTopMosts();
  bool TopMostsNormalized() const { return topMostLevel_ > 0; }

  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool value) { showHint_ = value; }
  // Whether one of the application's windows is the active window.
  bool Active() const { return active_; }

  // Keys not taken by the focused control and its form are offered to the
  // handlers (main menus register theirs), the main form's first.
  void AddShortCutHandler(const TComponent* source, TShortCutHandler handler);
  void RemoveShortCutHandler(const TComponent* source);
  bool IsShortCut(Word key, TShiftState shift);

  void Notification(TComponent* component, TOperation operation) override;

  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TExceptionEvent OnException;

 private:
  friend class TForm;
  void FormCreated(TForm* form);
  // The handler `source` registered; false when none or not a shortcut.
  bool RunShortCutHandler(const TComponent* source, Word key, TShiftState shift);
  void SetActive(bool active);

  std::string title_;
  std::string helpFile_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::chrono::nanoseconds lastBusyPass_{};  // on the coarse monotonic clock
  bool active_ = false;
  bool showHint_ = true;
  Integer topMostLevel_ = 0;
  std::vector<THelpRequest> helpRequests_;
  struct ShortCutEntry {
    const TComponent* source;
    TShortCutHandler handler;
  };
  std::vector<ShortCutEntry> shortCuts_;
};

// The application object and the screen; made by InitializeApplication.
extern TApplication* Application;

// Makes Application and Screen once (later calls return the same object),
// installs the widget application for windows and the application's forms
// and datamodules as the global roots. Call it before anything draws.
TApplication* InitializeApplication();
// Frees the application (its forms and datamodules) and the screen.
void FinalizeApplication();

// Installs the message-box hook and returns the previous one; an empty hook
// restores the default dialog.
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook);
