#pragma once
// Small components with one published property of every kind, for the form file tests and the
// form file fuzz target: a form holding a panel, a kinded button and a menu.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Collection.h"
#include "platform/core/Colors.h"
#include "platform/core/Filer.h"
#include "platform/core/Strings.h"

enum TTestAlignment { talLeft, talRight, talCenter };
// The argument only selects the overload; its value is not used. The names must follow the order
// of the enumerators because the ordinal is the index: talCenter is 2.
inline const TEnumInfo& EnumInfo(TTestAlignment) {
  static const TEnumInfo info("TTestAlignment", {"talLeft", "talRight", "talCenter"});
  return info;
}

enum TTestOption { toWrap, toTrim, toFlat };
using TTestOptions = TSet<TTestOption>;
// Describes one element, not the set: TTestOptions is a set over these three names.
inline const TEnumInfo& EnumInfo(TTestOption) {
  static const TEnumInfo info("TTestOption", {"toWrap", "toTrim", "toFlat"});
  return info;
}

enum TTestFontStyle { tfsBold, tfsItalic, tfsUnderline };
inline const TEnumInfo& EnumInfo(TTestFontStyle) {
  static const TEnumInfo info("TTestFontStyle", {"tfsBold", "tfsItalic", "tfsUnderline"});
  return info;
}

// Adds "Loaded Name" to the LoadedLog of the test form that owns the component (or is it).
inline void RecordLoaded(TComponent& component);

class TTestFont : public TPersistent {
public:
  static const TClassInfo& StaticClass() {
    // Each Default must agree with the initial value of its member below. A property that holds
    // its default need not be written, so a mismatch would bring a fresh font back with a
    // different value.
    static const TClassInfo info = TClassBuilder<TTestFont>("TTestFont", TPersistent::StaticClass())
        .Property("Name", &TTestFont::Name, &TTestFont::SetName).Default("Sans")
        .Property("Height", &TTestFont::Height, &TTestFont::SetHeight).Default(-11)
        .Property("Style", &TTestFont::Style, &TTestFont::SetStyle)
        .ColorProperty("Color", &TTestFont::Color, &TTestFont::SetColor).Default(clWindowText)
        .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  std::string Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  int Height() const { return height_; }
  void SetHeight(int height) { height_ = height; }
  TSet<TTestFontStyle> Style() const { return style_; }
  void SetStyle(TSet<TTestFontStyle> style) { style_ = style; }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }

  // A source that is null or of another type fails the cast and goes to the inherited Assign.
  // Otherwise the four fields are copied directly, so a new field has to be added here as well.
  void Assign(const TPersistent* source) override {
    auto* font = dynamic_cast<const TTestFont*>(source);
    if (!font) return TPersistent::Assign(source);
    name_ = font->name_;
    height_ = font->height_;
    style_ = font->style_;
    color_ = font->color_;
  }

private:
  std::string name_ = "Sans";
  int height_ = -11;
  TSet<TTestFontStyle> style_;
  TColor color_ = clWindowText;
};

// Keeps its bytes as binary data, as a picture does.
class TTestPicture : public TPersistent {
public:
  // Publishes no properties of its own; the content goes through DefineProperties instead.
  static const TClassInfo& StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TTestPicture>("TTestPicture", TPersistent::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  std::vector<std::uint8_t> Bytes;

  // The first function takes in bytes that were read, the second hands out a copy to write, and
  // the last argument is true only when there are bytes. Both functions capture this, so they must
  // not outlive the picture.
  void DefineProperties(TFiler& filer) override {
    filer.DefineBinaryProperty(
        "Data", [this](const std::vector<std::uint8_t>& bytes) { Bytes = bytes; },
        [this] { return Bytes; }, !Bytes.empty());
  }
};

// An item with a text and a weight. The weight starts at 1.0, the same value as its published
// default.
class TTestItem : public TCollectionItem {
public:
  using TCollectionItem::TCollectionItem;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TTestItem>("TTestItem", TCollectionItem::StaticClass())
        .Property("Text", &TTestItem::Text, &TTestItem::SetText)
        .Property("Weight", &TTestItem::Weight, &TTestItem::SetWeight).Default(1.0)
        .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  std::string Text() const { return text_; }
  void SetText(const std::string& text) {
    text_ = text;
    Changed(false);
  }
  double Weight() const { return weight_; }
  void SetWeight(double weight) { weight_ = weight; }
  // An item without text falls back to the inherited name, so it still shows something in a list.
  std::string DisplayName() const override { return text_.empty() ? TCollectionItem::DisplayName() : text_; }
  void Assign(const TPersistent* source) override {
    auto* item = dynamic_cast<const TTestItem*>(source);
    if (!item) return TCollectionItem::Assign(source);
    // Copies the fields directly, so this path does not pass through SetText and its call to
    // Changed.
    text_ = item->text_;
    weight_ = item->weight_;
  }

private:
  std::string text_;
  double weight_ = 1.0;
};

// Counts the updates it reports, so tests see BeginUpdate/EndUpdate fold them.
class TTestItems : public TTypedCollection<TTestItem> {
public:
  using TTypedCollection::TTypedCollection;
  // One entry per Update call, holding the pointer as it was passed, null included. The items are
  // not owned here, so an entry must not be dereferenced once its item is gone.
  std::vector<TCollectionItem*> Updates;

protected:
  void Update(TCollectionItem* item) override { Updates.push_back(item); }
};

class TTestControl : public TComponent {
public:
  using TComponent::TComponent;
  static const TClassInfo& StaticClass() {
    // Left has no default and is therefore written even when it is 0, while Visible can be left
    // out as long as it is true.
    static const TClassInfo info = TClassBuilder<TTestControl>("TTestControl", TComponent::StaticClass())
        .Property("Left", &TTestControl::Left, &TTestControl::SetLeft).NoDefault()
        .Property("Caption", &TTestControl::Caption, &TTestControl::SetCaption)
        .Property("Visible", &TTestControl::Visible, &TTestControl::SetVisible).Default(true)
        .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  int Left() const { return left_; }
  void SetLeft(int left) { left_ = left; }
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { caption_ = caption; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  TTestControl* Parent() const { return parent_; }
  // Signs off from the old parent before the pointer changes, since afterwards it could no longer
  // be reached. Null just detaches the control; passing the current parent signs off and on again.
  void SetParent(TTestControl* parent) {
    if (parent_) parent_->RemoveFreeNotification(this);
    parent_ = parent;
    if (parent_) parent_->FreeNotification(this);
  }
  TComponent* GetParentComponent() const override { return parent_; }
  // A component that is not a TTestControl becomes null in the cast, which leaves the control
  // without a parent instead of failing.
  void SetParentComponent(TComponent* parent) override {
    SetParent(dynamic_cast<TTestControl*>(parent));
  }

  int LoadedCount = 0;
  bool LoadingWhenLoaded = false;
  void Loaded() override {
    LoadingWhenLoaded = ComponentState().Contains(csLoading) && !ComponentState().Contains(csReading);
    TComponent::Loaded();
    ++LoadedCount;
    RecordLoaded(*this);
  }

protected:
  void Notification(TComponent* component, TOperation operation) override {
    // Clears the pointer when the parent is removed, so that later calls do not follow it to a
    // destroyed object.
    if (operation == opRemove && component == parent_) parent_ = nullptr;
    TComponent::Notification(component, operation);
  }

private:
  int left_ = 0;
  std::string caption_;
  bool visible_ = true;
  TTestControl* parent_ = nullptr;
};

// Declared early because the panel keeps a pointer to a menu. SetPopupMenu and Notification need
// the full class, one to call a member and the other to compare with a TComponent pointer, so
// their bodies follow after TTestMenu.
class TTestMenu;

class TTestPanel : public TTestControl {
public:
  // The collection receives the panel itself and is therefore made here; the font, lines and
  // picture need no argument and come from their member initialisers.
  explicit TTestPanel(TComponent* owner) : TTestControl(owner), items_(std::make_unique<TTestItems>(this)) {}

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TTestAlignment Alignment() const { return alignment_; }
  void SetAlignment(TTestAlignment alignment) { alignment_ = alignment; }
  TTestOptions Options() const { return options_; }
  void SetOptions(TTestOptions options) { options_ = options; }
  unsigned Count() const { return count_; }
  void SetCount(unsigned count) { count_ = count; }
  int Level() const { return level_; }
  void SetLevel(int level) { level_ = level; }
  double Ratio() const { return ratio_; }
  void SetRatio(double ratio) { ratio_ = ratio; }
  char32_t Letter() const { return letter_; }
  void SetLetter(char32_t letter) { letter_ = letter; }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  // The panel owns this object and the lines, items and picture below, and the returned pointers
  // are good only as long as the panel lives. There are no setters: a change is made inside the
  // object.
  TTestFont* Font() const { return font_.get(); }
  TStringList* Lines() const { return lines_.get(); }
  TTestItems* Items() const { return items_.get(); }
  TTestPicture* Picture() const { return picture_.get(); }
  TTestMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TTestMenu* menu);
  const TNotifyEvent& OnClick() const { return onClick_; }
  void SetOnClick(const TNotifyEvent& event) { onClick_ = event; }

  TTestMenu* PopupMenuWhenLoaded = nullptr;
  void Loaded() override {
    // Copied before anything else runs, so a test can tell whether the menu reference had already
    // been resolved when Loaded was called, even if it is set later.
    PopupMenuWhenLoaded = popupMenu_;
    TTestControl::Loaded();
  }

protected:
  void Notification(TComponent* component, TOperation operation) override;

private:
  TTestAlignment alignment_ = talLeft;
  // Starts with toWrap set, so the type information has to name the same set as the default; an
  // empty set then counts as a change and is written.
  TTestOptions options_{toWrap};
  unsigned count_ = 0;
  int level_ = 0;
  double ratio_ = 1.0;
  char32_t letter_ = U'A';
  TColor color_ = clBtnFace;
  std::unique_ptr<TTestFont> font_ = std::make_unique<TTestFont>();
  std::unique_ptr<TStringList> lines_ = std::make_unique<TStringList>();
  std::unique_ptr<TTestItems> items_;
  std::unique_ptr<TTestPicture> picture_ = std::make_unique<TTestPicture>();
  TTestMenu* popupMenu_ = nullptr;
  TNotifyEvent onClick_;
};

// Non-visual: it lives directly in the form and refers to a control.
class TTestMenu : public TComponent {
public:
  using TComponent::TComponent;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TTestMenu>("TTestMenu", TComponent::StaticClass())
        .Property("Target", &TTestMenu::Target, &TTestMenu::SetTarget)
        .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TTestControl* Target() const { return target_; }
  // Asks the target for a notice of its removal, which Notification needs to clear the pointer.
  // Null simply drops the reference.
  void SetTarget(TTestControl* target) {
    target_ = target;
    if (target_) target_->FreeNotification(this);
  }

  int LoadedCount = 0;
  TTestControl* TargetWhenLoaded = nullptr;
  void Loaded() override {
    TComponent::Loaded();
    ++LoadedCount;
    TargetWhenLoaded = target_;
    RecordLoaded(*this);
  }

protected:
  void Notification(TComponent* component, TOperation operation) override {
    if (operation == opRemove && component == target_) target_ = nullptr;
    TComponent::Notification(component, operation);
  }

private:
  TTestControl* target_ = nullptr;
};

// The range of -10 to 10 for Level exists only in the type information; SetLevel stores whatever
// it is given. Font, Lines, Items and Picture are published with a getter alone, so a loader has
// to fill the existing objects.
inline const TClassInfo& TTestPanel::StaticClass() {
  static const TClassInfo info = TClassBuilder<TTestPanel>("TTestPanel", TTestControl::StaticClass())
      .Property("Alignment", &TTestPanel::Alignment, &TTestPanel::SetAlignment)
      .Property("Options", &TTestPanel::Options, &TTestPanel::SetOptions).Default(TTestOptions{toWrap})
      .Property("Count", &TTestPanel::Count, &TTestPanel::SetCount)
      .Property("Level", &TTestPanel::Level, &TTestPanel::SetLevel).Range(-10, 10)
      .Property("Ratio", &TTestPanel::Ratio, &TTestPanel::SetRatio).Default(1.0)
      .Property("Letter", &TTestPanel::Letter, &TTestPanel::SetLetter).Default(U'A')
      .ColorProperty("Color", &TTestPanel::Color, &TTestPanel::SetColor).Default(clBtnFace)
      .Property("Font", &TTestPanel::Font)
      .Property("Lines", &TTestPanel::Lines)
      .Property("Items", &TTestPanel::Items)
      .Property("Picture", &TTestPanel::Picture)
      .Property("PopupMenu", &TTestPanel::PopupMenu, &TTestPanel::SetPopupMenu)
      .Property("OnClick", &TTestPanel::OnClick, &TTestPanel::SetOnClick)
      .Build();
  return info;
}

inline void TTestPanel::SetPopupMenu(TTestMenu* menu) {
  popupMenu_ = menu;
  if (popupMenu_) popupMenu_->FreeNotification(this);
}

// Deals with the menu only and passes every notification on, since TTestControl still has to check
// its parent pointer.
inline void TTestPanel::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
  TTestControl::Notification(component, operation);
}

// A button whose Kind sets caption, flags and modal result in one step. A caption read from a
// form file before the kind survives it; the writer stores only what the kind does not give.
enum TTestButtonKind { tbkCustom, tbkOk, tbkCancel, tbkYes };
inline const TEnumInfo& EnumInfo(TTestButtonKind) {
  static const TEnumInfo info("TTestButtonKind", {"tbkCustom", "tbkOk", "tbkCancel", "tbkYes"});
  return info;
}

class TTestButton : public TTestControl {
public:
  using TTestControl::TTestControl;
  static const TClassInfo& StaticClass() {
    // Publishing Caption again replaces the inherited entry in its old place, so it still comes
    // before Kind in the property list. That order is what lets SetKind find a caption that was
    // already read.
    static const TClassInfo info = TClassBuilder<TTestButton>("TTestButton", TTestControl::StaticClass())
        .Property("Caption", &TTestButton::Caption, &TTestButton::SetCaption)
            .Stored(&TTestButton::IsCaptionStored)
        .Property("Cancel", &TTestButton::Cancel, &TTestButton::SetCancel)
            .Stored(&TTestButton::IsCustom)
        .Property("Default", &TTestButton::Default, &TTestButton::SetDefault)
            .Stored(&TTestButton::IsCustom)
        .Property("ModalResult", &TTestButton::ModalResult, &TTestButton::SetModalResult)
        .Property("Kind", &TTestButton::Kind, &TTestButton::SetKind)
        .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  bool Default() const { return default_; }
  void SetDefault(bool value) { default_ = value; }
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }

  // A named kind holds only while the flags and modal result match its row. After SetKind(tbkOk)
  // and SetCancel(true), this call returns tbkCustom and stores it, so resetting the flag later
  // does not bring tbkOk back. The caption is not compared: a button with its own text keeps its
  // kind.
  TTestButtonKind Kind() const {
    if (kind_ != tbkCustom) {
      const KindTraits& k = Traits(kind_);
      if (default_ != k.isDefault || cancel_ != k.isCancel || modalResult_ != k.modalResult)
        kind_ = tbkCustom;
    }
    return kind_;
  }
  void SetKind(TTestButtonKind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    // Going back to custom leaves the caption, flags and modal result as the previous kind set
    // them.
    if (kind == tbkCustom) return;
    const KindTraits& k = Traits(kind);
    SetDefault(k.isDefault);
    SetCancel(k.isCancel);
    // Only a caption that is not empty is kept, and only during loading: "Go" stays with tbkOk, an
    // empty caption becomes "OK", and outside loading "Go" is replaced.
    if (!(ComponentState().Contains(csLoading) && !Caption().empty())) SetCaption(k.caption);
    SetModalResult(k.modalResult);
  }

private:
  struct KindTraits {
    const char* caption;
    bool isDefault;
    bool isCancel;
    int modalResult;
  };
  // Indexed by the enumerator's value, so the rows must stay in enum order: tbkCancel is 2 and
  // picks the third row. There is no range check; a new kind needs a row here and a name in
  // EnumInfo.
  static const KindTraits& Traits(TTestButtonKind kind) {
    static const KindTraits traits[] = {
        {"", false, false, 0}, {"OK", true, false, 1}, {"Cancel", false, true, 2}, {"&Yes", true, false, 6}};
    return traits[kind];
  }
  // For a named kind, Cancel and Default need no storing because SetKind restores both from the
  // table.
  bool IsCustom() const { return Kind() == tbkCustom; }
  // The custom row has an empty caption, so any text on a custom button is stored. With tbkOk,
  // "OK" is left out and "Go" is stored.
  bool IsCaptionStored() const { return Caption() != Traits(Kind()).caption; }

  bool cancel_ = false;
  bool default_ = false;
  int modalResult_ = 0;
  // Mutable because the const getter Kind() resets it once the flags no longer match.
  mutable TTestButtonKind kind_ = tbkCustom;
};

// The root: its published methods are what events in its form file bind to.
class TTestForm : public TTestPanel {
public:
  using TTestPanel::TTestPanel;
  static const TClassInfo& StaticClass() {
    // The strings given to Method are the names by which FindMethod finds the handlers, so they
    // must match the names used in a form file.
    static const TClassInfo info = TClassBuilder<TTestForm>("TTestForm", TTestPanel::StaticClass())
        .Property("OnKeyPress", &TTestForm::OnKeyPress, &TTestForm::SetOnKeyPress)
        .Method("PanelClick", &TTestForm::PanelClick)
        .Method("FormKeyPress", &TTestForm::FormKeyPress)
        .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  using TKeyPressEvent = TEvent<void(TObject* Sender, char& Key)>;
  const TKeyPressEvent& OnKeyPress() const { return onKeyPress_; }
  void SetOnKeyPress(const TKeyPressEvent& event) { onKeyPress_ = event; }

  std::vector<std::string> Clicks;
  // Every Loaded() call of the form and its components, in order.
  std::vector<std::string> LoadedLog;
  // The cast is unchecked, so the sender must be a component. Its name is recorded, which shows a
  // test who fired the event and in what order.
  void PanelClick(TObject* sender) { Clicks.push_back(static_cast<TComponent*>(sender)->Name()); }
  // Expects a small ASCII letter and changes it through the reference: the caller's 'b' becomes
  // 'B', which shows that the argument travels both ways.
  void FormKeyPress(TObject*, char& key) { key = static_cast<char>(key - 'a' + 'A'); }

private:
  TKeyPressEvent onKeyPress_;
};

inline void RecordLoaded(TComponent& component) {
  TComponent* root = component.Owner() ? component.Owner() : &component;
  if (auto* form = dynamic_cast<TTestForm*>(root)) form->LoadedLog.push_back("Loaded " + component.Name());
}

// Can be called repeatedly, since registering the same type information again is accepted. The
// font and picture classes are not in the list because the panel creates those objects itself.
inline void RegisterFormTestClasses() {
  RegisterClasses({&TTestControl::StaticClass(), &TTestPanel::StaticClass(), &TTestMenu::StaticClass(),
                   &TTestButton::StaticClass(), &TTestForm::StaticClass()});
}
