// PNG files through libpng. libpng reports errors through a callback that must not return; it
// leaves by longjmp to the setjmp of the stage that called libpng. Those stages hold nothing
// with a destructor, and the C++ objects (bitmap, row pointers, output) live in their callers,
// so the jump skips no destructor; the callers turn a failed stage into EInvalidGraphic.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/ImageFile.h"

namespace {

constexpr std::size_t kSignatureSize = 8;
// Deflate cannot expand data more than about 1032 times: pixels beyond that cannot be in the file.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

// Shared with libpng's callbacks; plain data only.
struct PngContext {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  // OnRead keeps this at or below size, so size - position cannot wrap around.
  std::size_t position = 0;
  // Set for writing only; the vector belongs to WritePng and outlives the libpng calls.
  std::vector<std::uint8_t>* output = nullptr;
  bool truncated = false;
  // Keeps libpng's text for the exception thrown after the jump; longer messages are cut at 255
  // characters.
  char message[256] = {};
};

// The context is registered as libpng's error pointer at creation, and the read and write
// callbacks fetch it the same way.
PngContext& ContextOf(png_structp png) { return *static_cast<PngContext*>(png_get_error_ptr(png)); }

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  // Copied before the jump, since libpng may have built the message on the stack that the jump
  // abandons.
  std::snprintf(ContextOf(png).message, sizeof ContextOf(png).message, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnRead(png_structp png, png_bytep out, std::size_t count) {
  PngContext& ctx = ContextOf(png);
  // Compared by subtraction because position + count could overflow. With 100 bytes and position
  // 96, a request for 8 fails: only 4 remain.
  if (count > ctx.size - ctx.position) {
    ctx.truncated = true;
    png_error(png, "the data ends inside a chunk");
  }
  std::memcpy(out, ctx.data + ctx.position, count);
  ctx.position += count;
}

void OnWrite(png_structp png, png_bytep bytes, std::size_t count) {
  bool failed = false;
  // A C++ exception must not travel through libpng's C frames, so a failed insertion is caught
  // here and reported as a libpng error.
  try {
    ContextOf(png).output->insert(ContextOf(png).output->end(), bytes, bytes + count);
  } catch (...) {
    failed = true;
  }
  if (failed) png_error(png, "out of memory");  // outside the handler: nothing left to unwind
}

// Nothing to do: OnWrite appends straight to the vector.
void OnFlush(png_structp) {}

struct PngLayout {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  std::uint64_t storedRowBytes = 0;  // before the transforms
  bool alpha = false;
  int channels = 0;
  std::size_t rowBytes = 0;  // after the transforms
};

// Reads the chunks up to the image data, which take no memory for pixels yet.
bool ReadPngHeader(png_structp png, png_infop info, PngLayout* layout) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  layout->width = png_get_image_width(png, info);
  layout->height = png_get_image_height(png, info);
  layout->storedRowBytes = png_get_rowbytes(png, info);
  return true;
}

// Asks libpng for 8-bit B,G,R(,A) rows; libpng takes its row buffers here.
bool SetPngTransforms(png_structp png, png_infop info, PngLayout* layout) {
  if (setjmp(png_jmpbuf(png))) return false;
  int colorType = png_get_color_type(png, info);
  bool hasTransparentColor = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  layout->alpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || hasTransparentColor;
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
    png_set_expand_gray_1_2_4_to_8(png);
  if (hasTransparentColor) png_set_tRNS_to_alpha(png);
  if (png_get_bit_depth(png, info) == 16) png_set_scale_16(png);
  if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  layout->channels = png_get_channels(png, info);
  layout->rowBytes = png_get_rowbytes(png, info);
  return true;
}

bool ReadPngRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  // Reads on to the end chunk, so a file cut off after its pixels fails as well.
  png_read_end(png, nullptr);
  return true;
}

bool WritePngRows(png_structp png, png_infop info, const PngLayout* layout, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, layout->width, layout->height, 8,
               layout->alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // The bitmap's rows are B,G,R(,A); libpng swaps them into the file's R,G,B order while writing.
  png_set_bgr(png);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

[[noreturn]] void ThrowPngError(const PngContext& ctx) {
  if (ctx.truncated) throw EInvalidGraphic("PNG image is truncated");
  throw EInvalidGraphic(std::string("PNG image is not valid: ") + ctx.message);
}

struct PngReader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  // libpng accepts null pointers here, so this also cleans up when only png, or neither structure,
  // was created.
  ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

}  // namespace

Bitmap ReadPng(std::span<const std::uint8_t> data) {
  if (data.size() < kSignatureSize || png_sig_cmp(data.data(), 0, kSignatureSize) != 0)
    throw EInvalidGraphic("PNG image is not valid: wrong signature");
  PngContext ctx;
  ctx.data = data.data();
  ctx.size = data.size();
  PngReader reader;
  reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &ctx, OnError, OnWarning);
  if (reader.png) reader.info = png_create_info_struct(reader.png);
  if (!reader.info) throw EInvalidGraphic("PNG image cannot be read: out of memory");
  png_set_read_fn(reader.png, &ctx, OnRead);

  PngLayout layout;
  if (!ReadPngHeader(reader.png, reader.info, &layout)) ThrowPngError(ctx);
  CheckImagePixelLimit("PNG image", layout.width, layout.height);
  if (layout.storedRowBytes * layout.height > data.size() * kMaxDeflateRatio)
    throw EInvalidGraphic("PNG image is truncated: " + std::to_string(layout.width) + "x" +
                          std::to_string(layout.height) + " pixels cannot come from " +
                          std::to_string(data.size()) + " bytes");
  if (!SetPngTransforms(reader.png, reader.info, &layout)) ThrowPngError(ctx);
  Bitmap bitmap(static_cast<int>(layout.width), static_cast<int>(layout.height),
                layout.alpha ? pf32bit : pf24bit);
  if (layout.channels != bitmap.BytesPerPixel() ||
      layout.rowBytes != static_cast<std::size_t>(bitmap.Width()) * bitmap.BytesPerPixel())
    throw EInvalidGraphic("PNG image is not valid: unexpected pixel layout");
  std::vector<png_bytep> rows(layout.height);
  for (int y = 0; y < bitmap.Height(); ++y) rows[y] = bitmap.ScanLine(y);
  if (!ReadPngRows(reader.png, rows.data())) ThrowPngError(ctx);
  return bitmap;
}

std::vector<std::uint8_t> WritePng(const Bitmap& bitmap) {
  if (bitmap.Empty()) throw EInvalidGraphic("An empty bitmap cannot be written as a PNG file");
  std::vector<std::uint8_t> output;
  PngContext ctx;
  ctx.output = &output;
  PngWriter writer;
  writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &ctx, OnError, OnWarning);
  if (writer.png) writer.info = png_create_info_struct(writer.png);
  if (!writer.info) throw EInvalidGraphic("PNG image cannot be written: out of memory");
  png_set_write_fn(writer.png, &ctx, OnWrite, OnFlush);

  // WritePngRows uses only the size and the alpha flag; the other fields keep their zeros.
  PngLayout layout;
  layout.width = static_cast<png_uint_32>(bitmap.Width());
  layout.height = static_cast<png_uint_32>(bitmap.Height());
  layout.alpha = bitmap.PixelFormat() == pf32bit;
  // libpng takes non-const rows for writing but only reads them.
  std::vector<png_bytep> rows(layout.height);
  for (int y = 0; y < bitmap.Height(); ++y) rows[y] = const_cast<png_bytep>(bitmap.ScanLine(y));
  if (!WritePngRows(writer.png, writer.info, &layout, rows.data()))
    throw EInvalidGraphic(std::string("PNG image cannot be written: ") + ctx.message);
  return output;
}
