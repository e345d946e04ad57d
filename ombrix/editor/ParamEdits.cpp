#include "ombrix/editor/ParamEdits.h"

#include <string_view>

#include "ombrix/editor/RgnLines.h"
#include "platform/core/TextCase.h"
#include "platform/vcl/dialogs/Dialogs.h"
#include "platform/vcl/stdctrls/Edit.h"

void FillEdits(const std::string& params, std::initializer_list<TEdit*> edits) {
  std::string_view rest = params;
  bool more = true;
  std::size_t left = edits.size();
  for (TEdit* edit : edits) {
    const bool last = --left == 0;
    if (!more) {
      edit->SetText("");
      continue;
    }
    const std::size_t comma = last ? std::string_view::npos : rest.find(',');
    edit->SetText(std::string(rest.substr(0, comma)));
    if (comma == std::string_view::npos) {
      more = false;
    } else {
      rest.remove_prefix(comma + 1);
    }
  }
}

bool EditsValid(std::initializer_list<TEdit*> edits) {
  for (TEdit* edit : edits) {
    if (!Check(edit->Text())) {
      ShowMessage("Syntax error in parameters");
      return false;
    }
  }
  return true;
}

std::string JoinEdits(std::initializer_list<TEdit*> edits) {
  std::string text;
  bool first = true;
  for (TEdit* edit : edits) {
    if (!first) text += ',';
    first = false;
    text += UpperCase(edit->Text());
  }
  return text;
}
