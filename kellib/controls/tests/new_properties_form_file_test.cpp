// The drag, dock, size, reading-order and input method properties the controls publish go
// through form files: each class given a value other than the default for each of them writes
// it, and a fresh root read from that text holds the same values and writes the same text.
#include "kellib/controls/tests/KelControlsFixture.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "kellib/controls/KelChLst.h"
#include "kellib/controls/KelClGrd.h"
#include "kellib/controls/KelCtrls.h"
#include "kellib/controls/KelUrl.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/stdctrls/Bevel.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/ListBox.h"
#include "platform/vcl/stdctrls/Panel.h"

namespace {

// A root with a handler for each of the events.
class TProbeRoot : public TTestRoot {
public:
  using TTestRoot::TTestRoot;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TProbeRoot>("TProbeRoot", TTestRoot::StaticClass())
        .Method("ProbeDragDrop", &TProbeRoot::ProbeDragDrop)
        .Method("ProbeDragOver", &TProbeRoot::ProbeDragOver)
        .Method("ProbeEndDrag", &TProbeRoot::ProbeEndDrag)
        .Method("ProbeStartDrag", &TProbeRoot::ProbeStartDrag)
        .Method("ProbeCanResize", &TProbeRoot::ProbeCanResize)
        .Method("ProbeConstrainedResize", &TProbeRoot::ProbeConstrainedResize)
        .Method("ProbeContextPopup", &TProbeRoot::ProbeContextPopup)
        .Method("ProbeDockDrop", &TProbeRoot::ProbeDockDrop)
        .Method("ProbeDockOver", &TProbeRoot::ProbeDockOver)
        .Method("ProbeEndDock", &TProbeRoot::ProbeEndDock)
        .Method("ProbeGetSiteInfo", &TProbeRoot::ProbeGetSiteInfo)
        .Method("ProbeStartDock", &TProbeRoot::ProbeStartDock)
        .Method("ProbeUnDock", &TProbeRoot::ProbeUnDock)
        .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  void ProbeDragDrop(TObject*, TObject*, int, int) {}
  void ProbeDragOver(TObject*, TObject*, int, int, TDragState, bool&) {}
  void ProbeEndDrag(TObject*, TObject*, int, int) {}
  void ProbeStartDrag(TObject*, TDragObject*&) {}
  void ProbeCanResize(TObject*, int&, int&, bool&) {}
  void ProbeConstrainedResize(TObject*, int&, int&, int&, int&) {}
  void ProbeContextPopup(TObject*, TPoint, bool&) {}
  void ProbeDockDrop(TObject*, TDragDockObject*, int, int) {}
  void ProbeDockOver(TObject*, TDragDockObject*, int, int, TDragState, bool&) {}
  void ProbeEndDock(TObject*, TObject*, int, int) {}
  void ProbeGetSiteInfo(TObject*, TControl*, TRect&, TPoint, bool&) {}
  void ProbeStartDock(TObject*, TDragDockObject*&) {}
  void ProbeUnDock(TObject*, TControl*, TWinControl*, bool&) {}
};

// A property as a form file names it ("Constraints.MinWidth" for one of a sub-object's) and a
// value other than its default: an ordinal, a text, or for an event the name of a method of the
// root; none for a Boolean, which takes the other one.
struct TNewProperty {
  const char* path;
  std::optional<TPropValue> value;
};

TPropValue Handler(const char* method) { return TMethodBinding{method, {}}; }

// Each row applies to the classes that publish the property.
const TNewProperty kNewProperties[] = {
    {"DragCursor", std::int64_t{crHandPoint}},
    {"DragMode", std::int64_t{dmAutomatic}},
    {"OnDragDrop", Handler("ProbeDragDrop")},
    {"OnDragOver", Handler("ProbeDragOver")},
    {"OnEndDrag", Handler("ProbeEndDrag")},
    {"OnStartDrag", Handler("ProbeStartDrag")},
    {"Anchors", std::int64_t{1 << akRight | 1 << akBottom}},
    {"Constraints.MinWidth", std::int64_t{40}},
    {"Constraints.MinHeight", std::int64_t{20}},
    {"Constraints.MaxWidth", std::int64_t{300}},
    {"Constraints.MaxHeight", std::int64_t{90}},
    {"AutoSize", std::nullopt},
    {"OnCanResize", Handler("ProbeCanResize")},
    {"OnConstrainedResize", Handler("ProbeConstrainedResize")},
    {"BiDiMode", std::int64_t{bdRightToLeftNoAlign}},
    {"ParentBiDiMode", std::nullopt},
    {"OnContextPopup", Handler("ProbeContextPopup")},
    {"DragKind", std::int64_t{dkDock}},
    {"OnEndDock", Handler("ProbeEndDock")},
    {"OnStartDock", Handler("ProbeStartDock")},
    {"DockSite", std::nullopt},
    {"UseDockManager", std::nullopt},
    {"OnDockDrop", Handler("ProbeDockDrop")},
    {"OnDockOver", Handler("ProbeDockOver")},
    {"OnGetSiteInfo", Handler("ProbeGetSiteInfo")},
    {"OnUnDock", Handler("ProbeUnDock")},
    {"ImeMode", std::int64_t{imSHanguel}},
    {"ImeName", std::string("hangul")},
};

const TClassInfo* const kClasses[] = {
    &TKelLabel::StaticClass(),     &TKelPanel::StaticClass(),        &TKelBorder::StaticClass(),
    &TKelListBox::StaticClass(),   &TKelCheckListBox::StaticClass(), &TKelImage::StaticClass(),
    &TKelUrlLabel::StaticClass(),  &TKelUrlImage::StaticClass(),     &TKelClockLabel::StaticClass(),
    &TKelColorGrid::StaticClass(), &TKelButton::StaticClass(),       &TKelSpeedButton::StaticClass(),
    &TLabel::StaticClass(),        &TListBox::StaticClass(),         &TPanel::StaticClass(),
    &TBevel::StaticClass(),
};

// The object holding the property at the end of path and the property, when the object's class
// publishes every step of the path.
struct TPropertyAt {
  TObject* object = nullptr;
  const TPropInfo* prop = nullptr;
};
TPropertyAt Find(TObject& object, const std::string& path) {
  const std::size_t dot = path.find('.');
  const TPropInfo* prop = object.ClassType().FindProperty(path.substr(0, dot));
  if (!prop) return {};
  if (dot == std::string::npos) return {&object, prop};
  TObject* inner = std::get<TObject*>(prop->Get(object));
  return inner ? Find(*inner, path.substr(dot + 1)) : TPropertyAt{};
}

class NewPropertiesFormFile : public KelControlTest {
protected:
  NewPropertiesFormFile() { RegisterClasses({&TProbeRoot::StaticClass()}); }

  // Gives the property its value on the control: a handler bound to the root's method.
  static void Give(TProbeRoot& root, const TPropertyAt& at, const TNewProperty& row) {
    TPropValue value = row.value ? *row.value : TPropValue{std::int64_t{std::get<std::int64_t>(at.prop->Default) == 0}};
    if (auto* handler = std::get_if<TMethodBinding>(&value))
      handler->Function = TProbeRoot::StaticClass().FindMethod(handler->Name)->Bind(root);
    at.prop->Set(*at.object, value);
  }
};

TEST_F(NewPropertiesFormFile, EachClassWritesAndReadsEveryNewPropertyItPublishes) {
  std::set<std::string> used;
  for (const TClassInfo* info : kClasses) {
    SCOPED_TRACE(info->Name());
    TProbeRoot root(nullptr);
    root.SetName("Root");
    auto& probe = *dynamic_cast<TControl*>(info->Factory()(&root));
    probe.SetName("Probe");
    probe.SetParent(&root);
    for (const TNewProperty& row : kNewProperties) {
      const TPropertyAt at = Find(probe, row.path);
      if (!at.prop) continue;
      used.insert(row.path);
      Give(root, at, row);
      ASSERT_FALSE(at.prop->HoldsDefault(*at.object)) << row.path;
    }

    const std::string text = WriteComponent(root);
    std::unique_ptr<TComponent> again = ReadComponent(text);
    auto* read = dynamic_cast<TControl*>(again->FindComponent("Probe"));
    ASSERT_NE(read, nullptr) << text;
    for (const TNewProperty& row : kNewProperties) {
      const TPropertyAt at = Find(probe, row.path);
      if (!at.prop) continue;
      const TPropertyAt readAt = Find(*read, row.path);
      ASSERT_TRUE(readAt.prop) << row.path;
      EXPECT_TRUE(at.prop->Get(*at.object) == readAt.prop->Get(*readAt.object)) << row.path << "\n" << text;
    }
    // The size read is kept within the constraints.
    if (Find(*read, "Constraints.MinWidth").prop) {
      EXPECT_GE(read->Width(), 40);
      EXPECT_LE(read->Height(), 90);
    }
    EXPECT_EQ(WriteComponent(*again), text);
  }
  // A row no class publishes would test nothing.
  for (const TNewProperty& row : kNewProperties) EXPECT_TRUE(used.count(row.path)) << row.path;
}

// A panel read as a dock site tiles what docks into it unless its form file says otherwise.
TEST_F(NewPropertiesFormFile, APanelReadAsADockSiteHasItsDockManagerUnlessTold) {
  for (const char* name : {"TKelPanel", "TPanel"}) {
    for (const bool manager : {true, false}) {
      SCOPED_TRACE(std::string(name) + (manager ? " with" : " without") + " dock manager");
      const std::string text = std::string("object Root: TProbeRoot\n  object Probe: ") + name +
                               "\n    DockSite = True\n" + (manager ? "" : "    UseDockManager = False\n") +
                               "  end\nend\n";
      std::unique_ptr<TComponent> root = ReadComponent(text);
      auto* panel = dynamic_cast<TWinControl*>(root->FindComponent("Probe"));
      ASSERT_NE(panel, nullptr);
      EXPECT_TRUE(panel->DockSite());
      EXPECT_EQ(panel->DockManager() != nullptr, manager);
      const std::string written = WriteComponent(*root);
      EXPECT_NE(written.find("    DockSite = True\n"), std::string::npos) << written;
      EXPECT_EQ(written.find("    UseDockManager = False\n") != std::string::npos, !manager) << written;
    }
  }
}

}  // namespace
