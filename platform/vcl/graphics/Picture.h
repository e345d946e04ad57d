#pragma once
// A picture: holds one graphic of any class (or none), copies what it is given, and passes on
// the graphic's change and progress notifications. Files are read into the class their content
// asks for. In form files its Data is the graphic's class name (a length byte and the name)
// followed by the graphic's own data.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Events.h"
#include "platform/core/Object.h"
#include "platform/vcl/graphics/Graphic.h"

class TBitmap;
class TIcon;

class TPicture : public TPersistent {
public:
  TPicture();
  ~TPicture() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TGraphic* Graphic() const { return graphic_.get(); }
  // Keeps a copy of the graphic; nullptr empties the picture.
  void SetGraphic(const TGraphic* graphic);
  // The graphic as a bitmap (an icon): a graphic of another class is replaced by an empty one.
  TBitmap* Bitmap();
  void SetBitmap(const TBitmap* bitmap);
  TIcon* Icon();
  void SetIcon(const TIcon* icon);

  // The graphic's size; 0 without one.
  int Width() const;
  int Height() const;

  // BMP and PNG files give a bitmap, ICO and CUR files an icon; anything else raises
  // EInvalidGraphic and leaves the picture as it was.
  void LoadFromFile(const std::filesystem::path& path);
  // EInvalidGraphic for a picture without a graphic.
  void SaveToFile(const std::filesystem::path& path) const;

  // From a picture, a graphic or nullptr (which empties the picture).
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(const TNotifyEvent& event) { onChange_ = event; }
  // Fired with the graphic as the sender while it loads.
  const TProgressEvent& OnProgress() const { return onProgress_; }
  void SetOnProgress(const TProgressEvent& event) { onProgress_ = event; }

protected:
  void AssignTo(TPersistent* dest) const override;
  virtual void Changed();

private:
  // Takes the graphic (or none) in place of the current one and notifies.
  void Replace(std::unique_ptr<TGraphic> graphic);
  void GraphicChanged(TObject* sender);
  void GraphicProgress(TObject* sender, TProgressStage stage, std::uint8_t percentDone, bool redrawNow,
                       const TRect& rect, const std::string& message);
  void ReadData(std::span<const std::uint8_t> data);
  std::vector<std::uint8_t> WriteData() const;

  std::unique_ptr<TGraphic> graphic_;
  TNotifyEvent onChange_;
  TProgressEvent onProgress_;
};
