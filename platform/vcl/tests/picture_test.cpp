#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/ImageFile.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/IconGraphic.h"
#include "platform/vcl/graphics/Picture.h"
#include "GraphicsFixture.h"

TEST(TPicture, LoadsTheClassTheFileHolds) {
  TempFolder folder;
  SaveBmpFile(Gradient(5, 3), folder / "a.bmp");
  SavePngFile(Gradient(6, 2), folder / "b.png");
  WriteFileBytes(folder / "c.ico", SeeThroughIconFile());
  // The content decides, not the name.
  WriteFileBytes(folder / "png-named.bmp", ReadFileBytes(folder / "b.png"));

  // One file and what it must load as. The sizes differ from file to file, so a graphic left over
  // or loaded from the wrong file would show.
  struct Case {
    const char* file;
    const char* className;
    int width, height;
  };
  const Case cases[] = {{"a.bmp", "TBitmap", 5, 3},
                        {"b.png", "TBitmap", 6, 2},
                        {"c.ico", "TIcon", 4, 4},
                        {"png-named.bmp", "TBitmap", 6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TPicture picture;
    GraphicsLog log;
    log.Watch(picture);
    picture.LoadFromFile(folder / c.file);
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Graphic()->ClassName(), c.className);
    EXPECT_EQ(picture.Width(), c.width);
    EXPECT_EQ(picture.Height(), c.height);
    const std::string name = c.className;
    // The starting event already carries the class name, so the class is chosen before loading
    // begins. The change is reported once, after the load has ended.
    EXPECT_EQ(log.events, (std::vector<std::string>{name + " psStarting 0", name + " psEnding 100", "TPicture changed"}));
  }
}

TEST(TPicture, SaveAndLoadRoundTrip) {
  TempFolder folder;
  TPicture picture;
  // A picture without a graphic has nothing to write, so saving throws instead of making an empty
  // file.
  EXPECT_THROW(picture.SaveToFile(folder / "empty.bmp"), EInvalidGraphic);
  // Asking an empty picture for its bitmap gives it one, which can be filled in place.
  picture.Bitmap()->SetImage(Gradient(4, 4));
  picture.SaveToFile(folder / "saved.png");
  TPicture loaded;
  loaded.LoadFromFile(folder / "saved.png");
  ASSERT_NE(dynamic_cast<TBitmap*>(loaded.Graphic()), nullptr);
  EXPECT_EQ(static_cast<TBitmap*>(loaded.Graphic())->Image(), Gradient(4, 4));
}

TEST(TPicture, UnknownOrBrokenFilesChangeNothing) {
  TempFolder folder;
  WriteFileBytes(folder / "text.bmp", std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'});
  std::vector<std::uint8_t> cut = WriteBmp(Gradient(4, 4));
  // Forty bytes keep the bitmap signature but not the whole image. The file is therefore
  // recognised and starts loading, and fails only afterwards, unlike text.bmp, which is refused
  // before any event.
  cut.resize(40);
  WriteFileBytes(folder / "cut.bmp", cut);
  TPicture picture;
  picture.Bitmap()->SetImage(Gradient(2, 2));
  // Kept to show that the failed loads leave the very same object in place, not an equal copy.
  TGraphic* held = picture.Graphic();
  GraphicsLog log;
  log.Watch(picture);
  EXPECT_THROW(picture.LoadFromFile(folder / "text.bmp"), EInvalidGraphic);
  EXPECT_THROW(picture.LoadFromFile(folder / "cut.bmp"), EInvalidGraphic);
  EXPECT_THROW(picture.LoadFromFile(folder / "missing.bmp"), EReadError);
  EXPECT_EQ(picture.Graphic(), held);
  EXPECT_EQ(picture.Width(), 2);
  EXPECT_EQ(log.events, (std::vector<std::string>{"TBitmap psStarting 0"}))
      << "only the bitmap file started loading, and it ended in an error";
}

TEST(TPicture, HoldsCopiesAndPassesOnChanges) {
  TPicture picture;
  GraphicsLog log;
  log.Watch(picture);
  EXPECT_EQ(picture.Graphic(), nullptr);
  EXPECT_EQ(picture.Width(), 0);

  TBitmap bitmap;
  bitmap.SetImage(Gradient(3, 2));
  picture.SetGraphic(&bitmap);
  ASSERT_NE(picture.Graphic(), nullptr);
  EXPECT_NE(picture.Graphic(), &bitmap);
  EXPECT_EQ(picture.Width(), 3);
  EXPECT_EQ(log.events, (std::vector<std::string>{"TPicture changed"}));

  // Changes of the held graphic, its canvas included, are changes of the picture.
  log.events.clear();
  picture.Bitmap()->Canvas()->SetPixels(0, 0, clRed);
  picture.Bitmap()->SetTransparent(true);
  EXPECT_EQ(log.events, (std::vector<std::string>{"TPicture changed", "TPicture changed"}));

  // Asking for the other class replaces the graphic with an empty one.
  log.events.clear();
  TIcon* icon = picture.Icon();
  EXPECT_EQ(picture.Graphic(), icon);
  EXPECT_TRUE(icon->Empty());
  EXPECT_EQ(log.events, (std::vector<std::string>{"TPicture changed"}));
  // Loading into the icon obtained from the picture is enough to change the picture's size, since
  // the picture holds that same object.
  icon->LoadFromStream(SeeThroughIconFile());
  EXPECT_EQ(picture.Width(), 4);

  TPicture copy;
  copy.Assign(&picture);
  ASSERT_NE(dynamic_cast<TIcon*>(copy.Graphic()), nullptr);
  EXPECT_NE(copy.Graphic(), picture.Graphic());
  EXPECT_EQ(static_cast<TIcon*>(copy.Graphic())->Handle().Color(), icon->Handle().Color());

  // A picture assigns to a graphic of its graphic's class.
  TIcon out;
  out.Assign(&copy);
  EXPECT_EQ(out.Width(), 4);
  TBitmap wrong;
  EXPECT_THROW(wrong.Assign(&copy), EConvertError);

  copy.Assign(&bitmap);
  EXPECT_EQ(copy.Graphic()->ClassName(), "TBitmap");
  // Assigning null empties the picture, while a font, which is no graphic, is refused with an
  // exception.
  copy.Assign(nullptr);
  EXPECT_EQ(copy.Graphic(), nullptr);
  TFont font;
  EXPECT_THROW(copy.Assign(&font), EConvertError);
}
