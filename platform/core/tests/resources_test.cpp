/*
 * Looks up resources carried by the test program and by a shared library, and compares their bytes
 * with the data files in the source tree. DataFile reads such a file and AsString turns loaded
 * bytes into a string, so that the two can be compared directly. Texts are fetched by id with
 * LoadStr. Each lookup takes a module handle that decides whose table is searched, and the later
 * tests ask both modules for the same names and ids.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/Exception.h"
#include "platform/core/Resources.h"
#include "platform/core/tests/module/ResourceTestModule.h"

namespace {

std::string DataFile(const std::string& name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/platform/core/tests/data/" + name,
                   std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string AsString(std::span<const unsigned char> bytes) {
  // The length is passed along because the bytes may contain NULs.
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

TEST(Resources, FoundByNameAndTypeIgnoringCase) {
  struct Case { const char* name; TResourceType type; const char* file; };
  const Case cases[] = {
      {"MAINICON", RT_BITMAP, "main_icon.bmp"},
      {"mainicon", RT_BITMAP, "main_icon.bmp"},
      {"MainIcon", RT_ICON, "main_icon.bmp"},
      {"TTestForm", RT_RCDATA, "TestForm.form"},
  };
  for (const Case& c : cases) {
    const std::string expected = DataFile(c.file);
    // A file that cannot be opened reads as empty, so stopping here tells a missing data file from
    // a wrong resource.
    ASSERT_FALSE(expected.empty()) << c.file;
    EXPECT_EQ(AsString(LoadResource(HInstance(), c.name, c.type)), expected) << c.name;
  }
  // The entry keeps its stored name in capitals, whatever case the caller used.
  EXPECT_STREQ(FindResource(HInstance(), "mainicon", RT_BITMAP)->Name, "MAINICON");
}

TEST(Resources, MissingOnesRaiseOrComeBackEmpty) {
  struct Case { const char* name; TResourceType type; };
  // The rows miss for different reasons: an unknown name, names that exist only under other types,
  // and an empty name.
  for (const Case& c : {Case{"NOSUCHICON", RT_BITMAP}, Case{"TTESTFORM", RT_BITMAP},
                        Case{"MAINICON", RT_CURSOR}, Case{"", RT_RCDATA}}) {
    EXPECT_EQ(FindResource(HInstance(), c.name, c.type), nullptr) << c.name;
    try {
      LoadResource(HInstance(), c.name, c.type);
      ADD_FAILURE() << c.name << " was found";
    } catch (const EResNotFound& e) {
      // The message repeats the name as the caller gave it. For the empty name that leaves two
      // blanks in a row: "Resource  not found".
      EXPECT_EQ(e.Message(), "Resource " + std::string(c.name) + " not found");
    }
  }
  // A null module does not stand for the program: nothing is found in it, although the program has
  // a MAINICON.
  EXPECT_EQ(FindResource(nullptr, "MAINICON", RT_BITMAP), nullptr);
  EXPECT_EQ(LoadStr(nullptr, 30100), "");
}

TEST(Resources, StringTableTexts) {
  struct Case { int id; const char* text; };
  // An unknown id gives empty text and raises nothing, so a caller cannot tell it from an entry
  // that is really empty, as 30105 and 30107 show.
  const Case cases[] = {
      {30100, "OK"},
      {30101, "Cancel"},
      {30102, "It's\r\ntwo lines"},
      {30103, "Привет, мир"},
      {30104, "Привет"},
      {30105, ""},
      {30107, ""},   // no such text
      {0, ""},
      {-1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadStr(HInstance(), c.id), c.text) << c.id;
  // Bytes that a C++ literal must escape, and a NUL with a digit after it.
  EXPECT_EQ(LoadStr(HInstance(), 30106),
            std::string("back\\slash \"quoted\" ?\?= ") + '\0' + "1 ?");
}

TEST(Resources, EachModuleKeepsItsOwnTable) {
  const HINSTANCE library = ResourceTestModuleInstance();
  // HInstance() answers for the module whose code calls it. If both handles were equal, the
  // comparisons below would prove nothing.
  ASSERT_NE(library, HInstance());
  EXPECT_EQ(AsString(LoadResource(library, "MAINICON", RT_BITMAP)), DataFile("library_icon.bmp"));
  EXPECT_EQ(AsString(LoadResource(HInstance(), "MAINICON", RT_BITMAP)), DataFile("main_icon.bmp"));
  EXPECT_EQ(LoadStr(library, 30100), "Library OK");
  EXPECT_EQ(LoadStr(HInstance(), 30100), "OK");
  // What only the program carries, the library does not have.
  EXPECT_EQ(FindResource(library, "TTESTFORM", RT_RCDATA), nullptr);
  EXPECT_EQ(LoadStr(library, 30101), "");
}

TEST(Resources, TheMainInstanceIsTheProgramsModuleNotALibrarys) {
  EXPECT_EQ(MainInstance(), HInstance());
  EXPECT_NE(MainInstance(), ResourceTestModuleInstance());
}
