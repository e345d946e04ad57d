#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/gdi/ImageFile.h"
#include "platform/vcl/graphics/IconGraphic.h"
#include "GraphicsFixture.h"
#include "GraphicsHolder.h"

namespace {

class GraphicsFormFile : public testing::Test {
protected:
  // The reader makes the object from the class name in the text, so the class has to be registered
  // before a test reads one.
  void SetUp() override { RegisterClass(TGraphicsHolder::StaticClass()); }

  static std::unique_ptr<TGraphicsHolder> Read(const std::string& text) {
    std::unique_ptr<TComponent> root = ReadComponent(text);
    auto* holder = dynamic_cast<TGraphicsHolder*>(root.get());
    EXPECT_NE(holder, nullptr);
    // Ownership passes to the pointer returned. Without the release both pointers would delete the
    // object.
    root.release();
    return std::unique_ptr<TGraphicsHolder>(holder);
  }

  static std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
      text += kDigits[b >> 4];
      text += kDigits[b & 15];
    }
    return text;
  }

  // The Data of a picture holding a graphic of that class with those bytes.
  static std::string PictureData(const std::string& className, const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> data{static_cast<std::uint8_t>(className.size())};
    data.insert(data.end(), className.begin(), className.end());
    data.insert(data.end(), bytes.begin(), bytes.end());
    return "{" + Hex(data) + "}";
  }

  static std::string Form(const std::string& properties) {
    return "object Holder: TGraphicsHolder\n" + properties + "end\n";
  }
};

}  // namespace

TEST_F(GraphicsFormFile, SubObjectsAndPicturesWrittenAndReadBackIdentically) {
  TGraphicsHolder holder(nullptr);
  holder.SetName("Holder");
  holder.Font()->SetName("Arial");
  holder.Font()->SetHeight(-13);
  holder.Font()->SetStyle({fsBold, fsItalic});
  holder.Font()->SetColor(clRed);
  holder.Font()->SetPitch(fpVariable);
  holder.Brush()->SetColor(clYellow);
  holder.Brush()->SetStyle(bsCross);
  holder.Pen()->SetWidth(2);
  holder.Pen()->SetMode(pmXor);
  holder.Picture()->Bitmap()->SetImage(Gradient(3, 2));
  holder.Glyph()->SetImage(Gradient(2, 2));

  const std::string text = WriteComponent(holder);
  for (const char* line : {"Brush.Color = clYellow", "Brush.Style = bsCross", "Font.Charset = 1",
                           "Font.Color = clRed", "Font.Height = -13", "Font.Name = 'Arial'",
                           "Font.Pitch = fpVariable", "Font.Style = [fsBold, fsItalic]", "Pen.Mode = pmXor",
                           "Pen.Width = 2", "Glyph.Data = {", "Picture.Data = {"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  EXPECT_EQ(text.find("Font.Size"), std::string::npos) << "the size follows from the height";
  EXPECT_EQ(text.find("Pen.Color"), std::string::npos) << "defaults are left out";

  const auto read = Read(text);
  EXPECT_EQ(read->Font()->Name(), "Arial");
  EXPECT_EQ(read->Font()->Height(), -13);
  EXPECT_EQ(read->Font()->Style(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(read->Font()->Color(), clRed);
  EXPECT_EQ(read->Brush()->Style(), bsCross);
  EXPECT_EQ(read->Pen()->Mode(), pmXor);
  // The type is checked first because Bitmap() gives a picture without a graphic a new bitmap, as
  // the set-up above uses it, and so would hide a missing one.
  ASSERT_NE(dynamic_cast<TBitmap*>(read->Picture()->Graphic()), nullptr);
  EXPECT_EQ(read->Picture()->Bitmap()->Image(), Gradient(3, 2));
  EXPECT_EQ(read->Glyph()->Image(), Gradient(2, 2));
  // Writing the copy again also covers the properties not compared one by one, such as the pen's
  // width.
  EXPECT_EQ(WriteComponent(*read), text);
}

TEST_F(GraphicsFormFile, IconsAndEmptyPictures) {
  TGraphicsHolder holder(nullptr);
  holder.SetName("Holder");
  const std::string plain = WriteComponent(holder);
  EXPECT_EQ(plain.find(".Data"), std::string::npos) << "no graphic, no data:\n" << plain;

  holder.Picture()->Icon()->LoadFromStream(SeeThroughIconFile());
  const std::string text = WriteComponent(holder);
  const auto read = Read(text);
  auto* icon = dynamic_cast<TIcon*>(read->Picture()->Graphic());
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), 4);
  // The mask is what makes parts of the icon transparent, so it has to survive along with the
  // size.
  EXPECT_EQ(icon->Handle().Mask(), holder.Picture()->Icon()->Handle().Mask());
  EXPECT_EQ(WriteComponent(*read), text);

  // An empty class name is a picture without a graphic.
  const auto cleared = Read(Form("  Picture.Data = {00}\n"));
  EXPECT_EQ(cleared->Picture()->Graphic(), nullptr);
}

TEST_F(GraphicsFormFile, BitmapDataMayBePng) {
  const std::vector<std::uint8_t> png = WritePng(Gradient(5, 4));
  // The glyph is known to be a bitmap, so its data is the bare image, while the picture's data
  // names its class first.
  const auto read = Read(Form("  Glyph.Data = {" + Hex(png) + "}\n  Picture.Data = " + PictureData("TBitmap", png) + "\n"));
  EXPECT_EQ(read->Glyph()->Image(), Gradient(5, 4));
  EXPECT_EQ(read->Picture()->Bitmap()->Image(), Gradient(5, 4));
  // Written back, the data is a BMP file.
  const std::string text = WriteComponent(*read);
  const std::string bmp = Hex(WriteBmp(Gradient(5, 4)));
  std::string digits;
  // The writer may break the data over several lines, so everything but hex digits is dropped
  // before the search. Letters from property names get in as well, but not between the digits of
  // one data block.
  for (char c : text) if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
  EXPECT_NE(digits.find(bmp), std::string::npos);
}

TEST_F(GraphicsFormFile, MalformedPictureDataIsAReadErrorOfItsLine) {
  std::vector<std::uint8_t> cut = WriteBmp(Gradient(4, 4));
  cut.resize(cut.size() / 2);
  struct Case {
    const char* name;
    std::string property;
    std::string message;  // part of the error
  };
  // In the second case the length byte 09 promises nine characters and only three follow.
  const Case cases[] = {
      {"no class name", "Picture.Data = {}", "class name"},
      {"name cut short", "Picture.Data = {0954424D}", "cut short"},
      {"unknown class", "Picture.Data = " + PictureData("TMetafile", {1, 2, 3}), "TMetafile"},
      {"cut bitmap", "Picture.Data = " + PictureData("TBitmap", cut), "Line 3"},
      {"junk icon", "Picture.Data = " + PictureData("TIcon", {1, 2, 3, 4}), "Icon image is not valid"},
      {"cut glyph", "Glyph.Data = {" + Hex(cut) + "}", "Line 3"},
      {"not binary", "Picture.Data = 'TBitmap'", "Binary data expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A valid property comes first, so the error must name the line of the faulty one and not just
    // the start of the object.
    const std::string text = Form("  Font.Height = -20\n  " + c.property + "\n");
    // Caught by hand rather than with EXPECT_THROW, because the message is examined too.
    try {
      ReadComponent(text);
      ADD_FAILURE() << "read without an error";
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find("Line 3"), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }

    // Read into an existing holder, its pictures stay as they were.
    TGraphicsHolder holder(nullptr);
    holder.Picture()->Bitmap()->SetImage(Gradient(2, 3));
    holder.Glyph()->SetImage(Gradient(3, 3));
    // The new data has to prove readable before it replaces a graphic, or a failed read would
    // leave the holder with an empty or half-read one.
    EXPECT_THROW(ReadComponent(text, holder), EReadError);
    EXPECT_EQ(holder.Picture()->Bitmap()->Image(), Gradient(2, 3));
    EXPECT_EQ(holder.Glyph()->Image(), Gradient(3, 3));
  }
}
