#pragma once
// Helpers of the published-property tests: a class's published names, the names of what a form
// file stores for one component, and the reader's refusals.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/core/TypeInfo.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/tests/ControlsFixture.h"

// The words of a text, blank-separated.
inline std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

inline std::vector<std::string> PublishedNames(const TClassInfo& info) {
  std::vector<std::string> names;
  for (const TPropInfo* p : info.Properties()) names.push_back(p->Name);
  return names;
}

// Every control publishes these first.
inline const std::string kControlProperties =
    "Name Tag Left Top Width Height Cursor Hint HelpType HelpKeyword HelpContext ";

// The properties the root's form file stores for its component of this name, in order; a
// sub-object's properties ("Font.Height") count once under the sub-object's name.
inline std::vector<std::string> StoredNames(TComponent& root, const std::string& name) {
  std::istringstream lines(WriteComponent(root));
  std::vector<std::string> names;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  object " + name + ":", 0) == 0) inside = true;
    else if (inside && line == "  end") break;
    else if (inside && line.rfind("    ", 0) == 0 && line[4] != ' ' && line.find(" = ") != std::string::npos) {
      std::string stored = line.substr(4, line.find(" = ") - 4);
      stored = stored.substr(0, stored.find('.'));
      if (names.empty() || names.back() != stored) names.push_back(stored);
    }
  }
  return names;
}

// The same without where the control is (its bounds and tab order).
inline std::vector<std::string> StoredBeyondPlace(TComponent& root, const std::string& name) {
  std::vector<std::string> names;
  for (const std::string& stored : StoredNames(root, name))
    if (stored != "Left" && stored != "Top" && stored != "Width" && stored != "Height" && stored != "TabOrder")
      names.push_back(stored);
  return names;
}

// A control of each class, made new on root, stores besides where it is just these names.
struct TNewControlStores {
  const TClassInfo& info;
  std::string stored;
};
inline void ExpectNewControlsStore(TWinControl& root, std::initializer_list<TNewControlStores> cases) {
  for (const TNewControlStores& c : cases) {
    std::unique_ptr<TControl> control(dynamic_cast<TControl*>(c.info.Factory()(&root)));
    ASSERT_NE(control, nullptr) << c.info.Name();
    control->SetName("Probe");
    control->SetCaption("");  // the caption a name gives, as the designer's
    control->SetParent(&root);
    EXPECT_EQ(StoredBeyondPlace(root, "Probe"), Words(c.stored)) << c.info.Name();
  }
}

// On a host whose BiDiMode is bdRightToLeft, a control of each class with a mode of its own
// stores it and that it does not follow its parent, even when its own is the left-to-right one;
// one that follows stores neither, and read back takes the host's mode.
template <class Host>
void ExpectBiDiModesStored(std::initializer_list<const TClassInfo*> classes) {
  for (const TClassInfo* info : classes) ExpectBiDiModesStored<Host>(*info);
}

template <class Host>
void ExpectBiDiModesStored(const TClassInfo& info) {
  TTestRoot root(nullptr);
  root.SetName("Root");
  auto& host = *new Host(&root);
  host.SetName("Host");
  host.SetParent(&root);
  host.SetBiDiMode(bdRightToLeft);
  auto& own = *dynamic_cast<TControl*>(info.Factory()(&root));
  own.SetName("Own");
  own.SetParent(&host);
  own.SetBiDiMode(bdRightToLeftReadingOnly);
  auto& plain = *dynamic_cast<TControl*>(info.Factory()(&root));
  plain.SetName("Plain");
  plain.SetParent(&host);
  plain.SetBiDiMode(bdLeftToRight);
  auto& follower = *dynamic_cast<TControl*>(info.Factory()(&root));
  follower.SetName("Follower");
  follower.SetParent(&host);
  ASSERT_EQ(follower.BiDiMode(), bdRightToLeft) << info.Name();

  const std::string text = WriteComponent(root);
  const std::size_t ownAt = text.find("object Own"), plainAt = text.find("object Plain"),
                    followerAt = text.find("object Follower");
  const std::string ownPart = text.substr(ownAt, plainAt - ownAt);
  const std::string plainPart = text.substr(plainAt, followerAt - plainAt);
  const std::string followerPart = text.substr(followerAt);
  EXPECT_NE(ownPart.find("BiDiMode = bdRightToLeftReadingOnly\n"), std::string::npos) << info.Name() << text;
  EXPECT_NE(ownPart.find("ParentBiDiMode = False\n"), std::string::npos) << info.Name() << text;
  EXPECT_NE(plainPart.find("BiDiMode = bdLeftToRight\n"), std::string::npos) << info.Name() << text;
  EXPECT_EQ(followerPart.find("BiDiMode"), std::string::npos) << info.Name() << text;

  std::unique_ptr<TComponent> again = ReadComponent(text);
  auto* ownAgain = dynamic_cast<TControl*>(again->FindComponent("Own"));
  auto* plainAgain = dynamic_cast<TControl*>(again->FindComponent("Plain"));
  auto* followerAgain = dynamic_cast<TControl*>(again->FindComponent("Follower"));
  ASSERT_TRUE(ownAgain && plainAgain && followerAgain) << info.Name();
  EXPECT_EQ(plainAgain->BiDiMode(), bdLeftToRight) << info.Name();
  EXPECT_EQ(ownAgain->BiDiMode(), bdRightToLeftReadingOnly) << info.Name();
  EXPECT_FALSE(ownAgain->ParentBiDiMode()) << info.Name();
  EXPECT_EQ(followerAgain->BiDiMode(), bdRightToLeft) << info.Name();
  EXPECT_TRUE(followerAgain->ParentBiDiMode()) << info.Name();
  EXPECT_EQ(WriteComponent(*again), text) << info.Name();
}

// Reading the text fails with this message.
inline void ExpectReadError(const std::string& text, const std::string& message) {
  try {
    ReadComponent(text);
    ADD_FAILURE() << "read: " << text;
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
}
