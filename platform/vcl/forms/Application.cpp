#include "platform/vcl/forms/Application.h"

#include <filesystem>
#include <system_error>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Resources.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Screen.h"
#include "platform/vcl/dialogs/Dialogs.h"
#include "platform/vcl/forms/Forms.h"

namespace {

std::filesystem::path ProgramFile() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

// Never destroyed: at exit its forms would run their handlers on a program half torn down,
// whose window layer is already gone. What it owns stays reachable until the process ends.
TApplication& TheApplication() {
  static TApplication* const application = new TApplication(nullptr);
  return *application;
}

}  // namespace

TApplication* const Application = &TheApplication();

const TClassInfo& TApplication::StaticClass() {
  static const TClassInfo info = TClassBuilder<TApplication>("TApplication", TComponent::StaticClass()).Build();
  return info;
}

TApplication::TApplication(TComponent* owner)
    : TComponent(owner), icon_(std::make_unique<TIcon>()) {
  const std::filesystem::path program = ProgramFile();
  exeName_ = program.string();
  title_ = program.stem().string();

  Initialize();
}

TApplication::~TApplication() {
  DestroyComponents();
  SetControlExceptionHandler(nullptr);
  SetMainFormCloseHandler(nullptr);
  SetModalLoopStep(nullptr);
  SetFormHelpHandler(nullptr);
  SetHelpTopicHook(nullptr);
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  SetProgramTitle(title);
}

void TApplication::Initialize() {
  SetControlExceptionHandler([this](const Exception& e) { HandleException(e); });
  SetMainFormCloseHandler([this](TCustomForm* form) {
    if (form != mainForm_) return false;
    Terminate();
    return true;
  });
  SetModalLoopStep([this] { return ModalLoopTurn(); });
  SetFormHelpHandler([this](int context) { HelpContext(context); });
  SetHelpTopicHook([this](unsigned topic) {
    MessageBox("No help is available for topic " + std::to_string(topic) + ".", Title(),
               MB_OK | MB_ICONINFORMATION);
  });
}

TIcon* TApplication::Icon() const {
  // Asked for late: the program's resources are registered after this library's objects are made.
  if (!iconLooked_) {
    iconLooked_ = true;
    if (const HINSTANCE module = MainInstance(); FindResource(module, "MAINICON", RT_ICON))
      icon_->LoadFromResourceName(module, "MAINICON");
  }
  return icon_.get();
}

void TApplication::SetIcon(const TIcon* icon) {
  iconLooked_ = true;
  icon_->Assign(icon);
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component == mainForm_) mainForm_ = nullptr;
  TComponent::Notification(component, operation);
}

void TApplication::FormCreated(TCustomForm* form) {
  if (!mainForm_) mainForm_ = form;
}

// The loop

void TApplication::Run() {
  terminated_ = false;
  if (mainForm_) mainForm_->Show();
  while (!terminated_) HandleMessage();
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (ProcessMessage(msg)) {
    if (msg.message == WM_QUIT) {
      // The loop that owns the program sees the quit too.
      PostQuitMessage(exitCode_);
      return;
    }
  }
}

void TApplication::HandleMessage() {
  MSG msg;
  if (!ProcessMessage(msg) && Idle()) WaitMessage();
}

// A modal form's loop is the application's too, with its idle time and its exceptions; the
// form waits for input itself once the idle handler is done.
TLoopTurn TApplication::ModalLoopTurn() {
  MSG msg;
  if (!ProcessMessage(msg)) return Idle() ? TLoopTurn::Empty : TLoopTurn::Handled;
  if (msg.message == WM_QUIT) {
    // The loop outside ends too.
    PostQuitMessage(exitCode_);
    return TLoopTurn::Ending;
  }
  return TLoopTurn::Handled;
}

bool TApplication::ProcessMessage(MSG& msg) {
  if (!PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    terminated_ = true;
    exitCode_ = static_cast<int>(msg.wParam);
    return true;
  }
  try {
    if (!IsDialogMessage(msg)) {
      TranslateMessage(msg);
      DispatchMessage(msg);
    }
  } catch (const Exception& e) {
    HandleException(e);
  }
  return true;
}

bool TApplication::Idle() {
  bool done = true;
  if (onIdle_.Assigned()) {
    try {
      onIdle_(this, done);
    } catch (const Exception& e) {
      HandleException(e);
    }
  }
  return done;
}

void TApplication::Terminate() { PostQuitMessage(0); }

// Errors

void TApplication::HandleException(const Exception& e) {
  if (onException_.Assigned())
    onException_(this, e);
  else
    ShowException(e);
}

void TApplication::ShowException(const Exception& e) {
  // A handler that fails again while its error is shown (a timer, a paint) would open box over
  // box without end; the later errors only beep.
  if (showingException_) {
    MessageBeep(MB_ICONSTOP);
    return;
  }
  showingException_ = true;
  try {
    MessageBox(e.Message(), Title(), MB_OK | MB_ICONSTOP);
  } catch (...) {
    showingException_ = false;
    throw;
  }
  showingException_ = false;
}

// Help

bool TApplication::HelpContext(int context) { return HelpCommand(HELP_CONTEXT, context); }

bool TApplication::HelpKeyword(const std::string& keyword) {
  bool callHelp = true;
  bool shown = false;
  if (onHelp_.Assigned()) {
    helpKeyword_ = keyword;
    try {
      shown = onHelp_(HELP_KEY, 0, callHelp);
    } catch (...) {
      helpKeyword_.clear();
      throw;
    }
    helpKeyword_.clear();
  }
  if (!callHelp) return shown;
  if (!helpFile_.empty()) return ShellOpen(helpFile_ + "#" + keyword);
  MessageBox("No help is available for \"" + keyword + "\".", Title(), MB_OK | MB_ICONINFORMATION);
  return false;
}

bool TApplication::HelpCommand(WORD command, int data) {
  bool callHelp = true;
  const bool shown = onHelp_.Assigned() && onHelp_(command, data, callHelp);
  if (!callHelp) return shown;
  return WinHelp(helpFile_, command, static_cast<unsigned>(data));
}
