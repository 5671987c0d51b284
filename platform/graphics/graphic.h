#pragma once
// TGraphic: the common base of bitmaps, icons and metafiles: a picture
// that loads and saves itself and draws itself into a rectangle of a canvas.
#include <string>

#include "platform/classes/event.h"
#include "platform/classes/persistent.h"
#include "platform/graphics/geometry.h"
#include "platform/rtl/stream.h"

class TCanvas;

class TGraphic : public TPersistent {
  FOLIAN_CLASS(TGraphic, TPersistent)

 public:
  virtual bool Empty() const = 0;
  virtual Integer Width() const = 0;
  virtual Integer Height() const = 0;
  virtual void SetWidth(Integer value) = 0;
  virtual void SetHeight(Integer value) = 0;
  // Raise EInvalidGraphic for data that is not this kind of picture.
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) = 0;
  void LoadFromFile(const std::string& fileName);
  // Written to a temporary file and renamed over the target when complete.
  void SaveToFile(const std::string& fileName);
  // The picture stretched into `rect` (logical units of the canvas).
  virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;

  // The picture's form inside a component stream's picture data; by
  // default the same as LoadFromStream and SaveToStream.
  virtual void ReadData(TStream& stream) { LoadFromStream(stream); }
  virtual void WriteData(TStream& stream) { SaveToStream(stream); }

  bool Modified() const { return modified_; }
  void SetModified(bool value) { modified_ = value; }
  virtual bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool value);

  TNotifyEvent OnChange;

 protected:
  // Marks the picture modified and calls OnChange.
  virtual void Changed();

 private:
  bool modified_ = false;
  bool transparent_ = false;
};
