#pragma once
// The region editor: a region macro edited as a list of commands, one per line, with the
// content of blocks indented. Buttons and the context menu insert commands through the parameter
// dialogs, Enter or a double click edits the selected line, Delete removes it (a block line its
// whole block), and the macro can be saved, loaded and copied to the clipboard. Nothing is
// translated for the list: it is checked line by line with Mnemonic (RgnLines.h). Beside the
// dialog, Preview shows the shape the macro gives, redrawn on every change.
//
//   TRgnEditDlg editor(Application);
//   editor.SetRgnString(component->Region());
//   if (editor.ShowModal() == mrOk) component->SetRegion(editor.GetRgnString());

#include <string>
#include <vector>

#include "ombrix/editor/RgnLines.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/ListBox.h"

class TBitBtn;
class TButton;
class TRgnPreview;

class TRgnEditDlg : public TForm {
public:
  explicit TRgnEditDlg(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Fills the list from a macro, showing a message for every line it refuses.
  void SetRgnString(const std::string& text);
  std::string GetRgnString() const;
  // The list's strings, the terminator last.
  std::vector<std::string> ListItems() const;
  // The names the external-region dialog offers; the caller keeps them.
  TStrings* ExtRgnNames() const { return extRgnNames_; }
  void SetExtRgnNames(TStrings* names) { extRgnNames_ = names; }

  // Inserts a command in front of the selected line, or in front of the terminator.
  void InsCommand(const std::string& command);

  // Handlers the design binds to.
  void BtnRectClick(TObject* sender);
  void BtnORClick(TObject* sender);
  void BtnANDClick(TObject* sender);
  void BtnXORClick(TObject* sender);
  void BtnDiffClick(TObject* sender);
  void BtnBraClick(TObject* sender);
  void BtnDelClick(TObject* sender);
  void BtnEditClick(TObject* sender);
  void BtnSaveClick(TObject* sender);
  void BtnLoadClick(TObject* sender);
  void LBoxDrawItem(TWinControl* control, int index, TRect rect, TOwnerDrawState state);
  void LBoxKeyDown(TObject* sender, WORD& key, TShiftState shift);
  void ItemTextClick(TObject* sender);
  void ItemStringClick(TObject* sender);

  TListBox* LBox = nullptr;
  TButton* BtnRect = nullptr;
  TButton* BtnEll = nullptr;
  TButton* BtnRRect = nullptr;
  TButton* BtnPoly = nullptr;
  TButton* BtnOR = nullptr;
  TButton* BtnAND = nullptr;
  TButton* BtnXOR = nullptr;
  TButton* BtnDiff = nullptr;
  TButton* BtnExt = nullptr;
  TButton* BtnBra = nullptr;
  TButton* BtnEdit = nullptr;
  TButton* BtnSave = nullptr;
  TButton* BtnLoad = nullptr;
  TButton* BtnOK = nullptr;
  TBitBtn* BtnCancel = nullptr;
  TRgnPreview* Preview = nullptr;

protected:
  void Activate() override;
  void DoHide() override;

private:
  // The list changed: the preview follows.
  void ListChanged();
  // The indent a command inserted in front of the line gets: a "{" line's minus one (outside
  // its block), a "}" line's plus one (inside), any other line's own.
  int IndentInFrontOf(int index) const;
  bool HasEditableSelection() const;
  void DeleteRange(int first, int last, int select);
  bool AskDeleting(const char* question) const;
  // The command as the parameter dialog of its kind returns it, or empty when cancelled.
  std::string NewCommand(int tag);
  std::string EditedCommand(const std::string& command);
  void ReplaceItem(int index, const std::string& item);

  TStrings* extRgnNames_ = nullptr;
};
