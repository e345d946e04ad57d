// The shared enumerations: their names as form files spell them, the language suffixes of the
// button kinds, the unit steps of the directions and vertical alignment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kellib/foundation/KelConst.h"
#include "kellib/foundation/KelTypes.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"

namespace {

// The reference stays good because EnumInfo returns a static object.
struct NameCase {
  const TEnumInfo& info;
  int ordinal;
  const char* name;
};

TEST(KelEnumerations, NamesByOrdinal) {
  // The enumerator passed to EnumInfo only picks the type; the ordinal under test is the second
  // field. Each enumeration is tried at its last ordinal too, where a name left out earlier in the
  // list would show as a shift.
  const NameCase cases[] = {
      {EnumInfo(dlEnglish), 0, "dlEnglish"},       {EnumInfo(dlEnglish), 2, "dlUkranian"},
      {EnumInfo(dlEnglish), 14, "dlSlovak"},       {EnumInfo(dlEnglish), 15, "dlKorean"},
      {EnumInfo(drNone), 0, "drNone"},             {EnumInfo(drNone), 5, "drUpLeft"},
      {EnumInfo(drNone), 8, "drDownRight"},        {EnumInfo(vaTop), 1, "vaCenter"},
      {EnumInfo(vaTop), 2, "vaBottom"},            {EnumInfo(sdLeft), 1, "sdTop"},
      {EnumInfo(sdLeft), 3, "sdBottom"},           {EnumInfo(ssNone), 1, "ssCustom"},
      {EnumInfo(ssNone), 5, "ssRaisedThickShadow"}, {EnumInfo(ssNone), 8, "ssRecessedShadow"},
      {EnumInfo(ssNone), 10, "ssThickShadow"},
  };
  // Checked both ways, from ordinal to name and back.
  for (const NameCase& c : cases) {
    EXPECT_EQ(c.info.Name(c.ordinal), c.name) << c.info.TypeName();
    EXPECT_EQ(c.info.Ordinal(c.name), c.ordinal) << c.name;
  }
  EXPECT_EQ(EnumInfo(dlEnglish).Count(), 16);
  EXPECT_EQ(EnumInfo(drNone).Count(), 9);
  EXPECT_EQ(EnumInfo(vaTop).Count(), 3);
  EXPECT_EQ(EnumInfo(sdLeft).Count(), 4);
  EXPECT_EQ(EnumInfo(ssNone).Count(), 11);
  // The enumeration's own spelling is dlUkranian, and form files depend on it. A name it does not
  // have gives no ordinal rather than an error.
  EXPECT_EQ(EnumInfo(dlEnglish).Ordinal("dlUkrainian"), std::nullopt);
}

TEST(KelEnumerations, LanguageSuffixesOfTheButtonKinds) {
  const std::pair<TDialogLanguage, const char*> cases[] = {
      {dlEnglish, ""},    {dlRussian, "Rus"}, {dlUkranian, "Ukr"}, {dlFrench, "Fr"},
      {dlPortuguese, "Por"}, {dlSpanish, "Esp"}, {dlGerman, "Ger"},  {dlDanish, "Dan"},
      {dlItalian, "Ita"}, {dlSwedish, "Swe"}, {dlDutch, "Dut"},    {dlPolish, "Pol"},
      {dlHungarian, "Hun"}, {dlTurkish, "Tur"}, {dlSlovak, "Slk"},  {dlKorean, "Kor"},
  };
  for (const auto& [language, suffix] : cases) EXPECT_EQ(DialogLanguageSuffix(language), suffix);
  // 16 is one past dlKorean. The cast is well defined because the enumeration has a fixed
  // underlying type, so the range check gets to see the value.
  EXPECT_THROW(DialogLanguageSuffix(static_cast<TDialogLanguage>(16)), EConvertError);
}

TEST(KelEnumerations, DisplacementIsDepthTimesTheUnitStep) {
  const std::pair<TDirection, TPoint> cases[] = {
      {drNone, {0, 0}},     {drUp, {0, -3}},      {drDown, {0, 3}},
      {drLeft, {-3, 0}},    {drRight, {3, 0}},    {drUpLeft, {-3, -3}},
      {drUpRight, {3, -3}}, {drDownLeft, {-3, 3}}, {drDownRight, {3, 3}},
  };
  for (const auto& [direction, offset] : cases)
    EXPECT_EQ(Displacement(direction, 3), offset) << GetEnumName(direction);
  // The greatest depth: the product is computed in int, well beyond what the 8-bit steps could
  // hold.
  EXPECT_EQ(Displacement(drUpLeft, 1280), (TPoint{-1280, -1280}));
}

// Half of an odd height is cut toward zero, as integer division does: 31 gives 15 and -31 gives
// -15, not -16.
TEST(KelEnumerations, AlignmentTakesNoneHalfOrAllOfTheFreeHeight) {
  EXPECT_EQ(AlignedOffset(vaTop, 31), 0);
  EXPECT_EQ(AlignedOffset(vaCenter, 31), 15);
  EXPECT_EQ(AlignedOffset(vaBottom, 31), 31);
  // Content taller than the room goes up by the same rule.
  EXPECT_EQ(AlignedOffset(vaCenter, -31), -15);
  EXPECT_EQ(AlignedOffset(vaBottom, -31), -31);
}

TEST(KelEnumerations, SidesAreABitPerOrdinal) {
  EXPECT_EQ(AllSides.Bits(), 15u);
  // Top is ordinal 1 and bottom ordinal 3, so the bits are 2 + 8 = 10.
  EXPECT_EQ((TSides{sdTop, sdBottom}).Bits(), 10u);
}

// A component with a property of each kind, as the controls will publish them.
class TVocabularyHolder : public TComponent {
public:
  using TComponent::TComponent;
  // Default and Range apply to the property named just before them, so their place in the chain
  // matters: the full set belongs to BevelSides and 0..1280 to ShadowDepth. The class information
  // is built on the first call and shared by all holders.
  static const TClassInfo& StaticClass() {
    static const TClassInfo info =
        TClassBuilder<TVocabularyHolder>("TVocabularyHolder", TComponent::StaticClass())
            .Property("Language", &TVocabularyHolder::Language, &TVocabularyHolder::SetLanguage)
            .Property("Direction", &TVocabularyHolder::Direction, &TVocabularyHolder::SetDirection)
            .Property("Alignment", &TVocabularyHolder::Alignment, &TVocabularyHolder::SetAlignment)
            .Property("BevelSides", &TVocabularyHolder::BevelSides, &TVocabularyHolder::SetBevelSides)
            .Default(AllSides)
            .Property("ShadowStyle", &TVocabularyHolder::ShadowStyle, &TVocabularyHolder::SetShadowStyle)
            .Property("ShadowDepth", &TVocabularyHolder::ShadowDepth, &TVocabularyHolder::SetShadowDepth)
            .Range(ShadowDepthMin, ShadowDepthMax)
            .Build();
    return info;
  }
  // Virtual, so a holder handled as a plain TComponent still reports its own class and properties.
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TDialogLanguage Language() const { return language_; }
  void SetLanguage(TDialogLanguage value) { language_ = value; }
  TDirection Direction() const { return direction_; }
  void SetDirection(TDirection value) { direction_ = value; }
  TVerticalAlignment Alignment() const { return alignment_; }
  void SetAlignment(TVerticalAlignment value) { alignment_ = value; }
  TSides BevelSides() const { return sides_; }
  void SetBevelSides(TSides value) { sides_ = value; }
  TShadowStyle ShadowStyle() const { return style_; }
  void SetShadowStyle(TShadowStyle value) { style_ = value; }
  TShadowDepth ShadowDepth() const { return depth_; }
  // Stores whatever it is given; the bounds declared for the property are enforced when a form is
  // read, not here.
  void SetShadowDepth(TShadowDepth value) { depth_ = value; }

private:
  TDialogLanguage language_ = dlEnglish;
  TDirection direction_ = drNone;
  TVerticalAlignment alignment_ = vaTop;
  // Must equal the default declared for BevelSides. A property at its default is left out of the
  // text, so a component read back keeps the value it was constructed with.
  TSides sides_ = AllSides;
  TShadowStyle style_ = ssNone;
  TShadowDepth depth_ = 0;
};

TEST(KelEnumerations, FormFilesSpellThemByName) {
  // The reader finds a class by the name in the text, so the class is registered before anything
  // is read and taken out again at the end of the test.
  RegisterClass(TVocabularyHolder::StaticClass());
  TVocabularyHolder holder(nullptr);
  holder.SetName("Holder");
  holder.SetLanguage(dlUkranian);
  holder.SetDirection(drDownRight);
  holder.SetAlignment(vaBottom);
  // Neither empty nor full, so the set differs from its default and is written, as a bracketed
  // list of names.
  holder.SetBevelSides({sdLeft, sdBottom});
  holder.SetShadowStyle(ssThickShadow);
  holder.SetShadowDepth(1280);
  const std::string text = WriteComponent(holder);
  using ::testing::HasSubstr;
  EXPECT_THAT(text, HasSubstr("Language = dlUkranian"));
  EXPECT_THAT(text, HasSubstr("Direction = drDownRight"));
  EXPECT_THAT(text, HasSubstr("Alignment = vaBottom"));
  EXPECT_THAT(text, HasSubstr("BevelSides = [sdLeft, sdBottom]"));
  EXPECT_THAT(text, HasSubstr("ShadowStyle = ssThickShadow"));

  // Reading makes a new component that read owns; copy only points into it. The cast also checks
  // that the text produced this class and not some other component.
  const std::unique_ptr<TComponent> read = ReadComponent(text);
  const auto* copy = dynamic_cast<const TVocabularyHolder*>(read.get());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Language(), dlUkranian);
  EXPECT_EQ(copy->BevelSides(), (TSides{sdLeft, sdBottom}));
  EXPECT_EQ(copy->ShadowStyle(), ssThickShadow);
  // 1280 is the upper bound itself and is accepted; 1281 below is the first value refused.
  EXPECT_EQ(copy->ShadowDepth(), 1280);

  // The full set of sides is the default and is not written.
  holder.SetBevelSides(AllSides);
  EXPECT_THAT(WriteComponent(holder), ::testing::Not(HasSubstr("BevelSides")));
  EXPECT_THROW(ReadComponent("object H: TVocabularyHolder\n  ShadowDepth = 1281\nend\n"), EReadError);
  // The start of a name is not enough: ssThick is refused although ssThickShadow begins with it.
  EXPECT_THROW(ReadComponent("object H: TVocabularyHolder\n  ShadowStyle = ssThick\nend\n"), EReadError);
  UnRegisterClass(TVocabularyHolder::StaticClass());
}

}  // namespace
