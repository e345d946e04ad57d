#include "platform/vcl/stdctrls/FileCtrl.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/core/ClassBuilder.h"
#include "platform/core/ListIndex.h"
#include "platform/core/TextCase.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kMountTable = "/proc/self/mounts";
constexpr int kIndent = 8;     // per level of the tree
constexpr int kIconSize = 16;  // the folder pictures

// File systems that live on no device but on another machine.
bool IsNetworkFileSystem(std::string_view type) {
  static const std::set<std::string_view> types{"nfs", "nfs4", "cifs", "smb3", "smbfs", "9p", "fuse.sshfs"};
  return types.contains(type);
}

// Mount tables write a blank, a tab, a newline and a backslash as \ooo.
std::string Unescape(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const bool octal = field[i] == '\\' && i + 3 < field.size() &&
                       std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                   field.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                                   [](char c) { return c >= '0' && c <= '7'; });
    if (octal) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

std::string ReadFile(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw EInOutError("Cannot read the mount table '" + file + "'");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The root is always a drive, also where the table has no line for it (a chroot's table).
std::vector<std::string> WithRoot(std::vector<std::string> points) {
  if (points.empty() || points.front() != "/") points.insert(points.begin(), "/");
  return points;
}

// Even where the table cannot be read.
std::vector<std::string> SystemMountPoints() {
  try {
    return WithRoot(MountPointsOf(ReadFile(kMountTable)));
  } catch (const EInOutError&) {
    return WithRoot({});
  }
}

// A path as the list shows it: absolute, without dots and links, without a trailing separator.
std::string Normal(const fs::path& path) {
  std::error_code error;
  fs::path full = fs::weakly_canonical(fs::absolute(path, error), error);
  if (error) full = fs::absolute(path, error).lexically_normal();
  std::string text = full.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

bool Within(const std::string& path, const std::string& top) {
  if (top == "/") return true;
  return path == top || (path.starts_with(top) && path[top.size()] == '/');
}

void DrawFolder(TCanvas& canvas, int x, int y, bool open) {
  canvas.Pen()->SetColor(clBlack);
  canvas.Brush()->SetColor(clYellow);
  // The tab on the back, then the body; an open folder's front leans back over it.
  canvas.Rectangle(x + 1, y + 2, x + 7, y + 5);
  canvas.Rectangle(x + 1, y + 4, x + 15, y + 14);
  if (open) {
    const std::array<TPoint, 4> front{{{x + 1, y + 13}, {x + 4, y + 7}, {x + 16, y + 7}, {x + 13, y + 13}}};
    canvas.Polygon(front);
  }
}

}  // namespace

std::vector<std::string> MountPointsOf(std::string_view mountTable) {
  std::vector<std::string> points;
  std::istringstream lines{std::string(mountTable)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string source, target, type;
    if (!(fields >> source >> target >> type)) continue;
    target = Unescape(target);
    // The root is a drive whatever holds it (a container's root is an overlay).
    if (target != "/" && !source.starts_with("/dev/") && !IsNetworkFileSystem(type)) continue;
    if (target.empty() || target[0] != '/') continue;
    while (target.size() > 1 && target.back() == '/') target.pop_back();
    if (std::find(points.begin(), points.end(), target) == points.end()) points.push_back(target);
  }
  std::sort(points.begin(), points.end(), [](const std::string& a, const std::string& b) {
    if ((a == "/") != (b == "/")) return a == "/";
    return a < b;
  });
  return points;
}

std::string MountPointOf(const std::string& path, const std::vector<std::string>& mountPoints) {
  std::string best = "/";
  for (const std::string& point : mountPoints)
    if (Within(path, point) && point.size() > best.size()) best = point;
  return best;
}

// The directory list

TDirectoryListBox::TDirectoryListBox(TComponent* owner) : TCustomListBox(owner) {
  SetStyle(lbOwnerDrawFixed);
  SetItemHeight(kIconSize);
  std::error_code error;
  const fs::path current = fs::current_path(error);
  directory_ = Normal(error ? fs::path("/") : current);
  drive_ = MountPointOf(directory_, SystemMountPoints());
  BuildList();
}

void TDirectoryListBox::SetDirectory(const std::string& path) {
  if (path.empty()) throw EInOutError("No directory given");
  const std::string full = Normal(path);
  std::error_code error;
  if (!fs::is_directory(full, error)) throw EInOutError("The directory '" + path + "' does not exist");
  if (full == directory_) return;
  directory_ = full;
  if (!Within(directory_, drive_)) drive_ = MountPointOf(directory_, SystemMountPoints());
  BuildList();
  Change();
}

void TDirectoryListBox::SetDrive(const std::string& mountPoint) {
  const std::string top = Normal(mountPoint);
  if (top == drive_) return;
  std::error_code error;
  if (!fs::is_directory(top, error)) throw EInOutError("The drive '" + mountPoint + "' is not ready");
  drive_ = top;
  directory_ = top;
  BuildList();
  Change();
}

void TDirectoryListBox::Change() {
  if (onChange_.Assigned()) onChange_(this);
}

void TDirectoryListBox::BuildList() {
  paths_.clear();
  levels_.clear();
  // The way down: the root, then every directory on the path.
  std::string walked = "/";
  paths_.push_back(walked);
  for (const fs::path& part : fs::path(directory_).relative_path()) {
    walked = (fs::path(walked) / part).string();
    paths_.push_back(walked);
  }
  openCount_ = static_cast<int>(paths_.size());
  for (int i = 0; i < openCount_; ++i) levels_.push_back(i);
  // The directories inside, hidden ones left out, in the order of their names.
  std::vector<std::string> children;
  std::error_code error;
  for (fs::directory_iterator it(directory_, fs::directory_options::skip_permission_denied, error), end;
       !error && it != end; it.increment(error)) {
    std::error_code kind;
    const std::string name = it->path().filename().string();
    if (!name.starts_with('.') && it->is_directory(kind)) children.push_back(name);
  }
  std::sort(children.begin(), children.end(), [](const std::string& a, const std::string& b) {
    return AnsiCompareText(a, b) < 0;
  });
  for (const std::string& name : children) {
    paths_.push_back((fs::path(directory_) / name).string());
    levels_.push_back(openCount_);
  }
  Items()->BeginUpdate();
  Items()->Clear();
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    const std::string& path = paths_[i];
    Items()->Add(i == 0 ? path : fs::path(path).filename().string());
  }
  Items()->EndUpdate();
  SetItemIndex(openCount_ - 1);
}

std::string TDirectoryListBox::GetItemPath(int index) const {
  CheckListIndex(index, static_cast<int>(paths_.size()));
  return paths_[static_cast<std::size_t>(index)];
}

void TDirectoryListBox::OpenCurrent() {
  const int index = ItemIndex();
  if (index >= 0 && index < static_cast<int>(paths_.size())) SetDirectory(paths_[static_cast<std::size_t>(index)]);
}

void TDirectoryListBox::DblClick() {
  TCustomListBox::DblClick();
  OpenCurrent();
}

void TDirectoryListBox::KeyPress(char32_t& key) {
  if (key == U'\r') {
    TWinControl::KeyPress(key);
    if (key != 0) OpenCurrent();
    return;
  }
  TCustomListBox::KeyPress(key);
}

// The second press of a double click opened a directory: what lies under the pointer now is
// another list, so it selects nothing.
void TDirectoryListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (shift.Contains(ssDouble)) return TControl::MouseDown(button, shift, x, y);
  TCustomListBox::MouseDown(button, shift, x, y);
}

void TDirectoryListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (OnDrawItem().Assigned() || index >= static_cast<int>(levels_.size())) return TCustomListBox::DrawItem(index, rect, state);
  TCanvas& canvas = *Canvas();
  const TColor back = canvas.Brush()->Color();
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(rect);
  // Right-to-left, the tree grows from the right: each level further left, the name left of its
  // folder.
  const bool mirrored = UseRightToLeftAlignment();
  const int indent = 2 + levels_[static_cast<std::size_t>(index)] * kIndent;
  const int x = mirrored ? rect.Right - indent - kIconSize : rect.Left + indent;
  DrawFolder(canvas, x, rect.Top + (rect.Height() - kIconSize) / 2, index < openCount_);
  const std::string& text = Items()->Strings(index);
  const int textWidth = canvas.TextWidth(text) + 4;
  const TRect textRect = mirrored ? TRect{x - 2 - textWidth, rect.Top, x - 2, rect.Bottom}
                                  : TRect{x + kIconSize + 2, rect.Top, x + kIconSize + 2 + textWidth, rect.Bottom};
  canvas.Brush()->SetColor(back);
  canvas.SetTextFlags(UseRightToLeftReading() ? ETO_RTLREADING : 0);
  canvas.TextRect(textRect, textRect.Left + 2, rect.Top + (rect.Height() - canvas.TextHeight(text)) / 2, text);
}

// The drive box

TDriveComboBox::TDriveComboBox(TComponent* owner) : TCustomComboBox(owner) {
  SetStyle(csDropDownList);
  for (const std::string& point : SystemMountPoints()) Items()->Add(point);
  std::error_code error;
  const fs::path current = fs::current_path(error);
  SetDrive(MountPointOf(error ? "/" : Normal(current), SystemMountPoints()));
}

void TDriveComboBox::SetMountTable(const std::string& file) {
  const std::vector<std::string> points = WithRoot(MountPointsOf(ReadFile(file)));
  const std::string drive = Drive();
  Items()->BeginUpdate();
  Items()->Clear();
  for (const std::string& point : points) Items()->Add(point);
  Items()->EndUpdate();
  SetItemIndex(Items()->IndexOf(drive));
}

void TDriveComboBox::SetDrive(const std::string& mountPoint) {
  const int index = Items()->IndexOf(mountPoint);
  if (index < 0) throw EInOutError("No drive '" + mountPoint + "'");
  if (index == ItemIndex()) return;
  SetItemIndex(index);
  Change();
}

void TDriveComboBox::Change() {
  TCustomComboBox::Change();
  if (dirList_ && ItemIndex() >= 0) dirList_->SetDrive(Drive());
}

void TDriveComboBox::SetDirList(TDirectoryListBox* list) {
  if (list == dirList_) return;
  if (dirList_) dirList_->RemoveFreeNotification(this);
  dirList_ = list;
  if (dirList_) {
    dirList_->FreeNotification(this);
    if (ItemIndex() >= 0 && !ComponentState().Contains(csLoading)) dirList_->SetDrive(Drive());
  }
}

void TDriveComboBox::Notification(TComponent* component, TOperation operation) {
  TCustomComboBox::Notification(component, operation);
  if (operation == opRemove && component == dirList_) dirList_ = nullptr;
}

// Form files

const TClassInfo& TDirectoryListBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TDirectoryListBox>("TDirectoryListBox", TCustomListBox::StaticClass())
      .Declare("OnChange", &TDirectoryListBox::OnChange, &TDirectoryListBox::SetOnChange)
      .Publish("Align", "Anchors", "Color", "Columns", "Constraints", "Ctl3D", "DragCursor",
               "DragMode", "Enabled", "Font", "IntegralHeight", "ItemHeight", "ParentColor",
               "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
               "TabStop", "Visible", "OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
               "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown",
               "OnMouseMove", "OnMouseUp", "OnStartDrag", "OnContextPopup")
      .Build();
  return info;
}

const TClassInfo& TDriveComboBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TDriveComboBox>("TDriveComboBox", TCustomComboBox::StaticClass())
      .Declare("DirList", &TDriveComboBox::DirList, &TDriveComboBox::SetDirList)
      .Publish("Anchors", "Color", "Constraints", "Ctl3D", "DragCursor", "DragMode", "DirList",
               "Enabled", "Font", "ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint",
               "PopupMenu", "ShowHint", "TabOrder", "TabStop", "Visible", "OnChange", "OnClick",
               "OnDblClick", "OnDragDrop", "OnDragOver", "OnDropDown", "OnEndDrag", "OnEnter",
               "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag", "OnContextPopup")
      .Build();
  return info;
}

void RegisterFileCtrlClasses() {
  RegisterClasses({&TDirectoryListBox::StaticClass(), &TDriveComboBox::StaticClass()});
}
