// The coordinator's window hook: what each message does to the parts of the form, in which
// order, and what reaches the form's own procedure.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

#include "ombrix/runtime/Ombrix.h"
#include "ombrix/runtime/tests/RecordingParts.h"
#include "ombrix/runtime/tests/ShapedFormFixture.h"
#include "platform/user/Activation.h"
#include "platform/user/Paint.h"
#include "platform/user/WindowPos.h"

namespace {

// A form that notes when it paints its own content, and the messages of the chosen codes that
// reach its own procedure, as "Form.<message> <wParam>".
class TPaintLogForm : public TForm {
public:
  using TForm::TForm;
  PartLog* log = nullptr;
  std::set<UINT> logged;
  // Called when a logged message reaches the form.
  std::function<void()> seen;

protected:
  void PaintWindow(HDC dc) override {
    if (log) log->push_back("Form.Paint");
    TForm::PaintWindow(dc);
  }
  void WndProc(TMessage& message) override {
    if (log && logged.contains(message.Msg))
    {
      log->push_back(std::string("Form.") + MessageName(message.Msg) + " " + std::to_string(message.WParam));
      if (seen) seen();
    }
    TForm::WndProc(message);
  }
};

class CoordinatorHook : public ShapedFormTest {
protected:
  TPaintLogForm* form = NewForm<TPaintLogForm>({40, 30, 240, 180});
  // The form's own procedure notes messages of these codes in the log.
  void LogForm(std::set<UINT> codes) {
    form->log = &log;
    form->logged = std::move(codes);
  }
  bool Invalid(TForm* f) {
    TRect r;
    return GetUpdateRect(f->Handle(), r, false) && r == f->ClientRect();
  }
};

TEST_F(CoordinatorHook, SizeRebuildsMacroRegionsThenRegionComponentsThenRepaintsSomeButtons) {
  auto* plain = new TRecordingExtRgn(form, "Pict", log);
  auto* macro1 = new TRecordingExtRgn(form, "M1", log, true);
  auto* glass = new TRecordingGlass(form, log);
  glass->SetName("Glass");
  auto* caption = new TRecordingCaption(form, log);
  caption->SetName("Caption");
  auto* region = new TFormRegion(form);
  region->SetRegion("R0,0,W,H");
  auto* macro2 = new TRecordingExtRgn(form, "M2", log, true);
  TOXCoordinator* coordinator = region->Coordinator();
  TRecordingButton close("Close", log, sbClose), minimize("Min", log, sbMinimize),
      maximize("Max", log, sbMaximize), help("Help", log, sbHelp), glyph("Glyph", log, sbGlyph),
      drawn("Drawn", log, sbOwnerDraw), face("Face", log, sbOwnerDrawFace);
  for (TRecordingButton* b : {&close, &minimize, &maximize, &help, &glyph, &drawn, &face}) coordinator->AddSystemButton(b);
  region->SetOnSizeChanged(TSizeChangedEvent([&](TObject*, std::string&) { log.push_back("Region.SizeChanged"); }));
  // What the form region is built from when the form's own procedure sees the new size.
  std::optional<Region> builtWhenFormSized;
  form->seen = [&] { builtWhenFormSized = region->BuiltRegion(); };
  LogForm({WM_SIZE});
  log.clear();

  form->SetBounds(40, 30, 260, 190);
  EXPECT_EQ(log, (PartLog{"M1.RgnChanged", "M1.ExtRgnMessage M1 1", "M2.ExtRgnMessage M1 1", "M2.RgnChanged",
                          "M2.ExtRgnMessage M2 1", "Region.SizeChanged", "Caption.SizeChanged", "Glass.SizeChanged",
                          "Form.WM_SIZE 0", "Min.Refresh", "Max.Refresh", "Drawn.Refresh", "Face.Refresh"}));
  EXPECT_EQ(builtWhenFormSized, Region::Rect(0, 0, 260, 190));
  EXPECT_EQ(form->Width(), 260);
  form->seen = nullptr;
  for (TRecordingButton* b : {&close, &minimize, &maximize, &help, &glyph, &drawn, &face}) coordinator->DeleteSystemButton(b);
  delete plain;
  delete macro1;
  delete macro2;
}

TEST_F(CoordinatorHook, AMoveRepaintsTheFormOnlyWhileGlassIsPainted) {
  struct Case {
    bool glass, designing, glassOnDesigning, repainted;
  };
  for (const Case& c : std::vector<Case>{{false, false, false, false},
                                         {true, false, false, true},
                                         {true, true, false, false},
                                         {true, true, true, true}}) {
    SCOPED_TRACE(std::to_string(c.glass) + std::to_string(c.designing) + std::to_string(c.glassOnDesigning));
    auto* region = new TFormRegion(form);
    TRecordingGlass* glass = c.glass ? new TRecordingGlass(form, log) : nullptr;
    if (glass) {
      glass->SetDelayTime(0);
      glass->SetDrawOnDesigning(c.glassOnDesigning);
    }
    form->SetDesigning(c.designing);
    ui_.RunUntilIdle();
    ASSERT_FALSE(Invalid(form));
    form->SetBounds(form->Left() + 7, form->Top() + 5, form->Width(), form->Height());
    EXPECT_EQ(Invalid(form), c.repainted);
    ui_.RunUntilIdle();
    form->SetDesigning(false);
    delete glass;
    delete region;
  }
  EXPECT_EQ(form->Left(), 40 + 4 * 7);
}

TEST_F(CoordinatorHook, ADisplayChangeResizesTheScreenImageAndRepaintsTheGlass) {
  LogForm({WM_DISPLAYCHANGE});
  auto* region = new TFormRegion(form);
  display_->SetScreenSize({800, 600});
  ui_.RunUntilIdle();
  EXPECT_EQ(log, (PartLog{"Form.WM_DISPLAYCHANGE 32"}));
  EXPECT_FALSE(region->Coordinator()->ScreenImage());

  auto* glass = new TRecordingGlass(form, log);
  glass->SetName("Glass");
  glass->SetDelayTime(0);
  ui_.RunUntilIdle();
  log.clear();
  display_->SetScreenSize({1024, 700});
  EXPECT_EQ(log, PartLog{}) << "nothing before the loop routes the change";
  ui_.RunUntilIdle();
  EXPECT_EQ(log, (PartLog{"Form.WM_DISPLAYCHANGE 32", "Glass.DrawStainedGlass", "Form.Paint"}));
  const TBitmap* image = region->Coordinator()->ScreenImage();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width(), 1024);
  EXPECT_EQ(image->Height(), 700);
  delete glass;
}

TEST_F(CoordinatorHook, ActivationRepaintsCaptionHotSpotsAndTexts) {
  auto* caption = new TRecordingCaption(form, log);
  caption->SetName("Caption");
  TOXCoordinator* coordinator = caption->Coordinator();
  TRecordingHotSpot spot("Spot", log);
  TRecordingText text("Text", log);
  coordinator->AddMenuHotSpot(&spot);
  coordinator->AddCaptionText(&text);
  log.clear();
  // Sent directly, so the refreshes come from the message itself and need no real change of the
  // active window.
  SendMessage(form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(log, (PartLog{"Caption.InvalidateCaption", "Spot.Refresh", "Text.Refresh"}));
  coordinator->DeleteMenuHotSpot(&spot);
  coordinator->DeleteCaptionText(&text);
}

TEST_F(CoordinatorHook, ClientDragMakesTheClientAreaACaptionAtRunTime) {
  // This test needs a sizing border, which the fixture's borderless form lacks.
  TForm* framed = NewForm({300, 30, 500, 180}, bsSizeable);
  auto* region = new TFormRegion(framed);
  HWND w = framed->Handle();
  // WM_NCHITTEST carries screen coordinates, so the client point is converted first.
  const TPoint client = framed->ClientToScreen({50, 50});
  const TPoint border{300, 100};  // the left sizing border
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, PointToLParam(client)), HTCLIENT);
  region->SetClientDrag(true);
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, PointToLParam(client)), HTCAPTION);
  // The border keeps its own answer, so the form can still be resized by its edges while the
  // client area drags it.
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, PointToLParam(border)), HTLEFT);

  // Dragging by the client area moves the window.
  ui_.Drag(client, {client.X + 30, client.Y + 20});
  ui_.RunUntilIdle();
  // The drag moves by (30, 20): left goes from 300 to 330 and top from 30 to 50.
  EXPECT_EQ(framed->Left(), 330);
  EXPECT_EQ(framed->Top(), 50);
}

TEST_F(CoordinatorHook, CaptionAreaHitsAsCaptionOnlyOverTheClientArea) {
  auto* caption = new TRecordingCaption(form, log);
  HWND w = form->Handle();
  const LPARAM inside = PointToLParam(form->ClientToScreen({20, 20}));
  // PointArea answers this value for whatever point it is asked about, so the same client point
  // can stand for each area in turn.
  caption->area = 0;
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, inside), HTCLIENT);
  caption->area = 1;
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, inside), HTCAPTION);
  caption->area = 2;
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, inside), HTCAPTION);
  // The area is still 2, but (5, 5) lies outside the form, which starts at (40, 30). The caption's
  // answer must not turn such a point into a caption hit.
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, PointToLParam({5, 5})), HTNOWHERE);
}

TEST_F(CoordinatorHook, CaptionMouseMessagesOpenTheMenuOrRunItsDefault) {
  form->SetBorderIcons({biSystemMenu});  // no maximising from the caption area
  auto* caption = new TRecordingCaption(form, log);
  HWND w = form->Handle();
  const LPARAM at = PointToLParam({70, 40});
  // The hit code and the area are set independently: no real hit test runs, the code goes in as
  // WPARAM and the area is what the caption answers.
  struct Case {
    UINT msg;
    WPARAM hit;
    int area;
    PartLog expected;
  };
  // The right button goes by the hit code alone and opens the menu at the mouse, here (70, 40).
  // The left button needs area 2 and passes (-1, -1), the place of the system-menu picture. A
  // double click in area 1 runs no default item, as that area is kept for maximising.
  const std::vector<Case> cases = {
      {WM_NCLBUTTONDOWN, HTCAPTION, 2, {"Caption.Popup -1,-1"}},
      {WM_NCLBUTTONDOWN, HTCAPTION, 1, {}},
      {WM_NCRBUTTONDOWN, HTCAPTION, 0, {"Caption.Popup 70,40"}},
      {WM_NCRBUTTONDOWN, HTCLIENT, 1, {}},
      {WM_NCLBUTTONDBLCLK, HTCAPTION, 2, {"Caption.DefaultItem"}},
      {WM_NCLBUTTONDBLCLK, HTCAPTION, 0, {"Caption.DefaultItem"}},
      {WM_NCLBUTTONDBLCLK, HTCAPTION, 1, {}},
      {WM_NCLBUTTONDBLCLK, HTCLIENT, 2, {}},
  };
  // The expected entries begin with the part's name, so it has to be set before the first case is
  // sent.
  caption->SetName("Caption");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(MessageName(c.msg)) + " area " + std::to_string(c.area));
    caption->area = c.area;
    log.clear();
    SendMessage(w, c.msg, c.hit, at);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(CoordinatorHook, DoubleClickOnTheCaptionAreaOfABorderlessFormTogglesMaximized) {
  // Border icons and style are set before the parts: changing them makes a new window.
  TForm* maximizable = NewForm({300, 30, 500, 180});
  // Borderless like the first form, but its icons, set next, leave out the maximise box.
  TForm* fixed = NewForm({300, 200, 500, 350});
  fixed->SetBorderIcons({biSystemMenu});
  TForm* framed = NewForm({300, 400, 500, 550}, bsSingle);
  // The form owns its caption and frees it. It is the form's first component, which is why
  // Components(0) finds it below.
  for (TForm* f : {maximizable, fixed, framed}) new TRecordingCaption(f, log);
  for (TForm* f : {maximizable, fixed, framed})
    static_cast<TRecordingCaption*>(f->Components(0))->area = 1;
  // The point is worked out anew on each call, because the first double click moves and resizes
  // the form.
  const auto doubleClick = [](TForm* f) {
    SendMessage(f->Handle(), WM_NCLBUTTONDBLCLK, HTCAPTION, PointToLParam(f->ClientToScreen({20, 20})));
  };
  doubleClick(maximizable);
  EXPECT_EQ(maximizable->WindowState(), wsMaximized);
  doubleClick(maximizable);
  EXPECT_EQ(maximizable->WindowState(), wsNormal);
  // The others leave it to the platform, which maximises a window with a maximise box only.
  doubleClick(fixed);
  EXPECT_EQ(fixed->WindowState(), wsNormal);
  doubleClick(framed);
  EXPECT_EQ(framed->WindowState(), wsMaximized);
}

TEST_F(CoordinatorHook, AltSpaceOpensTheCaptionMenuOrTheFirstHotSpotWithAMenu) {
  auto* caption = new TRecordingCaption(form, log);
  caption->SetName("Caption");
  TOXCoordinator* coordinator = caption->Coordinator();
  TPopupMenu menu(form);
  // Bare has no menu and must be passed over although it is registered first. Later has one but
  // must not be called, since Spot comes before it.
  TRecordingHotSpot bare("Bare", log), spot("Spot", log), later("Later", log);
  spot.menu = &menu;
  later.menu = &menu;
  for (TRecordingHotSpot* s : {&bare, &spot, &later}) coordinator->AddMenuHotSpot(s);
  HWND w = form->Handle();
  struct Case {
    bool pictureVisible;
    bool captionMenu;
    PartLog expected;
  };
  // The caption's menu is used only when the caption has a menu and its picture is visible. The
  // second and third rows each take one of these away, and the first hot spot with a menu steps
  // in.
  for (const Case& c : std::vector<Case>{{true, true, {"Caption.Popup -1,-1"}},
                                         {false, true, {"Spot.CallMenu"}},
                                         {true, false, {"Spot.CallMenu"}}}) {
    caption->pictureVisible = c.pictureVisible;
    caption->menu = c.captionMenu ? &menu : nullptr;
    log.clear();
    // Zero is the answer for a message that has been processed.
    EXPECT_EQ(SendMessage(w, WM_SYSCHAR, ' ', 0), 0);
    EXPECT_EQ(log, c.expected);
  }
  log.clear();
  // With Alt held, a character other than the space opens neither menu.
  SendMessage(w, WM_SYSCHAR, 'x', 0);
  EXPECT_TRUE(log.empty());
  for (TRecordingHotSpot* s : {&bare, &spot, &later}) coordinator->DeleteMenuHotSpot(s);
}

TEST_F(CoordinatorHook, MenuShortcutsOfTheCaptionAndHotSpotsAreTakenBeforeTheForm) {
  auto* caption = new TRecordingCaption(form, log);
  TOXCoordinator* coordinator = caption->Coordinator();
  TPopupMenu captionMenu(form), spotMenu(form);
  // Separate counters tell a shortcut run by the wrong menu from one that was not run, and a count
  // of exactly 1 rules out a second run by the form.
  int captionRuns = 0, spotRuns = 0;
  auto* captionItem = new TMenuItem(&captionMenu);
  captionItem->SetShortCut(scCtrl | 'K');
  captionItem->SetOnClick(TNotifyEvent([&](TObject*) { ++captionRuns; }));
  captionMenu.Items()->Add(captionItem);
  auto* spotItem = new TMenuItem(&spotMenu);
  spotItem->SetShortCut(scCtrl | 'J');
  spotItem->SetOnClick(TNotifyEvent([&](TObject*) { ++spotRuns; }));
  spotMenu.Items()->Add(spotItem);
  caption->menu = &captionMenu;
  TRecordingHotSpot spot("Spot", log);
  spot.menu = &spotMenu;
  coordinator->AddMenuHotSpot(&spot);

  // Keyboard input goes to the window with the focus.
  form->SetFocus();
  ui_.KeyCombination({VK_CONTROL, 'K'});
  ui_.KeyCombination({VK_CONTROL, 'J'});
  ui_.RunUntilIdle();
  EXPECT_EQ(captionRuns, 1);
  EXPECT_EQ(spotRuns, 1);
  coordinator->DeleteMenuHotSpot(&spot);
}

TEST_F(CoordinatorHook, WhileDesigningTheFormsOwnHandlingDecides) {
  // Without a maximise box the form's own answer to the double click changes nothing either.
  form->SetBorderIcons({biSystemMenu});
  auto* caption = new TRecordingCaption(form, log);
  caption->SetName("Caption");
  caption->area = 2;
  auto* region = new TFormRegion(form);
  region->SetClientDrag(true);
  form->SetDesigning(true);
  HWND w = form->Handle();
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, PointToLParam(form->ClientToScreen({20, 20}))), HTCLIENT);
  log.clear();
  SendMessage(w, WM_NCLBUTTONDOWN, HTCAPTION, PointToLParam({70, 40}));
  SendMessage(w, WM_NCRBUTTONDOWN, HTCAPTION, PointToLParam({70, 40}));
  SendMessage(w, WM_NCLBUTTONDBLCLK, HTCAPTION, PointToLParam({70, 40}));
  SendMessage(w, WM_SYSCHAR, ' ', 0);
  EXPECT_TRUE(log.empty());
  form->SetDesigning(false);
}

TEST_F(CoordinatorHook, WhileDesigningMenuShortcutsAreKeysOfTheForm) {
  auto* caption = new TRecordingCaption(form, log);
  TOXCoordinator* coordinator = caption->Coordinator();
  TPopupMenu captionMenu(form), spotMenu(form);
  int runs = 0;
  const auto addItem = [&](TPopupMenu& menu, TShortCut key) {
    auto* item = new TMenuItem(&menu);
    item->SetShortCut(key);
    item->SetOnClick(TNotifyEvent([&](TObject*) { ++runs; }));
    menu.Items()->Add(item);
  };
  addItem(captionMenu, scCtrl | 'K');
  addItem(spotMenu, scAlt | 'J');
  caption->menu = &captionMenu;
  TRecordingHotSpot spot("Spot", log);
  spot.menu = &spotMenu;
  coordinator->AddMenuHotSpot(&spot);
  LogForm({WM_KEYDOWN, WM_SYSKEYDOWN});
  for (bool designing : {false, true}) {
    SCOPED_TRACE(designing ? "designing" : "running");
    form->SetDesigning(designing);
    form->SetFocus();
    runs = 0;
    log.clear();
    ui_.KeyCombination({VK_CONTROL, 'K'});
    ui_.KeyCombination({VK_MENU, 'J'});
    ui_.RunUntilIdle();
    // The letters only: the modifier keys reach the form either way.
    PartLog keys;
    std::copy_if(log.begin(), log.end(), std::back_inserter(keys),
                 [](const std::string& e) { return e == "Form.WM_KEYDOWN 75" || e == "Form.WM_SYSKEYDOWN 74"; });
    EXPECT_EQ(runs, designing ? 0 : 2);
    EXPECT_EQ(keys, designing ? (PartLog{"Form.WM_KEYDOWN 75", "Form.WM_SYSKEYDOWN 74"}) : PartLog{});
  }
  form->SetDesigning(false);
  coordinator->DeleteMenuHotSpot(&spot);
}

TEST_F(CoordinatorHook, APaintWhileDesigningRedrawsTheFrameAsActiveOrInactiveToHatchItAgain) {
  auto* region = new TFormRegion(form);
  region->SetRegion("E0,0,W,H");
  TForm* other = NewForm({300, 30, 400, 130});
  LogForm({WM_NCACTIVATE, WM_NCPAINT});
  struct Case {
    bool designing, drawOnDesigning, active;
    PartLog expected;
  };
  const std::vector<Case> cases = {
      {true, true, true, {"Form.Paint", "Form.WM_NCACTIVATE 1", "Form.WM_NCPAINT 0"}},
      {true, true, false, {"Form.Paint", "Form.WM_NCACTIVATE 0", "Form.WM_NCPAINT 0"}},
      {true, false, true, {"Form.Paint"}},
      {false, true, true, {"Form.Paint"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.designing) + std::to_string(c.drawOnDesigning) + std::to_string(c.active));
    form->SetDesigning(c.designing);
    region->SetDrawOnDesigning(c.drawOnDesigning);
    region->Refresh();
    SetActiveWindow((c.active ? static_cast<TForm*>(form) : other)->Handle());
    ui_.RunUntilIdle();
    ASSERT_EQ(form->Active(), c.active);
    log.clear();
    form->Invalidate();
    ui_.RunUntilIdle();
    EXPECT_EQ(log, c.expected);
  }
  form->SetDesigning(false);
}

TEST_F(CoordinatorHook, SizeMoveLoopIsTracked) {
  auto* region = new TFormRegion(form);
  TOXCoordinator* coordinator = region->Coordinator();
  // The flag follows the two messages alone; no drag is in progress.
  SendMessage(form->Handle(), WM_ENTERSIZEMOVE, 0, 0);
  EXPECT_TRUE(coordinator->InSizeMove());
  SendMessage(form->Handle(), WM_EXITSIZEMOVE, 0, 0);
  EXPECT_FALSE(coordinator->InSizeMove());
}

TEST_F(CoordinatorHook, PaintWithoutGlassDrawsTheCaptionUnderTheFormsOwnPainting) {
  auto* caption = new TRecordingCaption(form, log);
  caption->SetName("Caption");
  // The cast holds because the fixture makes this form as a TPaintLogForm.
  static_cast<TPaintLogForm*>(form)->log = &log;
  log.clear();
  form->Invalidate();
  ui_.RunUntilIdle();
  // The caption comes first, so the form's content lies over it. The recording caption draws
  // nothing, which leaves the form's red to be found at (100, 100).
  EXPECT_EQ(log, (PartLog{"Caption.DrawCaption", "Form.Paint"}));
  // The form painted itself normally through the hook's BeginPaint.
  EXPECT_EQ(ScreenPixel(100, 100), RGB(255, 0, 0));
}

TEST_F(CoordinatorHook, GlassIsComposedFromTheScreenUnderTheHiddenForm) {
  // Blue and made after the fixture's red form, so it covers that form at (60, 50), the glassy
  // form's corner.
  TForm* below = NewForm({0, 0, 400, 300}, bsNone, clBlue);
  auto* glassy = NewForm<TPaintLogForm>({60, 50, 260, 200}, bsNone, clRed);
  auto* glass = new TRecordingGlass(glassy, log);
  glass->SetName("Glass");
  glass->SetDelayTime(0);
  glassy->log = &log;
  log.clear();
  glassy->Invalidate();
  ui_.RunUntilIdle();
  EXPECT_EQ(log, (PartLog{"Glass.DrawStainedGlass", "Form.Paint"}));
  // Red here would mean that the glassy form had captured itself.
  EXPECT_EQ(glass->backgroundCorner, clBlue);
  // Shown again, above the form that was under it, and the background is not erased.
  EXPECT_TRUE(IsWindowVisible(glassy->Handle()));
  // GW_HWNDNEXT is the next window down, so hiding and showing has kept the form's place in the
  // stack.
  EXPECT_EQ(GetWindow(glassy->Handle(), GW_HWNDNEXT), below->Handle());
  EXPECT_EQ(SendMessage(glassy->Handle(), WM_ERASEBKGND, 0, 0), 1);
  delete glass;
}

TEST_F(CoordinatorHook, GlassIsPreviewedWhileDesigningAndNeverHidesTheForm) {
  auto* glass = new TRecordingGlass(form, log);
  glass->SetName("Glass");
  form->SetDesigning(true);
  log.clear();
  form->Invalidate();
  ui_.RunUntilIdle();
  // Only the draft is drawn. Form.Paint cannot appear, because this form's log pointer was left
  // null.
  EXPECT_EQ(log, (PartLog{"Glass.DraftGlass"}));
  form->SetDesigning(false);
  delete glass;
}

TEST_F(CoordinatorHook, PaintThatBringsADeviceContextWhileGlassIsActiveIsRefused) {
  auto* glass = new TRecordingGlass(form, log);
  // A device context in WPARAM asks the window to paint into that one instead of calling
  // BeginPaint.
  HDC dc = GetDC(form->Handle());
  try {
    // The exception leaves the window procedure and comes back through SendMessage to this try
    // block.
    SendMessage(form->Handle(), WM_PAINT, DCToWParam(dc), 0);
    ADD_FAILURE() << "no exception";
  } catch (const EPaintAlreadyHooked& e) {
    EXPECT_EQ(e.Message(), "WM_Paint is hooked before Ombrix. See help to resolve this conflict");
  }
  // Placed after the handler, so the context is released whether or not the paint was refused.
  ReleaseDC(form->Handle(), dc);
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  delete glass;
}

TEST_F(CoordinatorHook, RelayReachesMacroRegionsFromTheSenderOnThenGlassFormAndCaption) {
  auto* before = new TRecordingExtRgn(form, "Before", log, true);
  auto* sender = new TRecordingExtRgn(form, "Sender", log, true);
  auto* plain = new TRecordingExtRgn(form, "Plain", log);
  auto* after = new TRecordingExtRgn(form, "After", log, true);
  // No region component exists to ask, so the coordinator is fetched from the form.
  TOXCoordinator* coordinator = GetCoordinator(form);
  log.clear();
  // Called directly and not through RgnChanged, so the log holds only what the relay delivers.
  coordinator->ExtRgnMessage(sender, emRgnChanged);
  // The relay starts at the sender and includes it. Before is registered earlier and hears
  // nothing, so a region that relays in its turn cannot reach back to one ahead of it; Plain is no
  // macro region and is passed over.
  EXPECT_EQ(log, (PartLog{"Sender.ExtRgnMessage Sender 1", "After.ExtRgnMessage Sender 1"}));
  delete before;
  delete sender;
  delete plain;
  delete after;
}

}  // namespace
