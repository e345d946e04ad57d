#pragma once
// The form a designer edits: a TForm whose class is the one its form file names (TMainForm,
// TGalleryForm), so that the file is written back under the same class. The designer does not
// have that class's code; the class it makes publishes what TForm publishes and the methods the
// form's events are bound to, by name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FormValue.h"
#include "platform/vcl/forms/Forms.h"

class TDesignedForm : public TForm {
public:
  using TForm::TForm;
  const TClassInfo& ClassType() const override { return classInfo_ ? *classInfo_ : TForm::StaticClass(); }

  // Names the form's class; its name must be an identifier.
  void SetFormClassName(const std::string& name);
  // The handlers the form's events are bound to, in the order first met, for the properties
  // window to offer.
  std::vector<std::string> EventHandlers() const;

  // What the form file says of the properties designing changes on the form itself (shown, and
  // the focus in it), so that they are saved as designed.
  void KeepDesignedState(const TFormObject& file);
  std::string SaveFormFile();

  // While the form is designed, its own menu's shortcuts run nothing: the program that designs
  // it gets the keys instead (its own commands, such as running the form), and this says
  // whether it took one. At run time the form's own shortcuts work as in any form.
  std::function<bool(const MSG& keyMessage)> HostShortCut;
  bool IsShortCut(const MSG& keyMessage) override;

private:
  std::unique_ptr<TClassInfo> classInfo_;
  std::vector<TFormProperty> designedState_;
};

// A new empty form of class TForm1 named Form1, in design mode.
TDesignedForm* NewDesignedForm(TComponent* owner);
// The form file of the designed form, as the platform reads it at run time.
inline std::string SaveFormFile(TDesignedForm& form) { return form.SaveFormFile(); }
