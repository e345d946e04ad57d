// What the library's controls publish: each its own list in its order, and form files store
// exactly those properties and refuse the others.
#include "kellib/controls/tests/KelControlsFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "kellib/controls/KelChLst.h"
#include "kellib/controls/KelClGrd.h"
#include "kellib/controls/KelCtrls.h"
#include "kellib/controls/KelUrl.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/stdctrls/CheckLst.h"
#include "platform/vcl/stdctrls/Image.h"
#include "platform/vcl/tests/PublishedFixture.h"

namespace {

std::string Joined(const TClassInfo& info) {
  std::string text;
  for (const std::string& name : PublishedNames(info)) text += name + " ";
  return text;
}

TEST(KelPublishedProperties, EachControlPublishesItsOwnListInOrder) {
  struct Case {
    const TClassInfo& info;
    std::string names;
  };
  const Case cases[] = {
      {TKelLabel::StaticClass(),
       kControlProperties + "Align Alignment Angle AutoSize Caption Color DragCursor DragMode Enabled "
                  "FocusControl Font HighlightDirection HighlightDepth HighlightColor Layout OffsetX OffsetY "
                  "ParentColor ParentFont ParentShowHint PopupMenu ShadowStyle ShadowDirection ShadowDepth "
                  "ShadowSize ShadowColor ShowAccelChar ShowHint Transparent VerticalAlignment Visible WordWrap "
                  "OnClick OnDblClick OnDragDrop OnDragOver OnEndDrag OnMouseDown OnMouseEnter OnMouseLeave "
                  "OnMouseMove OnMouseUp OnStartDrag Anchors BiDiMode Constraints DragKind ParentBiDiMode "
                  "OnEndDock OnStartDock OnContextPopup"},
      {TKelPanel::StaticClass(),
       kControlProperties + "Align Alignment BevelCtl3D BevelInner BevelOuter BevelSides BevelWidth "
                  "BorderColor BorderWidth BorderStyle Caption Color Ctl3D DragCursor DragMode Enabled Font Locked "
                  "ParentColor ParentCtl3D ParentFont ParentShowHint PopupMenu ShowHint TabOrder TabStop "
                  "VerticalAlignment Visible OnClick OnDblClick OnDragDrop OnDragOver OnEndDrag OnEnter OnExit "
                  "OnMouseDown OnMouseMove OnMouseUp OnMouseEnter OnMouseLeave OnResize OnStartDrag FullRepaint "
                  "Anchors AutoSize BiDiMode Constraints DockSite DragKind ParentBiDiMode UseDockManager "
                  "OnCanResize OnConstrainedResize OnDockDrop OnDockOver OnEndDock OnGetSiteInfo "
                  "OnStartDock OnUnDock OnContextPopup"},
      {TKelBorder::StaticClass(),
       kControlProperties + "BevelCtl3D BevelInner BevelOuter BevelSides BevelWidth BorderColor BorderWidth "
                  "OnMouseEnter OnMouseLeave Align ParentShowHint ShowHint Visible Anchors Constraints"},
      {TKelListBox::StaticClass(),
       kControlProperties + "Align AutoHorzScroll BorderStyle Color Columns Ctl3D DragCursor DragMode "
                  "Enabled ExtendedSelect Font IntegralHeight ItemHeight Items HorzScrollExtent MultiSelect "
                  "ParentColor ParentCtl3D ParentFont ParentShowHint PopupMenu ShowHint Sorted Style TabOrder "
                  "TabStop Visible OnClick OnDblClick OnDragDrop OnDragOver OnDrawItem OnEndDrag OnEnter OnExit "
                  "OnKeyDown OnKeyPress OnKeyUp OnMeasureItem OnMouseDown OnMouseMove OnMouseUp OnStartDrag "
                  "ImeMode ImeName TabWidth Anchors BiDiMode Constraints DragKind ParentBiDiMode OnEndDock OnStartDock "
                  "OnContextPopup"},
      {TKelImage::StaticClass(),
       kControlProperties + "Align AutoSize Center DragCursor DragMode Enabled ParentShowHint Picture "
                  "PopupMenu ShowHint Stretch Tiled Visible OnClick OnDblClick OnDragDrop OnDragOver OnEndDrag "
                  "OnMouseDown OnMouseMove OnMouseUp OnMouseEnter OnMouseLeave Transparent IncrementalDisplay "
                  "OnProgress OnStartDrag Anchors Constraints DragKind OnEndDock OnStartDock OnContextPopup"},
      {TKelColorGrid::StaticClass(), kControlProperties + "ForeIndex BackIndex Orientation OnChange"},
      // The derived ones publish their base's list, then their own.
      {TKelUrlLabel::StaticClass(),
       Joined(TKelLabel::StaticClass()) + "URL UnvisitedColor ActivatedColor VisitedColor HoveredColor CanHover"},
      {TKelUrlImage::StaticClass(), Joined(TImage::StaticClass()) + "URL"},
      {TKelCheckListBox::StaticClass(), Joined(TCheckListBox::StaticClass()) + "AutoHorzScroll HorzScrollExtent"},
      {TKelClockLabel::StaticClass(), Joined(TKelLabel::StaticClass()) + "Format Interval OnTimer"},
  };
  for (const Case& c : cases) EXPECT_EQ(PublishedNames(c.info), Words(c.names)) << c.info.Name();
  // A redeclared property keeps its inherited place with its new default.
  const TPropInfo* cursor = TKelUrlImage::StaticClass().FindProperty("Cursor");
  EXPECT_EQ(cursor, TKelUrlImage::StaticClass().Properties()[6]);
  EXPECT_EQ(std::get<std::int64_t>(cursor->Default), crKelHandPoint);
}

class KelPublishedFormFile : public KelControlTest {
protected:
  KelPublishedFormFile() { RegisterClasses({&TTestRoot::StaticClass()}); }
};

TEST_F(KelPublishedFormFile, ABorderStoresItsOwnListAndNothingItOnlyInherits) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 100));
  root.SetName("Root");
  auto& edge = Make<TKelBorder>(root, Bounds(10, 10, 80, 40), "Edge");
  // What a border does not publish: a caption, colour, font, click handler.
  edge.SetCaption("Framed");
  edge.SetColor(clRed);
  edge.Font()->SetHeight(-20);
  edge.SetOnClick(TNotifyEvent([](TObject*) {}, "EdgeClick"));
  edge.SetBorderWidth(3);
  edge.SetBevelOuter(bvRaised);
  edge.SetShowHint(true);
  edge.SetAlign(alBottom);
  edge.SetAnchors({akLeft, akBottom});

  const std::string text = WriteComponent(root);
  EXPECT_NE(text.find("  object Edge: TKelBorder\n"
                      "    Left = 0\n    Top = 60\n    Width = 200\n    Height = 40\n"
                      "    BevelOuter = bvRaised\n"
                      "    BorderWidth = 3\n"
                      "    Align = alBottom\n"
                      "    ParentShowHint = False\n"
                      "    ShowHint = True\n"
                      "    Anchors = [akLeft, akBottom]\n"
                      "  end\n"),
            std::string::npos)
      << text;

  std::unique_ptr<TComponent> again = ReadComponent(text);
  EXPECT_EQ(WriteComponent(*again), text);
}

// Defaults that disagree with what the constructor sets would fill every form file.
TEST_F(KelPublishedFormFile, ANewControlStoresOnlyWhereItIsAndWhatItAlwaysStores) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 400, 300));
  root.SetName("Root");
  ExpectNewControlsStore(root, {
      {TKelLabel::StaticClass(), ""},
      {TKelPanel::StaticClass(), ""},
      {TKelBorder::StaticClass(), ""},
      {TKelListBox::StaticClass(), "ItemHeight"},
      {TKelCheckListBox::StaticClass(), "ItemHeight"},
      {TKelImage::StaticClass(), ""},
      {TKelUrlLabel::StaticClass(), "Font"},  // blue and underlined, its own
      {TKelUrlImage::StaticClass(), ""},
      {TKelClockLabel::StaticClass(), ""},
      {TKelColorGrid::StaticClass(), "ForeIndex BackIndex"},  // always written
      {TKelButton::StaticClass(), ""},
      {TKelSpeedButton::StaticClass(), ""},
  });
}

TEST_F(KelPublishedFormFile, AFileNamingAPropertyTheClassDoesNotPublishIsRefused) {
  struct Case {
    const char* object;
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"Edge: TKelBorder", "Caption = 'Framed'", "Line 4: Property Caption is not published by TKelBorder"},
      {"Edge: TKelBorder", "Font.Height = -20", "Line 4: TKelBorder has no object property Font"},
      {"Grid: TKelColorGrid", "OnClick = GridClick", "Line 4: Property OnClick is not published by TKelColorGrid"},
      {"Grid: TKelColorGrid", "Color = clRed", "Line 4: Property Color is not published by TKelColorGrid"},
      // Every windowed control has an input method mode; a panel takes no text and keeps it unpublished.
      {"Frame: TKelPanel", "ImeMode = imHanguel", "Line 4: Property ImeMode is not published by TKelPanel"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("object Root: TTestRoot\n  object ") + c.object + "\n    Left = 1\n    " +
                             c.line + "\n  end\nend\n";
    ExpectReadError(text, c.message);
  }
}

}  // namespace
