#pragma once
// TMetafileCanvas: a canvas whose drawing is recorded into a TMetafile as
// enhanced-metafile records. The metafile is complete when the canvas is
// destroyed. Measuring (TextWidth...) answers for the reference device.
#include <memory>

#include "platform/graphics/canvas.h"

class TMetafile;
namespace folian::graphics {
class EmfRecorder;
}

class TMetafileCanvas : public TCanvas {
  FOLIAN_CLASS(TMetafileCanvas, TCanvas)

 public:
  // Records for `referenceDevice` (its resolution and size), or for the
  // screen when none. The picture frame is the metafile's MMWidth x
  // MMHeight when set, else the bounds of what is drawn.
  explicit TMetafileCanvas(TMetafile* metafile, HDC referenceDevice = nullptr);
  ~TMetafileCanvas() override;

 private:
  TMetafile* metafile_;
  std::unique_ptr<folian::graphics::EmfRecorder> recorder_;
};

// The device a metafile records for when no reference device is given: the
// screen's resolution, with a size whose millimetres come out exact.
TDeviceCaps ScreenReferenceCaps();
