#pragma once
// TQRBasePanel: the common base of the report and its bands, a panel that
// needs no window: building, streaming and running work without a display.
#include <memory>

#include "engine/model/frame.h"
#include "platform/controls/panels.h"

class TQRBasePanel : public TCustomPanel {
  FOLIAN_CLASS(TQRBasePanel, TCustomPanel)

 public:
  explicit TQRBasePanel(TComponent* owner);
  ~TQRBasePanel() override;
  // Frame.
  static void DefineClass(TPropertyBuilder<TQRBasePanel>& p);

  TQRFrame* Frame() const { return frame_.get(); }
  Integer Zoom() const { return zoom_; }
  // Takes a zoom above 0 and gives it to every child printable and panel.
  virtual void SetZoom(Integer value);
  // The font size the design ruler's Characters marks are spaced by.
  Integer CharacterFontSize() const { return characterFontSize_; }
  void SetCharacterFontSize(Integer value) { characterFontSize_ = value; }

 private:
  std::unique_ptr<TQRFrame> frame_;
  Integer zoom_ = 100;
  Integer characterFontSize_ = 12;
};
