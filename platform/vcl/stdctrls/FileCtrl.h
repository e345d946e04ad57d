#pragma once
// Choosing a directory: the directory list shows the way from the root down to the current
// directory (open folders, each one further in) and then the directories inside it (closed
// folders); the drive box lists the mounted file systems, each standing for a drive, and moves a
// linked directory list to the one chosen.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/ListBox.h"

// A directory or a mount table that cannot be read or does not exist.
class EInOutError : public Exception { using Exception::Exception; };

class TDirectoryListBox : public TCustomListBox {
public:
  // Starts at the process's current directory.
  explicit TDirectoryListBox(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // An absolute path without a trailing separator ("/" for the root). Setting a path that is no
  // directory raises EInOutError and changes nothing; a relative path is taken from the current
  // directory.
  const std::string& Directory() const { return directory_; }
  void SetDirectory(const std::string& path);
  // The mount point the directory lies on. Setting another one goes to its top; the same one
  // again leaves the directory where it is.
  const std::string& Drive() const { return drive_; }
  void SetDrive(const std::string& mountPoint);
  // The full path an item stands for.
  std::string GetItemPath(int index) const;
  // Goes into the selected item's directory.
  void OpenCurrent();

  // After the directory changed.
  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(const TNotifyEvent& e) { onChange_ = e; }

  void DblClick() override;
  bool StoresItems() const override { return false; }

protected:
  virtual void Change();
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void KeyPress(char32_t& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

private:
  void BuildList();

  std::string directory_;
  std::string drive_;
  std::vector<std::string> paths_;
  std::vector<int> levels_;
  int openCount_ = 0;  // the items from the root to the current directory
  TNotifyEvent onChange_;
};

class TDriveComboBox : public TCustomComboBox {
public:
  // Lists the drives of /proc/self/mounts, the root first even where the table has no line for
  // it, and shows the current directory's.
  explicit TDriveComboBox(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The chosen mount point.
  std::string Drive() const { return Text(); }
  void SetDrive(const std::string& mountPoint);
  // Reads the drives from another mount table (the format of /proc/self/mounts), with the root.
  void SetMountTable(const std::string& file);

  TDirectoryListBox* DirList() const { return dirList_; }
  void SetDirList(TDirectoryListBox* list);
  bool StoresItems() const override { return false; }

protected:
  void Change() override;
  void Notification(TComponent* component, TOperation operation) override;

private:
  TDirectoryListBox* dirList_ = nullptr;
};

// The mount points of real file systems (on a device, or on the network) and the root, whatever
// holds it, in mount table text: the root first and the rest in order of their paths, each once.
std::vector<std::string> MountPointsOf(std::string_view mountTable);
// The mount point of the list that holds path: its longest prefix; "/" when none does.
std::string MountPointOf(const std::string& path, const std::vector<std::string>& mountPoints);

void RegisterFileCtrlClasses();
