// The drag, dock and size properties and events the controls publish go through form files:
// each class reads them from a form and writes them back.
#include "kellib/controls/tests/KelControlsFixture.h"

#include <memory>
#include <sstream>
#include <string>

#include "kellib/controls/KelChLst.h"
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
class TDragRoot : public TTestRoot {
public:
  using TTestRoot::TTestRoot;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TDragRoot>("TDragRoot", TTestRoot::StaticClass())
        .Method("ProbeDragDrop", &TDragRoot::ProbeDragDrop)
        .Method("ProbeDragOver", &TDragRoot::ProbeDragOver)
        .Method("ProbeEndDrag", &TDragRoot::ProbeEndDrag)
        .Method("ProbeStartDrag", &TDragRoot::ProbeStartDrag)
        .Method("ProbeCanResize", &TDragRoot::ProbeCanResize)
        .Method("ProbeConstrainedResize", &TDragRoot::ProbeConstrainedResize)
        .Method("ProbeDockDrop", &TDragRoot::ProbeDockDrop)
        .Method("ProbeDockOver", &TDragRoot::ProbeDockOver)
        .Method("ProbeEndDock", &TDragRoot::ProbeEndDock)
        .Method("ProbeGetSiteInfo", &TDragRoot::ProbeGetSiteInfo)
        .Method("ProbeStartDock", &TDragRoot::ProbeStartDock)
        .Method("ProbeUnDock", &TDragRoot::ProbeUnDock)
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
  void ProbeDockDrop(TObject*, TDragDockObject*, int, int) {}
  void ProbeDockOver(TObject*, TDragDockObject*, int, int, TDragState, bool&) {}
  void ProbeEndDock(TObject*, TObject*, int, int) {}
  void ProbeGetSiteInfo(TObject*, TControl*, TRect&, TPoint, bool&) {}
  void ProbeStartDock(TObject*, TDragDockObject*&) {}
  void ProbeUnDock(TObject*, TControl*, TWinControl*, bool&) {}
};

class DragAndSizeFormFile : public KelControlTest {
protected:
  DragAndSizeFormFile() { RegisterClasses({&TDragRoot::StaticClass()}); }
};

TEST_F(DragAndSizeFormFile, EachClassReadsAndWritesItsDragProperties) {
  const char* const classes[] = {
      "TKelLabel", "TKelPanel", "TKelListBox", "TKelCheckListBox", "TKelImage", "TKelUrlLabel",
      "TKelUrlImage", "TKelClockLabel", "TLabel", "TListBox", "TPanel",
  };
  const std::string lines =
      "    DragCursor = -21\n"
      "    DragMode = dmAutomatic\n";
  const std::string events =
      "    OnDragDrop = ProbeDragDrop\n"
      "    OnDragOver = ProbeDragOver\n"
      "    OnEndDrag = ProbeEndDrag\n";
  for (const char* name : classes) {
    SCOPED_TRACE(name);
    const std::string text = std::string("object Root: TDragRoot\n  object Probe: ") + name + "\n" + lines +
                             events + "    OnStartDrag = ProbeStartDrag\n  end\nend\n";
    std::unique_ptr<TComponent> root = ReadComponent(text);
    auto* probe = dynamic_cast<TControl*>(root->FindComponent("Probe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->DragCursor(), crHandPoint);
    EXPECT_EQ(probe->DragMode(), dmAutomatic);
    EXPECT_EQ(probe->OnDragDrop().MethodName(), "ProbeDragDrop");
    EXPECT_EQ(probe->OnDragOver().MethodName(), "ProbeDragOver");
    EXPECT_EQ(probe->OnEndDrag().MethodName(), "ProbeEndDrag");
    EXPECT_EQ(probe->OnStartDrag().MethodName(), "ProbeStartDrag");

    const std::string written = WriteComponent(*root);
    EXPECT_NE(written.find(lines), std::string::npos) << written;
    EXPECT_NE(written.find(events), std::string::npos) << written;
    EXPECT_NE(written.find("    OnStartDrag = ProbeStartDrag\n"), std::string::npos) << written;
  }
}

TEST_F(DragAndSizeFormFile, EachClassReadsAndWritesItsDockPropertiesAndAPanelItsSiteOnes) {
  const std::string control =
      "    DragKind = dkDock\n"
      "    OnEndDock = ProbeEndDock\n"
      "    OnStartDock = ProbeStartDock\n";
  const std::string site =
      "    DockSite = True\n"
      "    OnDockDrop = ProbeDockDrop\n"
      "    OnDockOver = ProbeDockOver\n"
      "    OnGetSiteInfo = ProbeGetSiteInfo\n"
      "    OnUnDock = ProbeUnDock\n";
  struct Case {
    const char* name;
    bool site;
  };
  const Case cases[] = {
      {"TKelLabel", false},    {"TKelPanel", true},     {"TKelListBox", false}, {"TKelCheckListBox", false},
      {"TKelImage", false},    {"TKelUrlLabel", false}, {"TKelUrlImage", false}, {"TKelClockLabel", false},
      {"TLabel", false},       {"TListBox", false},     {"TPanel", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string lines = control + (c.site ? site : "");
    const std::string text =
        std::string("object Root: TDragRoot\n  object Probe: ") + c.name + "\n" + lines + "  end\nend\n";
    std::unique_ptr<TComponent> root = ReadComponent(text);
    auto* probe = dynamic_cast<TControl*>(root->FindComponent("Probe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->DragKind(), dkDock);
    EXPECT_EQ(probe->OnEndDock().MethodName(), "ProbeEndDock");
    EXPECT_EQ(probe->OnStartDock().MethodName(), "ProbeStartDock");
    if (c.site) {
      auto* panel = static_cast<TWinControl*>(probe);
      EXPECT_TRUE(panel->DockSite());
      EXPECT_NE(panel->DockManager(), nullptr);  // a panel read as a site tiles what docks in it
      EXPECT_EQ(panel->OnDockDrop().MethodName(), "ProbeDockDrop");
      EXPECT_EQ(panel->OnDockOver().MethodName(), "ProbeDockOver");
      EXPECT_EQ(panel->OnGetSiteInfo().MethodName(), "ProbeGetSiteInfo");
      EXPECT_EQ(panel->OnUnDock().MethodName(), "ProbeUnDock");
    }
    const std::string written = WriteComponent(*root);
    std::istringstream each(lines);
    for (std::string line; std::getline(each, line);)
      EXPECT_NE(written.find(line + "\n"), std::string::npos) << line << "\n" << written;
  }

  // A panel without its dock manager says so.
  for (const char* name : {"TKelPanel", "TPanel"}) {
    SCOPED_TRACE(name);
    const std::string text = std::string("object Root: TDragRoot\n  object Probe: ") + name +
                             "\n    DockSite = True\n    UseDockManager = False\n  end\nend\n";
    std::unique_ptr<TComponent> root = ReadComponent(text);
    auto* panel = dynamic_cast<TWinControl*>(root->FindComponent("Probe"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->DockManager(), nullptr);
    EXPECT_NE(WriteComponent(*root).find("    UseDockManager = False\n"), std::string::npos);
  }
}

TEST_F(DragAndSizeFormFile, EachClassReadsAndWritesItsConstraintsAndAPanelItsResizeEvents) {
  struct Case {
    const char* name;
    std::string extra;  // what the class publishes beyond Constraints
  };
  const std::string panel =
      "    AutoSize = True\n"
      "    Constraints.MaxHeight = 90\n"
      "    Constraints.MaxWidth = 300\n"
      "    Constraints.MinHeight = 20\n"
      "    Constraints.MinWidth = 40\n"
      "    OnCanResize = ProbeCanResize\n"
      "    OnConstrainedResize = ProbeConstrainedResize\n";
  const std::string constraints = panel.substr(panel.find("    Constraints"), panel.find("    OnCan") - panel.find("    Constraints"));
  const Case cases[] = {
      {"TKelLabel", constraints}, {"TKelPanel", panel},     {"TKelBorder", constraints},
      {"TKelListBox", constraints}, {"TKelImage", constraints}, {"TKelUrlImage", constraints},
      {"TLabel", constraints},    {"TPanel", panel},        {"TBevel", constraints},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text =
        std::string("object Root: TDragRoot\n  object Probe: ") + c.name + "\n" + c.extra + "  end\nend\n";
    std::unique_ptr<TComponent> root = ReadComponent(text);
    auto* probe = dynamic_cast<TControl*>(root->FindComponent("Probe"));
    ASSERT_NE(probe, nullptr);
    const TSizeConstraints& limits = *probe->Constraints();
    EXPECT_EQ(limits.MinWidth(), 40);
    EXPECT_EQ(limits.MinHeight(), 20);
    EXPECT_EQ(limits.MaxWidth(), 300);
    EXPECT_EQ(limits.MaxHeight(), 90);
    // The size read is kept within them.
    EXPECT_GE(probe->Width(), 40);
    EXPECT_LE(probe->Height(), 90);
    const std::string written = WriteComponent(*root);
    EXPECT_NE(written.find(constraints), std::string::npos) << written;
    std::istringstream lines(c.extra);
    for (std::string line; std::getline(lines, line);)
      EXPECT_NE(written.find(line + "\n"), std::string::npos) << line;
  }
}

}  // namespace
