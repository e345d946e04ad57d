#pragma once
// The designer's main window: the menu and the component palette, above the form being designed
// in a window of its own and the properties window, which follows the designer's selection. It
// opens a form file (or a new empty form), saves it back as a form file, and runs it in the test
// mode. Errors are told in a message box and change nothing.

#include <functional>
#include <memory>
#include <string>

#include "ComponentPalette.h"
#include "platform/design/Designer.h"
#include "platform/design/PropertiesWindow.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/menus/Menus.h"

class TDesignerWindow : public TForm {
public:
  explicit TDesignerWindow(TComponent* owner);
  ~TDesignerWindow() override;

  // Each true when done; false when the user chose not to, or after an error was told.
  bool NewForm();
  bool OpenForm(const std::string& path);
  bool Save();
  bool SaveAs(const std::string& path);
  // Shows the form as it runs; designing goes on once that window is closed.
  void TestForm();

  TDesignedForm* Form() const { return form_.get(); }
  TDesigner* Designer() const { return designer_.get(); }
  // The window of the test mode while it is open, else null.
  TCustomForm* TestWindow() const { return testWindow_; }
  const std::string& FileName() const { return fileName_; }
  bool Modified() const { return modified_; }
  TComponentPalette* Palette() const { return palette_; }
  TPropertiesWindow* Properties() const;
  TMainMenu* MainMenu() const { return menu_; }

  // Tells an error: in a message box, unless ErrorSink is set.
  void ReportError(const std::string& text);
  std::function<void(const std::string& text)> ErrorSink;

private:
  class THostedPropertiesWindow;
  void BuildMenu();
  // The main menu's command for the key, when it is one that edits nothing: the properties window's
  // boxes keep Delete, Ctrl+C and the other editing keys.
  bool RunCommandKey(const MSG& keyMessage);
  // Asks whether to save the changed form first; false when the user cancelled.
  bool MayDiscard();
  void Adopt(TDesignedForm* form, const std::string& fileName);
  void DropForm();
  void ShowTitle();
  void FormModified();
  void Placed(TComponent* component);

  void NewClick(TObject*);
  void OpenClick(TObject*);
  void SaveClick(TObject*);
  void SaveAsClick(TObject*);
  void ExitClick(TObject*);
  void UndoClick(TObject*);
  void CutClick(TObject*);
  void CopyClick(TObject*);
  void PasteClick(TObject*);
  void DeleteClick(TObject*);
  void SelectAllClick(TObject*);
  void ShowFormClick(TObject*);
  void PropertiesClick(TObject*);
  void GridClick(TObject*);
  void TestClick(TObject*);
  void WindowCloseQuery(TObject*, bool& canClose);

  TMainMenu* menu_;
  TComponentPalette* palette_;
  TMenuItem* editMenu_ = nullptr;
  THostedPropertiesWindow* properties_;
  std::unique_ptr<TDesignedForm> form_;
  std::unique_ptr<TDesigner> designer_;
  TDesignedForm* testWindow_ = nullptr;
  std::string fileName_;
  bool modified_ = false;
};
