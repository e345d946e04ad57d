#pragma once
// Choosing a file to open or a name to save under. The window shows the file name box over the
// files of the current directory that match the chosen filter, the directory list beside them,
// the filter and drive boxes below, OK and Cancel on the right.
//
//   TSaveDialog save(owner);
//   save.SetTitle("Save Region");
//   save.SetDefaultExt("txt");
//   save.SetFilter("Text files (*.txt)|*.txt|All files|*.*");
//   save.SetOptions({ofOverwritePrompt, ofHideReadOnly});
//   if (save.Execute()) Write(save.FileName());
//
// OK takes the name typed (or chosen in the list): a name with * or ? becomes the filter, a
// directory is opened, anything else is the file, made absolute against the current directory
// and given DefaultExt when it has no extension. The open dialog then wants the file to exist
// when ofFileMustExist is set, the save dialog asks before an existing file is replaced when
// ofOverwritePrompt is set; either way a refused name leaves the window open.

#include <string>
#include <vector>

#include "platform/core/Sets.h"
#include "platform/vcl/dialogs/CommonDialog.h"

enum TOpenOption {
  ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
  ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt,
  ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate
};
using TOpenOptions = TSet<TOpenOption>;
const TEnumInfo& EnumInfo(TOpenOption);

// One entry of a filter text "Description|mask;mask|Description|mask".
struct TFileFilter {
  std::string description;
  std::vector<std::string> masks;
};
// The entries of a filter text; a last description without a mask is dropped.
std::vector<TFileFilter> ParseFileFilter(const std::string& filter);
// Whether a file name matches one of the masks ("*" and "?"; "*.*" matches every name, as it
// always has, with or without a dot).
bool MatchesFileMask(const std::string& name, const std::vector<std::string>& masks);

class TOpenDialog : public TCommonDialog {
public:
  using TCommonDialog::TCommonDialog;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  bool Execute() override;

  // The caption of the window; empty gives "Open" (or "Save As").
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& value) { title_ = value; }
  // Added, after a dot, to a name typed without an extension.
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& value);
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& value) { filter_ = value; }
  // The filter shown first, counted from 1; after a run, the one chosen.
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int value) { filterIndex_ = value; }
  // Where the window starts; empty: the directory of FileName, else the current one.
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& value) { initialDir_ = value; }
  // The file chosen, an absolute path after a confirmed run; its name is proposed at the start.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& value) { fileName_ = value; }
  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions value) { options_ = value; }

  // The window's caption when no title is set.
  virtual std::string DefaultTitle() const { return "Open"; }
  // Whether the name OK was given may end the run; may ask the user or tell them why not.
  virtual bool AcceptFileName(const std::string& path) const;

private:
  std::string title_;
  std::string defaultExt_;
  std::string filter_;
  int filterIndex_ = 1;
  std::string initialDir_;
  std::string fileName_;
  TOpenOptions options_{ofHideReadOnly};
};

class TSaveDialog : public TOpenDialog {
public:
  using TOpenDialog::TOpenDialog;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  std::string DefaultTitle() const override { return "Save As"; }
  bool AcceptFileName(const std::string& path) const override;
};

void RegisterFileDialogClasses();
