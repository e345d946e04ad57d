// ombrix-region --editor: the list the region editor would make of a macro file, its messages,
// and the macro it gives back.
#include "RunTool.h"

namespace {

class EditorListing : public RegionToolTest {};

TEST_F(EditorListing, ListsEveryEntryWithItsTextThenTheMacro) {
  const ToolResult r = Run({"--editor", Write("shape.txt", "r0,0,w,h\nd\n{\nTCB(W/2),H-10,Logo\n")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "0|R0,0,W,H\tRectangle (0,0,W,H)\n"
            "0|D\tOperation Diff\n"
            "1|{\tbegin\n"
            "2|TCB(W/2),H-10,Logo\tExternal Region (Center,Bottom), ((W/2),H-10), Logo\n"
            "1|}\tend\n"
            "0|\t\n"
            "--\n"
            "R0,0,W,H\r\nD\r\n{\r\nTCB(W/2),H-10,Logo\r\n}\n");
}

TEST_F(EditorListing, TheEditorsMessagesGoToStandardErrorInOrder) {
  const ToolResult r = Run({"--editor", Write("faults.txt", "AND\n\nQ1\n}\nR0,0,1,1\n")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "Unknown command in line 0\nUnknown command in line 1\n'}' without '{' in line 2\n");
  EXPECT_EQ(r.out, "0|R0,0,1,1\tRectangle (0,0,1,1)\n0|\t\n--\nR0,0,1,1\n");
}

TEST_F(EditorListing, AnUnreadableFileIsReported) {
  const ToolResult r = Run({"--editor", PathOf("missing.txt")});
  EXPECT_EQ(r.exitCode, 66);
  EXPECT_NE(r.err.find("missing.txt"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

}  // namespace
