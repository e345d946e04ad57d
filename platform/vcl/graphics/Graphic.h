#pragma once
// A graphic: a picture that can draw itself on a canvas and be kept in files, byte buffers and
// form files. Loading reports its progress (starting, then ending) to OnProgress, and every
// change of the picture notifies OnChange.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Events.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

class TCanvas;

enum TProgressStage { psStarting, psRunning, psEnding };
const TEnumInfo& EnumInfo(TProgressStage);

using TProgressEvent = TEvent<void(TObject* Sender, TProgressStage Stage, std::uint8_t PercentDone,
                                   bool RedrawNow, const TRect& R, const std::string& Msg)>;

class TGraphic : public TPersistent {
public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int width) = 0;
  virtual void SetHeight(int height) = 0;
  virtual bool Empty() const = 0;
  // Transparent graphics are drawn leaving out their transparent pixels.
  virtual bool Transparent() const = 0;
  virtual void SetTransparent(bool value) = 0;
  // Set when the picture's colours changed in a way a palette device would have to realise.
  // Pictures here are true-colour, so nothing sets it but the application.
  bool PaletteModified() const { return paletteModified_; }
  void SetPaletteModified(bool value) { paletteModified_ = value; }

  // Draws the picture scaled to rect on the canvas's device context.
  virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;

  // A malformed picture raises EInvalidGraphic and leaves the graphic as it was; a file that
  // cannot be read or written raises EReadError or EWriteError.
  void LoadFromFile(const std::filesystem::path& path);
  virtual void SaveToFile(const std::filesystem::path& path) const;
  // Reads the picture from the bytes of its file, reporting psStarting before and psEnding after.
  void LoadFromStream(std::span<const std::uint8_t> stream);
  // Appends the picture's file bytes to the stream.
  virtual void SaveToStream(std::vector<std::uint8_t>& stream) const = 0;

  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(const TNotifyEvent& event) { onChange_ = event; }
  const TProgressEvent& OnProgress() const { return onProgress_; }
  void SetOnProgress(const TProgressEvent& event) { onProgress_ = event; }

  // The graphic's bytes as a form file keeps them (its Data property).
  void DefineProperties(TFiler& filer) override;
  virtual void ReadData(std::span<const std::uint8_t> data) { LoadFromStream(data); }
  virtual void WriteData(std::vector<std::uint8_t>& data) const { SaveToStream(data); }

protected:
  // Takes the picture from a file's bytes; changes nothing when they are malformed.
  virtual void ReadStream(std::span<const std::uint8_t> stream) = 0;
  virtual void Changed();
  void Progress(TProgressStage stage, std::uint8_t percentDone, bool redrawNow, const TRect& rect,
                const std::string& message);

private:
  bool paletteModified_ = false;
  TNotifyEvent onChange_;
  TProgressEvent onProgress_;
};
