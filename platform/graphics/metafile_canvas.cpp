/*
 * Turns canvas drawing into a stored metafile: the constructor makes a recorder the canvas's
 * device, and the destructor takes the finished bytes from it and hands them to the metafile,
 * which must therefore outlive the canvas.
 */
#include "platform/graphics/metafile_canvas.h"

#include "platform/graphics/emf_recorder.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/rtl/exceptions.h"

TDeviceCaps ScreenReferenceCaps() {
  TDeviceCaps caps = ScreenDeviceCaps();
  // 20 inches: a whole number of millimetres (508), so pixels per
  // millimetre are exact in the header.
  caps.horzRes = caps.vertRes = 20 * caps.logPixelsX;
  return caps;
}

TMetafileCanvas::TMetafileCanvas(TMetafile* metafile, HDC referenceDevice) : metafile_(metafile) {
  if (!metafile_) throw EInvalidOperation("Canvas does not allow drawing");
  TDeviceCaps caps = referenceDevice ? referenceDevice->Caps() : ScreenReferenceCaps();
  TRect frame{0, 0, metafile_->MMWidth(), metafile_->MMHeight()};
  recorder_ = std::make_unique<folian::graphics::EmfRecorder>(caps, frame);
  Font()->SetPixelsPerInch(caps.logPixelsY);
  SetHandle(recorder_.get());
}

TMetafileCanvas::~TMetafileCanvas() {
  // The canvas lets go of the recorder first, since the recorder is finished next and destroyed
  // with this object.
  SetHandle(nullptr);
  metafile_->SetEnhancedData(recorder_->Finish());
}
