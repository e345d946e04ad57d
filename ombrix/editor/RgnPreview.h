#pragma once
// Beside the region editor, the shape its macro gives: the run-time window's outline with the
// region filled in, scaled down to fit, or the interpreter's message when the macro does not
// translate. It only shows: it takes no input, opens no message box, and nothing it meets
// reaches the editor.

#include <optional>
#include <string>
#include <vector>

#include "ombrix/macro/MacroHost.h"
#include "platform/gdi/Region.h"
#include "platform/vcl/forms/Forms.h"

class TImage;
class TLabel;

class TRgnPreview : public TForm {
public:
  explicit TRgnPreview(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The form the macro shapes, whose geometry and external regions count, and the name of the
  // component that owns the macro. Without a form: a frameless window of 320 by 240.
  void SetHost(TMacroHost* form, const std::string& name);
  // Translates the macro and draws what it gives.
  void ShowMacro(const std::string& macro);
  // Shows the preview beside the form without taking the activation.
  void ShowBeside(const TCustomForm& form);
  void Withdraw();

  const std::optional<Region>& Shape() const { return shape_; }
  // The interpreter's messages, one per line, or the fault (or the work limit) that stopped it.
  const std::string& Message() const { return message_; }

  TImage* Picture = nullptr;
  TLabel* Note = nullptr;

private:
  TMacroGeometry Geometry() const;
  void Draw(const TMacroGeometry& geometry);

  TMacroHost* form_ = nullptr;
  std::string name_ = "Region";
  std::optional<Region> shape_;
  std::string message_;
};
