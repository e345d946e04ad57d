#pragma once
// The application object: the program's title, icon and main form, its message loop, what
// happens to an exception no handler caught, and the help call. There is one, Application.
//
//   Application->CreateForm(MainForm);   // the first form created this way is the main form
//   Application->Run();                  // until the main form closes or Terminate
//
// An exception derived from Exception that escapes a message handler is given to
// HandleException, which shows it and lets the program go on. The application and the forms it
// owns live until the process ends; a form freed earlier is freed by its owner or with caFree.

#include <memory>
#include <new>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/user/Messages.h"
#include "platform/vcl/graphics/IconGraphic.h"

class TCustomForm;
enum class TLoopTurn;

using TExceptionEvent = TEvent<void(TObject* Sender, const Exception& E)>;
// Command and Data are those of the help call (HELP_CONTEXT and the context); a handler that
// leaves CallHelp true lets the help call go on after it. Answers whether help was shown.
using THelpEvent = TEvent<bool(WORD Command, int Data, bool& CallHelp)>;
using TIdleEvent = TEvent<void(TObject* Sender, bool& Done)>;

class TApplication : public TComponent {
public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Puts the application's handlers into the layers below: of exceptions a control's message
  // handling lets out, of modal loops, help requests and the main form's close. Done when the
  // application is made; again after a program replaced one of them.
  void Initialize();

  // The program's name (its file name without directory and extension) unless set.
  const std::string& Title() const { return title_; }
  // Also the name task bars show for the program.
  void SetTitle(const std::string& title);
  // The full path of the program file.
  const std::string& ExeName() const { return exeName_; }
  // The "MAINICON" icon of the program's own module; empty when it has none.
  TIcon* Icon() const;
  void SetIcon(const TIcon* icon);

  TCustomForm* MainForm() const { return mainForm_; }
  // Makes a form of class T owned by the application and stores it in reference before its
  // window is shown; the first one becomes the main form.
  template <class T>
  void CreateForm(T*& reference);

  // Shows the main form and handles messages until the main form closes or Terminate is called
  // (a Terminate before Run ends it as soon as it starts).
  void Run();
  // Handles every message waiting, paints included, and returns. A WM_QUIT it meets ends the
  // pass: Terminated becomes true and the quit stays in the queue for the loop that owns the
  // program.
  void ProcessMessages();
  // Handles one message: the dialog keys and menu shortcuts of the form it is for first, then
  // translation and dispatch. With none waiting it is idle: OnIdle, then a wait for the next
  // unless OnIdle says it has more to do. Modal forms run their loops with the same turns.
  void HandleMessage();
  // Asks the loop to end: posts WM_QUIT.
  void Terminate();
  // True once the loop has met the WM_QUIT.
  bool Terminated() const { return terminated_; }

  // Shows the exception's message in an error box captioned with the title and returns, or
  // gives the exception to OnException when that is assigned.
  void HandleException(const Exception& e);
  // The error box. An exception that comes while one is shown only beeps.
  void ShowException(const Exception& e);

  // A message box with the platform's MB_ flags (buttons, icon, default button); answers IDOK,
  // IDYES, IDNO... An empty caption gives the title. See Dialogs.h.
  int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

  // The help call for a context, a keyword or a raw command. OnHelp comes first; when it leaves
  // CallHelp true the platform's help call follows: it opens HelpFile at the topic, and without a
  // help file it says in a message box that no help is available for the topic.
  bool HelpContext(int context);
  bool HelpKeyword(const std::string& keyword);
  bool HelpCommand(WORD command, int data);
  // The keyword HelpKeyword is asking for, while OnHelp runs with HELP_KEY.
  const std::string& CurrentHelpKeyword() const { return helpKeyword_; }
  const std::string& HelpFile() const { return helpFile_; }
  void SetHelpFile(const std::string& file) { helpFile_ = file; }

  const TExceptionEvent& OnException() const { return onException_; }
  void SetOnException(const TExceptionEvent& e) { onException_ = e; }
  const THelpEvent& OnHelp() const { return onHelp_; }
  void SetOnHelp(const THelpEvent& e) { onHelp_ = e; }
  const TIdleEvent& OnIdle() const { return onIdle_; }
  void SetOnIdle(const TIdleEvent& e) { onIdle_ = e; }

protected:
  void Notification(TComponent* component, TOperation operation) override;

private:
  // Adds a form CreateForm made; the first one is the main form.
  void FormCreated(TCustomForm* form);
  // Takes and handles one message; false when none was waiting.
  bool ProcessMessage(MSG& msg);
  TLoopTurn ModalLoopTurn();
  // Runs OnIdle; true when it has nothing more to do, so that the loop may wait for input.
  bool Idle();

  std::string exeName_;
  std::string title_;
  std::unique_ptr<TIcon> icon_;
  mutable bool iconLooked_ = false;
  std::string helpFile_;
  std::string helpKeyword_;
  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool showingException_ = false;
  int exitCode_ = 0;
  TExceptionEvent onException_;
  THelpEvent onHelp_;
  TIdleEvent onIdle_;
};

extern TApplication* const Application;

template <class T>
void TApplication::CreateForm(T*& reference) {
  // The reference is set before the constructor runs: handlers of the form's creation may use it.
  void* memory = ::operator new(sizeof(T));
  reference = static_cast<T*>(memory);
  try {
    new (memory) T(this);
  } catch (...) {
    reference = nullptr;
    ::operator delete(memory);
    throw;
  }
  FormCreated(reference);
}
