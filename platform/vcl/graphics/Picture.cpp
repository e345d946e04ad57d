#include "platform/vcl/graphics/Picture.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Filer.h"
#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/ImageFile.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/IconGraphic.h"

namespace {

// The graphic classes a picture can hold, by the name form files give them.
std::unique_ptr<TGraphic> NewGraphic(std::string_view className) {
  if (className == TBitmap::StaticClass().Name()) return std::make_unique<TBitmap>();
  if (className == TIcon::StaticClass().Name()) return std::make_unique<TIcon>();
  throw EInvalidGraphic("Unknown picture class " + std::string(className));
}

std::unique_ptr<TGraphic> NewGraphicFor(std::span<const std::uint8_t> bytes) {
  switch (DetectImageFormat(bytes)) {
    case TImageFileFormat::Bmp:
    case TImageFileFormat::Png: return std::make_unique<TBitmap>();
    case TImageFileFormat::Icon:
    case TImageFileFormat::Cursor: return std::make_unique<TIcon>();
    case TImageFileFormat::Unknown: break;
  }
  throw EInvalidGraphic("Unknown picture file format");
}

}  // namespace

const TClassInfo& TPicture::StaticClass() {
  static const TClassInfo info = TClassBuilder<TPicture>("TPicture", TPersistent::StaticClass()).Build();
  return info;
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Changed() {
  if (onChange_.Assigned()) onChange_(this);
}

void TPicture::GraphicChanged(TObject*) { Changed(); }

void TPicture::GraphicProgress(TObject* sender, TProgressStage stage, std::uint8_t percentDone,
                               bool redrawNow, const TRect& rect, const std::string& message) {
  if (onProgress_.Assigned()) onProgress_(sender, stage, percentDone, redrawNow, rect, message);
}

void TPicture::Replace(std::unique_ptr<TGraphic> graphic) {
  if (graphic) {
    graphic->SetOnChange(TNotifyEvent(this, &TPicture::GraphicChanged));
    graphic->SetOnProgress(TProgressEvent(this, &TPicture::GraphicProgress));
  }
  graphic_ = std::move(graphic);
  Changed();
}

void TPicture::SetGraphic(const TGraphic* graphic) {
  if (graphic == graphic_.get() && graphic) return;
  std::unique_ptr<TGraphic> copy;
  if (graphic) {
    copy = NewGraphic(graphic->ClassName());
    copy->Assign(graphic);
  }
  Replace(std::move(copy));
}

TBitmap* TPicture::Bitmap() {
  if (!dynamic_cast<TBitmap*>(graphic_.get())) Replace(std::make_unique<TBitmap>());
  return static_cast<TBitmap*>(graphic_.get());
}

void TPicture::SetBitmap(const TBitmap* bitmap) { SetGraphic(bitmap); }

TIcon* TPicture::Icon() {
  if (!dynamic_cast<TIcon*>(graphic_.get())) Replace(std::make_unique<TIcon>());
  return static_cast<TIcon*>(graphic_.get());
}

void TPicture::SetIcon(const TIcon* icon) { SetGraphic(icon); }

int TPicture::Width() const { return graphic_ ? graphic_->Width() : 0; }
int TPicture::Height() const { return graphic_ ? graphic_->Height() : 0; }

void TPicture::LoadFromFile(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  std::unique_ptr<TGraphic> graphic = NewGraphicFor(bytes);
  graphic->SetOnProgress(TProgressEvent(this, &TPicture::GraphicProgress));
  graphic->LoadFromStream(bytes);
  Replace(std::move(graphic));
}

void TPicture::SaveToFile(const std::filesystem::path& path) const {
  if (!graphic_) throw EInvalidGraphic("The picture holds no graphic to save");
  graphic_->SaveToFile(path);
}

void TPicture::Assign(const TPersistent* source) {
  if (!source) return SetGraphic(nullptr);
  if (auto* picture = dynamic_cast<const TPicture*>(source)) return SetGraphic(picture->Graphic());
  if (auto* graphic = dynamic_cast<const TGraphic*>(source)) return SetGraphic(graphic);
  TPersistent::Assign(source);
}

void TPicture::AssignTo(TPersistent* dest) const {
  if (graphic_ && dynamic_cast<TGraphic*>(dest)) return dest->Assign(graphic_.get());
  TPersistent::AssignTo(dest);
}

void TPicture::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data", [this](const std::vector<std::uint8_t>& data) { ReadData(data); },
      [this] { return WriteData(); }, graphic_ != nullptr);
}

void TPicture::ReadData(std::span<const std::uint8_t> data) {
  if (data.empty()) throw EInvalidGraphic("Picture data without a class name");
  const std::size_t length = data[0];
  if (data.size() < 1 + length) throw EInvalidGraphic("Picture data cut short in its class name");
  const std::string className(data.begin() + 1, data.begin() + 1 + static_cast<std::ptrdiff_t>(length));
  std::unique_ptr<TGraphic> graphic;
  if (!className.empty()) {
    graphic = NewGraphic(className);
    graphic->ReadData(data.subspan(1 + length));
  }
  Replace(std::move(graphic));
}

// Without a graphic the class name is empty.
std::vector<std::uint8_t> TPicture::WriteData() const {
  if (!graphic_) return {0};
  const std::string& className = graphic_->ClassName();
  std::vector<std::uint8_t> data(1 + className.size());
  data[0] = static_cast<std::uint8_t>(className.size());
  std::copy(className.begin(), className.end(), data.begin() + 1);
  graphic_->WriteData(data);
  return data;
}
