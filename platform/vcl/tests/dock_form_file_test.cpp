// Form files keep how the standard controls dock and which forms and panels are dock sites, and
// a form read as a site tiles what docks into it.
#include <gtest/gtest.h>

#include <string>

#include "FormFixture.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/controls/DockTree.h"
#include "platform/vcl/stdctrls/Button.h"

namespace {

// A form with a handler for each dock event.
class TDockingForm : public TForm {
public:
  using TForm::TForm;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TDockingForm>("TDockingForm", TForm::StaticClass())
        .Method("ProbeDockDrop", &TDockingForm::ProbeDockDrop)
        .Method("ProbeDockOver", &TDockingForm::ProbeDockOver)
        .Method("ProbeEndDock", &TDockingForm::ProbeEndDock)
        .Method("ProbeGetSiteInfo", &TDockingForm::ProbeGetSiteInfo)
        .Method("ProbeStartDock", &TDockingForm::ProbeStartDock)
        .Method("ProbeUnDock", &TDockingForm::ProbeUnDock)
        .Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }

  void ProbeDockDrop(TObject*, TDragDockObject*, int, int) {}
  void ProbeDockOver(TObject*, TDragDockObject*, int, int, TDragState, bool&) {}
  void ProbeEndDock(TObject*, TObject*, int, int) {}
  void ProbeGetSiteInfo(TObject*, TControl*, TRect&, TPoint, bool&) {}
  void ProbeStartDock(TObject*, TDragDockObject*&) {}
  void ProbeUnDock(TObject*, TControl*, TWinControl*, bool&) {}
};

class DockFormFile : public FormTest {
protected:
  DockFormFile() { RegisterClasses({&TDockingForm::StaticClass()}); }
};

// Written as the writer writes: bounds first, then the published properties in their order.
const std::string kSiteLines =
    "  UseDockManager = True\n"
    "  DockSite = True\n";
const std::string kSiteEvents =
    "  OnDockDrop = ProbeDockDrop\n"
    "  OnDockOver = ProbeDockOver\n"
    "  OnGetSiteInfo = ProbeGetSiteInfo\n"
    "  OnUnDock = ProbeUnDock\n";

TEST_F(DockFormFile, EachStandardControlKeepsHowItDocksAndTheFormThatItIsASite) {
  const char* const classes[] = {
      "TLabel",   "TEdit",    "TButton",       "TBitBtn",   "TCheckBox", "TRadioButton", "TGroupBox",
      "TRadioGroup", "TListBox", "TCheckListBox", "TComboBox", "TImage",    "TPanel",
  };
  for (const char* name : classes) {
    SCOPED_TRACE(name);
    const std::string text = "object Docks: TDockingForm\n" + kSiteLines + kSiteEvents +
                             "  object Probe: " + name + "\n"
                             "    DragKind = dkDock\n"
                             "    OnEndDock = ProbeEndDock\n"
                             "    OnStartDock = ProbeStartDock\n"
                             "  end\nend\n";
    auto* form = NewForm<TDockingForm>(Bounds(0, 0, 300, 200));
    ReadComponent(text, *form);
    ASSERT_TRUE(form->DockSite());
    EXPECT_TRUE(form->UseDockManager());
    EXPECT_NE(form->DockManager(), nullptr);
    EXPECT_EQ(form->OnDockDrop().MethodName(), "ProbeDockDrop");
    EXPECT_EQ(form->OnDockOver().MethodName(), "ProbeDockOver");
    EXPECT_EQ(form->OnGetSiteInfo().MethodName(), "ProbeGetSiteInfo");
    EXPECT_EQ(form->OnUnDock().MethodName(), "ProbeUnDock");
    auto* probe = dynamic_cast<TControl*>(form->FindComponent("Probe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->DragKind(), dkDock);
    EXPECT_EQ(probe->OnEndDock().MethodName(), "ProbeEndDock");
    EXPECT_EQ(probe->OnStartDock().MethodName(), "ProbeStartDock");

    const std::string written = WriteComponent(*form);
    EXPECT_NE(written.find(kSiteLines), std::string::npos) << written;
    EXPECT_NE(written.find(kSiteEvents), std::string::npos) << written;
    EXPECT_NE(written.find("    DragKind = dkDock\n"), std::string::npos) << written;
    EXPECT_NE(written.find("    OnEndDock = ProbeEndDock\n    OnStartDock = ProbeStartDock\n"), std::string::npos)
        << written;
    delete form;
  }
}

TEST_F(DockFormFile, AFormReadAsASiteTilesWhatDocksIntoIt) {
  auto* form = NewForm<TDockingForm>(Bounds(20, 20, 300, 200));
  ReadComponent("object Docks: TDockingForm\n" + kSiteLines + "end\n", *form);
  auto* button = Put<TButton>(*form, Bounds(10, 10, 75, 25), "Probe");
  ASSERT_TRUE(button->ManualDock(form));
  const TRect client = form->ClientRect();
  EXPECT_EQ(button->BoundsRect(), TRect(0, TDockTree::kGrabberSize, client.Width(), client.Height()));
}

}  // namespace
