// The coordinator as the registry of a form's parts: one per form, counted registrations, chains
// in registration order, and the form's own window procedure back once the last part is gone.
#include <gtest/gtest.h>

#include "ombrix/runtime/Ombrix.h"
#include "ombrix/runtime/OXManager.h"
#include "ombrix/runtime/Package.h"
#include "ombrix/runtime/tests/RecordingParts.h"
#include "ombrix/runtime/tests/ShapedFormFixture.h"
#include "platform/user/SystemMetrics.h"

namespace {

// Drives the registry from outside: tests create and delete parts on forms from the shared
// fixture, then read the outcome through the coordinator's count and chains, the Coordinators()
// list and the form's window procedure. A component registers while it is constructed and leaves
// when deleted, so the order of new and delete is what is under test; decor parts are added and
// removed by explicit calls instead. A saved coordinator pointer is read only while a part still
// keeps that coordinator alive. The last tests cover the package's cached metrics and the owners
// that constructors refuse.
class CoordinatorRegistry : public ShapedFormTest {};

// Keeps the chain's own order, so comparing with a literal list checks the sequence as well as the
// membership.
std::vector<std::string> NamesOf(const TPartChain<TExternalRegionPart>& chain) {
  std::vector<std::string> names;
  for (TExternalRegionPart* part : chain.Parts()) names.push_back(part->PartName());
  return names;
}

TEST_F(CoordinatorRegistry, OnePerFormCountingEveryPartAndGoneWithTheLast) {
  TForm* first = NewForm({10, 10, 210, 160});
  TForm* second = NewForm({300, 10, 500, 160});
  // Must be read before the first part exists, because registering that part replaces the form's
  // procedure.
  const WNDPROC firstProc = ProcOf(first);

  auto* region = new TFormRegion(first);
  auto* manager = new TOXManager(first);
  auto* text = new TRecordingExtRgn(first, "Text1", log);
  TOXCoordinator* coordinator = region->Coordinator();
  EXPECT_EQ(manager->Coordinator(), coordinator);
  EXPECT_EQ(GetCoordinator(first), coordinator);
  EXPECT_EQ(coordinator->Form(), first);
  EXPECT_EQ(coordinator->RefCount(), 3);
  EXPECT_EQ(coordinator->FormRegion(), region);
  EXPECT_TRUE(coordinator->Hooked());
  EXPECT_NE(ProcOf(first), firstProc);
  EXPECT_EQ(coordinator->OldWndProc(), firstProc);

  auto* other = new TFormRegion(second);
  EXPECT_NE(other->Coordinator(), coordinator);
  // The list comparison is ordered: the coordinator of the form that got its first part earlier
  // comes first.
  EXPECT_EQ(Coordinators(), (std::vector<TOXCoordinator*>{coordinator, other->Coordinator()}));

  delete region;
  // Three registrations less the region leave 2. The coordinator stays and merely forgets its form
  // region.
  EXPECT_EQ(coordinator->RefCount(), 2);
  EXPECT_EQ(coordinator->FormRegion(), nullptr);
  delete text;
  // The count goes from 1 to 0 here, which ends the coordinator. The checks that follow therefore
  // use Coordinators() and ProcOf instead of the saved pointer.
  delete manager;
  EXPECT_EQ(Coordinators(), (std::vector<TOXCoordinator*>{other->Coordinator()}));
  EXPECT_EQ(ProcOf(first), firstProc);
  // The form goes on working with its own procedure.
  SendMessage(first->Handle(), WM_SETTEXT, 0, ToLParam("after"));
  EXPECT_EQ(first->Caption(), "after");
  delete other;
  EXPECT_TRUE(Coordinators().empty());
}

TEST_F(CoordinatorRegistry, ChainsKeepRegistrationOrderWhenAPartInTheMiddleLeaves) {
  TForm* form = NewForm({10, 10, 210, 160});
  auto* a = new TRecordingExtRgn(form, "A", log);
  auto* b = new TRecordingExtRgn(form, "B", log);
  auto* c = new TRecordingExtRgn(form, "C", log);
  // The lookup finds the coordinator the parts already share and adds no registration of its own:
  // A, B and C make 3, losing B gives 2, and D brings it back to the 3 expected below.
  TOXCoordinator* coordinator = GetCoordinator(form);
  EXPECT_EQ(NamesOf(coordinator->ExtRegions()), (std::vector<std::string>{"A", "B", "C"}));
  delete b;
  EXPECT_EQ(NamesOf(coordinator->ExtRegions()), (std::vector<std::string>{"A", "C"}));
  auto* d = new TRecordingExtRgn(form, "D", log);
  EXPECT_EQ(NamesOf(coordinator->ExtRegions()), (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_EQ(coordinator->RefCount(), 3);
  delete a;
  delete c;
  delete d;
}

TEST_F(CoordinatorRegistry, DecorChainsCountAndUnlink) {
  TForm* form = NewForm({10, 10, 210, 160});
  auto* region = new TFormRegion(form);
  TOXCoordinator* coordinator = region->Coordinator();
  // These parts are locals, so the coordinator may link and unlink them but must not free them.
  // They are unlinked again before the test ends.
  TRecordingHotSpot spot1("Spot1", log), spot2("Spot2", log);
  TRecordingButton close("Close", log, sbClose);
  TRecordingText text("Text", log);
  coordinator->AddMenuHotSpot(&spot1);
  coordinator->AddMenuHotSpot(&spot2);
  coordinator->AddSystemButton(&close);
  coordinator->AddCaptionText(&text);
  // One form region, two hot spots, one button and one text: 1 + 2 + 1 + 1 = 5.
  EXPECT_EQ(coordinator->RefCount(), 5);
  coordinator->DeleteMenuHotSpot(&spot1);
  EXPECT_EQ(coordinator->MenuHotSpots().Parts(), (std::vector<TMenuHotSpotPart*>{&spot2}));
  coordinator->DeleteMenuHotSpot(&spot2);
  coordinator->DeleteSystemButton(&close);
  coordinator->DeleteCaptionText(&text);
  EXPECT_EQ(coordinator->RefCount(), 1);
  EXPECT_TRUE(coordinator->SystemButtons().Empty());
  EXPECT_TRUE(coordinator->CaptionTexts().Empty());
  delete region;
}

TEST_F(CoordinatorRegistry, RemovingAnAbsentFormRegionChangesNothing) {
  TForm* form = NewForm({10, 10, 210, 160});
  auto* manager = new TOXManager(form);
  TOXCoordinator* coordinator = manager->Coordinator();
  // The manager holds the single registration. If removing an empty slot still lowered the count,
  // it would reach 0 and the coordinator would go while the manager is in use.
  coordinator->RemoveFormRegion();
  coordinator->RemoveCaptionRegion();
  EXPECT_EQ(coordinator->RefCount(), 1);
  EXPECT_EQ(Coordinators().size(), 1u);
  delete manager;
}

TEST_F(CoordinatorRegistry, ScreenImageLivesWhileAGlassRegionIsRegistered) {
  TForm* form = NewForm({10, 10, 210, 160});
  auto* region = new TFormRegion(form);
  TOXCoordinator* coordinator = region->Coordinator();
  // A form region alone needs no screen image; the first glass region brings it.
  EXPECT_EQ(coordinator->ScreenImage(), nullptr);
  auto* glass1 = new TRecordingGlass(form, log);
  auto* glass2 = new TRecordingGlass(form, log);
  // Stops the test on null, since the next checks dereference the image.
  ASSERT_NE(coordinator->ScreenImage(), nullptr);
  EXPECT_EQ(coordinator->ScreenImage()->Width(), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(coordinator->ScreenImage()->Height(), GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(coordinator->ScreenImage()->PixelFormat(), pf24bit);
  // Both glass regions share one image, so it has to outlast the first of them.
  delete glass1;
  EXPECT_NE(coordinator->ScreenImage(), nullptr);
  EXPECT_EQ(coordinator->GlassRegions().Parts(), (std::vector<TGlassRegion*>{glass2}));
  delete glass2;
  // The form region still holds a registration, so the coordinator can be asked after its last
  // glass region has gone.
  EXPECT_EQ(coordinator->ScreenImage(), nullptr);
  // Dropping the image is not final: a later glass region gets one again.
  auto* again = new TRecordingGlass(form, log);
  EXPECT_NE(coordinator->ScreenImage(), nullptr);
  delete again;
  delete region;
}

TEST_F(CoordinatorRegistry, GlassSettingsAreTheCoordinators) {
  TForm* form = NewForm({10, 10, 210, 160});
  auto* glass1 = new TRecordingGlass(form, log);
  auto* glass2 = new TRecordingGlass(form, log);
  EXPECT_EQ(glass1->DelayTime(), 300u);
  EXPECT_FALSE(glass1->DrawOnDesigning());
  // Each setting is written through one glass region and read through the other, which would fail
  // if the parts kept their own copies.
  glass1->SetDelayTime(120);
  glass2->SetDrawOnDesigning(true);
  EXPECT_EQ(glass2->DelayTime(), 120u);
  EXPECT_TRUE(glass1->DrawOnDesigning());
  delete glass1;
  delete glass2;
}

TEST_F(CoordinatorRegistry, DestroyingTheFormTakesItsPartsAndCoordinatorWithIt) {
  TForm* form = NewForm({10, 10, 210, 160});
  // No pointers are kept because the form owns its parts; destroying it deletes them.
  new TFormRegion(form);
  new TOXManager(form);
  new TRecordingExtRgn(form, "Ext", log);
  ASSERT_EQ(Coordinators().size(), 1u);
  DestroyForm(form);
  EXPECT_TRUE(Coordinators().empty());
}

TEST_F(CoordinatorRegistry, FinalisingThePackageDestroysEveryCoordinatorAndUnhooks) {
  TForm* first = NewForm({10, 10, 210, 160});
  TForm* second = NewForm({300, 10, 500, 160});
  const WNDPROC firstProc = ProcOf(first), secondProc = ProcOf(second);
  // Asking for a coordinator creates one even on a form without parts, so no part's removal could
  // end these two and finalising has to.
  GetCoordinator(first);
  GetCoordinator(second);
  ASSERT_EQ(Coordinators().size(), 2u);
  FinalizeOmbrixPack();
  EXPECT_TRUE(Coordinators().empty());
  EXPECT_EQ(ProcOf(first), firstProc);
  EXPECT_EQ(ProcOf(second), secondProc);
  // Restores the loaded state for tests that run later in the same process.
  InitializeOmbrixPack();
}

// The design-time corrections agree with these values: a borderless form is shifted by 4 across
// and 4 + 19 = 23 down.
TEST(OmbrixPackage, CachesTheFrameAndCaptionMetricsWhenLoaded) {
  const TOmbrixMetrics& m = OmbrixMetrics();
  EXPECT_EQ(m.DlgFrameX, 3);
  EXPECT_EQ(m.DlgFrameY, 3);
  EXPECT_EQ(m.FrameX, 4);
  EXPECT_EQ(m.FrameY, 4);
  EXPECT_EQ(m.Caption, 19);
  EXPECT_EQ(m.SmallCaption, 16);
}

// The owner checks, in the order the constructors make them.
class OwnerChecks : public ShapedFormTest {};

TEST_F(OwnerChecks, EveryComponentNeedsAFormAndSomeOnlyOnce) {
  TForm* form = NewForm({10, 10, 210, 160});
  // A valid owner that is not a form, to tell a wrong type apart from a null owner.
  TComponent notAForm(nullptr);
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string message;
    // Selects the exception expected: true for EDuplicateComponent, false for EOwnerMustBeForm.
    bool duplicate;
  };
  // These three fill the one-per-form places, so the duplicate cases below have something to
  // collide with.
  new TFormRegion(form);
  new TOXManager(form);
  new TRecordingCaption(form, log);
  // The owner message carries the concrete class, TRecordingGlass, while the duplicate message
  // names TCaptionRegion even though a TRecordingCaption was being made.
  const std::vector<Case> cases = {
      {"form region on a component", [&] { new TFormRegion(&notAForm); },
       "The owner of TFormRegion component must be the TForm descendant", false},
      {"form region without owner", [&] { new TFormRegion(nullptr); },
       "The owner of TFormRegion component must be the TForm descendant", false},
      {"glass region on a component", [&] { new TRecordingGlass(&notAForm, log); },
       "The owner of TRecordingGlass component must be the TForm descendant", false},
      {"manager on a component", [&] { new TOXManager(&notAForm); },
       "The owner of TOXManager component must be the TForm descendant", false},
      {"second form region", [&] { new TFormRegion(form); }, "Only one TFormRegion component on a form is allowed", true},
      {"second manager", [&] { new TOXManager(form); }, "Only one TOXManager component on a form is allowed", true},
      {"second caption region", [&] { new TRecordingCaption(form, log); },
       "Only one TCaptionRegion component on a form is allowed", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.make();
      // Reached only when the constructor returns normally. An exception of another type passes
      // both handlers and fails the test as well.
      ADD_FAILURE() << "no exception";
    } catch (const EOwnerMustBeForm& e) {
      EXPECT_FALSE(c.duplicate);
      EXPECT_EQ(e.Message(), c.message);
    } catch (const EDuplicateComponent& e) {
      EXPECT_TRUE(c.duplicate);
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  // Nothing was left behind: the refused ones neither joined the owners nor registered.
  EXPECT_EQ(notAForm.ComponentCount(), 0);
  // The count of 3 is the form region, manager and caption region accepted at the start.
  EXPECT_EQ(form->ComponentCount(), 3);
  EXPECT_EQ(GetCoordinator(form)->RefCount(), 3);
  EXPECT_EQ(Coordinators().size(), 1u);
}

}  // namespace
