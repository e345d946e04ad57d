#include "ombrix/editor/RgnEdit.h"

#include <memory>

#include "ombrix/editor/MacroTextFile.h"
#include "ombrix/editor/RDExtRgn.h"
#include "ombrix/editor/RDOp.h"
#include "ombrix/editor/RDPoly.h"
#include "ombrix/editor/RDRect.h"
#include "ombrix/editor/RDRound.h"
#include "ombrix/editor/RgnPreview.h"
#include "platform/core/ClassBuilder.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/user/Screen.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/dialogs/Dialogs.h"
#include "platform/vcl/dialogs/FileDialogs.h"

namespace {

const char* const kFileFilter = "Text files (*.txt)|*.txt|All files|*.*";

// Runs a parameter dialog owned by the editor once; it is freed whatever happens.
template <class Dialog, class... Args>
auto RunDialog(TComponent* owner, Args&&... args) {
  std::unique_ptr<Dialog> dialog(new Dialog(owner));
  return dialog->Execute(std::forward<Args>(args)...);
}

template <class Dialog>
void PrepareFileDialog(Dialog& dialog, const char* title) {
  dialog.SetTitle(title);
  dialog.SetDefaultExt("txt");
  dialog.SetFilter(kFileFilter);
}

}  // namespace

const TClassInfo& TRgnEditDlg::StaticClass() {
  static const TClassInfo info = TClassBuilder<TRgnEditDlg>("TRgnEditDlg", TForm::StaticClass())
      .Property("LBox", &TRgnEditDlg::LBox, FieldSetter(&TRgnEditDlg::LBox)).Stored(false)
      .Property("BtnRect", &TRgnEditDlg::BtnRect, FieldSetter(&TRgnEditDlg::BtnRect)).Stored(false)
      .Property("BtnEll", &TRgnEditDlg::BtnEll, FieldSetter(&TRgnEditDlg::BtnEll)).Stored(false)
      .Property("BtnRRect", &TRgnEditDlg::BtnRRect, FieldSetter(&TRgnEditDlg::BtnRRect)).Stored(false)
      .Property("BtnPoly", &TRgnEditDlg::BtnPoly, FieldSetter(&TRgnEditDlg::BtnPoly)).Stored(false)
      .Property("BtnOR", &TRgnEditDlg::BtnOR, FieldSetter(&TRgnEditDlg::BtnOR)).Stored(false)
      .Property("BtnAND", &TRgnEditDlg::BtnAND, FieldSetter(&TRgnEditDlg::BtnAND)).Stored(false)
      .Property("BtnXOR", &TRgnEditDlg::BtnXOR, FieldSetter(&TRgnEditDlg::BtnXOR)).Stored(false)
      .Property("BtnDiff", &TRgnEditDlg::BtnDiff, FieldSetter(&TRgnEditDlg::BtnDiff)).Stored(false)
      .Property("BtnExt", &TRgnEditDlg::BtnExt, FieldSetter(&TRgnEditDlg::BtnExt)).Stored(false)
      .Property("BtnBra", &TRgnEditDlg::BtnBra, FieldSetter(&TRgnEditDlg::BtnBra)).Stored(false)
      .Property("BtnEdit", &TRgnEditDlg::BtnEdit, FieldSetter(&TRgnEditDlg::BtnEdit)).Stored(false)
      .Property("BtnSave", &TRgnEditDlg::BtnSave, FieldSetter(&TRgnEditDlg::BtnSave)).Stored(false)
      .Property("BtnLoad", &TRgnEditDlg::BtnLoad, FieldSetter(&TRgnEditDlg::BtnLoad)).Stored(false)
      .Property("BtnOK", &TRgnEditDlg::BtnOK, FieldSetter(&TRgnEditDlg::BtnOK)).Stored(false)
      .Property("BtnCancel", &TRgnEditDlg::BtnCancel, FieldSetter(&TRgnEditDlg::BtnCancel)).Stored(false)
      .Method("BtnRectClick", &TRgnEditDlg::BtnRectClick)
      .Method("BtnORClick", &TRgnEditDlg::BtnORClick)
      .Method("BtnANDClick", &TRgnEditDlg::BtnANDClick)
      .Method("BtnXORClick", &TRgnEditDlg::BtnXORClick)
      .Method("BtnDiffClick", &TRgnEditDlg::BtnDiffClick)
      .Method("BtnBraClick", &TRgnEditDlg::BtnBraClick)
      .Method("BtnDelClick", &TRgnEditDlg::BtnDelClick)
      .Method("BtnEditClick", &TRgnEditDlg::BtnEditClick)
      .Method("BtnSaveClick", &TRgnEditDlg::BtnSaveClick)
      .Method("BtnLoadClick", &TRgnEditDlg::BtnLoadClick)
      .Method("LBoxDrawItem", &TRgnEditDlg::LBoxDrawItem)
      .Method("LBoxKeyDown", &TRgnEditDlg::LBoxKeyDown)
      .Method("ItemTextClick", &TRgnEditDlg::ItemTextClick)
      .Method("ItemStringClick", &TRgnEditDlg::ItemStringClick)
      .Build();
  return info;
}

TRgnEditDlg::TRgnEditDlg(TComponent* owner) : TForm(owner) {
  ReadDesign();
  Preview = new TRgnPreview(this);
  LBox->Items()->Add(kTerminator);
  ListChanged();
}

void TRgnEditDlg::ListChanged() { Preview->ShowMacro(GetRgnString()); }

// Placed by now: the preview goes beside the dialog.
void TRgnEditDlg::Activate() {
  TForm::Activate();
  Preview->ShowBeside(*this);
}

void TRgnEditDlg::DoHide() {
  Preview->Withdraw();
  TForm::DoHide();
}

void TRgnEditDlg::SetRgnString(const std::string& text) {
  const TLoadedMacro loaded = LoadMacroLines(text);
  TStrings& items = *LBox->Items();
  items.BeginUpdate();
  items.Clear();
  for (const std::string& item : loaded.Items) items.Add(item);
  items.EndUpdate();
  ListChanged();
  for (const std::string& message : loaded.Messages) ShowMessage(message);
}

std::string TRgnEditDlg::GetRgnString() const { return MacroOfItems(ListItems()); }

std::vector<std::string> TRgnEditDlg::ListItems() const {
  std::vector<std::string> items;
  for (int i = 0; i < LBox->Items()->Count(); ++i) items.push_back(LBox->Items()->Strings(i));
  return items;
}

int TRgnEditDlg::IndentInFrontOf(int index) const {
  const std::string item = LBox->Items()->Strings(index);
  const std::string_view command = CommandOf(item);
  if (command == "{") return Indent(item) - 1;
  if (command == "}") return Indent(item) + 1;
  return Indent(item);
}

void TRgnEditDlg::InsCommand(const std::string& command) {
  TStrings& items = *LBox->Items();
  const int selected = LBox->ItemIndex();
  if (selected < 0) {
    const int terminator = items.Count() - 1;
    items.Insert(terminator, MakeItem(0, command));
    LBox->SetItemIndex(terminator + 1);
  } else {
    items.Insert(selected, MakeItem(IndentInFrontOf(selected), command));
    LBox->SetItemIndex(selected + 1);
  }
  ListChanged();
}

void TRgnEditDlg::BtnRectClick(TObject* sender) {
  const auto* control = dynamic_cast<TComponent*>(sender);
  if (!control) return;
  const std::string command = NewCommand(static_cast<int>(control->Tag()));
  if (!command.empty()) InsCommand(command);
}

std::string TRgnEditDlg::NewCommand(int tag) {
  switch (tag) {
    case 1: {
      const std::string params = RunDialog<TRectEditDlg>(this, "", "Rectangle");
      return params.empty() ? params : "R" + params;
    }
    case 2: {
      const std::string params = RunDialog<TRectEditDlg>(this, "", "Ellipse");
      return params.empty() ? params : "E" + params;
    }
    case 3: return RunDialog<TRoundEditDlg>(this, "");
    case 4: return RunDialog<TPolyEditDlg>(this, "L");
    case 5: return RunDialog<TExtRgnEditDlg>(this, "", extRgnNames_);
    default: return {};
  }
}

void TRgnEditDlg::BtnORClick(TObject*) { InsCommand("O"); }
void TRgnEditDlg::BtnANDClick(TObject*) { InsCommand("A"); }
void TRgnEditDlg::BtnXORClick(TObject*) { InsCommand("X"); }
void TRgnEditDlg::BtnDiffClick(TObject*) { InsCommand("D"); }

void TRgnEditDlg::BtnBraClick(TObject*) {
  const int selected = LBox->ItemIndex();
  if (selected < 0) return;
  const int indent = IndentInFrontOf(selected) + 1;
  if (indent >= kMaxBlockIndent) {
    ShowMessage("Only 15 embedded blocks are allowed");
    return;
  }
  TStrings& items = *LBox->Items();
  items.Insert(selected, MakeItem(indent, "{"));
  items.Insert(selected + 1, MakeItem(indent, "}"));
  // The next insertion goes into the new block.
  LBox->SetItemIndex(selected + 1);
  ListChanged();
}

bool TRgnEditDlg::HasEditableSelection() const {
  const int selected = LBox->ItemIndex();
  return selected >= 0 && selected < LBox->Items()->Count() - 1;
}

bool TRgnEditDlg::AskDeleting(const char* question) const {
  return Application->MessageBox(question, "Deleting...", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TRgnEditDlg::DeleteRange(int first, int last, int select) {
  TStrings& items = *LBox->Items();
  items.BeginUpdate();
  for (int i = last; i >= first; --i) items.Delete(i);
  items.EndUpdate();
  LBox->SetItemIndex(select);
  ListChanged();
}

void TRgnEditDlg::BtnDelClick(TObject*) {
  if (!HasEditableSelection()) return;
  TStrings& items = *LBox->Items();
  const int selected = LBox->ItemIndex();
  const std::string item = items.Strings(selected);
  const int indent = Indent(item);
  const int terminator = items.Count() - 1;
  if (CommandOf(item) == "{") {
    if (!AskDeleting("Deleting of the begin statement will involve deleting of the whole block. Continue?")) return;
    int end = selected + 1;
    while (end < terminator && Indent(items.Strings(end)) > indent) ++end;
    // A block cut off by the terminator loses only what is above it.
    DeleteRange(selected, end == terminator ? end - 1 : end, selected);
  } else if (CommandOf(item) == "}") {
    if (!AskDeleting("Deleting of the end statement will involve deleting of the whole block. Continue?")) return;
    int begin = selected - 1;
    while (begin >= 0 && Indent(items.Strings(begin)) > indent) --begin;
    if (begin < 0) return;
    DeleteRange(begin, selected, begin);
  } else {
    DeleteRange(selected, selected, selected);
  }
}

void TRgnEditDlg::BtnEditClick(TObject*) {
  if (!HasEditableSelection()) return;
  const int selected = LBox->ItemIndex();
  const std::string item = LBox->Items()->Strings(selected);
  const std::string edited = EditedCommand(std::string(CommandOf(item)));
  if (!edited.empty()) ReplaceItem(selected, MakeItem(Indent(item), edited));
}

std::string TRgnEditDlg::EditedCommand(const std::string& command) {
  const std::string params = command.substr(1);
  switch (command[0]) {
    case 'A': case 'D': case 'O': case 'X':
      return std::string(1, RunDialog<TOpEditDlg>(this, command[0]));
    case 'R': {
      const std::string result = RunDialog<TRectEditDlg>(this, params, "Rectangle");
      return result.empty() ? result : "R" + result;
    }
    case 'E': {
      const std::string result = RunDialog<TRectEditDlg>(this, params, "Ellipse");
      return result.empty() ? result : "E" + result;
    }
    case 'U': return RunDialog<TRoundEditDlg>(this, params);
    case 'L': case 'W': return RunDialog<TPolyEditDlg>(this, command);
    case 'T': return RunDialog<TExtRgnEditDlg>(this, params, extRgnNames_);
    default: return {};  // block lines have nothing to edit
  }
}

void TRgnEditDlg::ReplaceItem(int index, const std::string& item) {
  LBox->Items()->SetStrings(index, item);
  LBox->SetItemIndex(index);
  ListChanged();
}

void TRgnEditDlg::LBoxKeyDown(TObject*, WORD& key, TShiftState shift) {
  if (key == VK_DELETE && shift.Empty()) BtnDelClick(LBox);
}

void TRgnEditDlg::LBoxDrawItem(TWinControl*, int index, TRect rect, TOwnerDrawState) {
  TCanvas& canvas = *LBox->Canvas();
  const std::string item = LBox->Items()->Strings(index);
  const std::string_view command = CommandOf(item);
  canvas.FillRect(rect);
  canvas.Pen()->SetStyle(psSolid);
  canvas.Pen()->SetColor(clSilver);
  canvas.MoveTo(rect.Left, rect.Bottom - 1);
  canvas.LineTo(rect.Right, rect.Bottom - 1);
  const TFontStyles regular = canvas.Font()->Style();
  if (command.size() == 1) canvas.Font()->SetStyle(regular + TFontStyles{fsBold});
  if (!command.empty()) canvas.TextOut(rect.Left + 3 + 10 * Indent(item), rect.Top + 1, Mnemonic(command));
  canvas.Font()->SetStyle(regular);
}

void TRgnEditDlg::BtnSaveClick(TObject*) {
  TSaveDialog dialog(this);
  PrepareFileDialog(dialog, "Save Region");
  dialog.SetOptions({ofOverwritePrompt, ofHideReadOnly});
  if (dialog.Execute()) WriteMacroTextFile(dialog.FileName(), GetRgnString());
}

void TRgnEditDlg::BtnLoadClick(TObject*) {
  TOpenDialog dialog(this);
  PrepareFileDialog(dialog, "Load Region");
  if (dialog.Execute()) SetRgnString(ReadMacroTextFile(dialog.FileName()));
}

void TRgnEditDlg::ItemTextClick(TObject*) { SetClipboardText(GetRgnString()); }
void TRgnEditDlg::ItemStringClick(TObject*) { SetClipboardText(MacroAsStringConstant(ListItems())); }
