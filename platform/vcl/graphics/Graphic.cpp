#include "platform/vcl/graphics/Graphic.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/Filer.h"
#include "platform/gdi/ImageFile.h"

const TEnumInfo& EnumInfo(TProgressStage) {
  static const TEnumInfo info("TProgressStage", {"psStarting", "psRunning", "psEnding"});
  return info;
}

const TClassInfo& TGraphic::StaticClass() {
  static const TClassInfo info = TClassBuilder<TGraphic>("TGraphic", TPersistent::StaticClass()).Build();
  return info;
}

void TGraphic::Changed() {
  if (onChange_.Assigned()) onChange_(this);
}

void TGraphic::Progress(TProgressStage stage, std::uint8_t percentDone, bool redrawNow, const TRect& rect,
                        const std::string& message) {
  if (onProgress_.Assigned()) onProgress_(this, stage, percentDone, redrawNow, rect, message);
}

void TGraphic::LoadFromFile(const std::filesystem::path& path) { LoadFromStream(ReadFileBytes(path)); }

void TGraphic::SaveToFile(const std::filesystem::path& path) const {
  std::vector<std::uint8_t> bytes;
  SaveToStream(bytes);
  WriteFileBytes(path, bytes);
}

void TGraphic::LoadFromStream(std::span<const std::uint8_t> stream) {
  Progress(psStarting, 0, false, {}, "");
  ReadStream(stream);
  Progress(psEnding, 100, true, {0, 0, Width(), Height()}, "");
}

void TGraphic::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data", [this](const std::vector<std::uint8_t>& data) { ReadData(data); },
      [this] {
        std::vector<std::uint8_t> data;
        WriteData(data);
        return data;
      },
      !Empty());
}
