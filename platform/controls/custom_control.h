#pragma once
// Controls that paint themselves through a canvas: TCustomControl (with a
// window) and TGraphicControl (drawn on its parent's window).
//
// Paint draws on Canvas. While Paint runs, the canvas draws on what the
// window shows: a control without csOpaque in its ControlStyle has its
// parent's painting beneath it, and Canvas->Pixel reads the colour shown.
// Outside Paint the canvas measures text on a screen-compatible context.
#include <memory>

#include "platform/controls/win_control.h"
#include "platform/graphics/canvas.h"

class TControlCanvas : public TCanvas {
  FOLIAN_CLASS(TControlCanvas, TCanvas)

 public:
  TControlCanvas() = default;
  ~TControlCanvas() override;
  TControl* Control() const { return control_; }
  void SetControl(TControl* control) { control_ = control; }

  // Draws on `dc` until the scope ends (the control's paint).
  class PaintScope {
   public:
    PaintScope(TControlCanvas& canvas, HDC dc);
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

   private:
    TControlCanvas& canvas_;
  };

 protected:
  void CreateHandle() override;

 private:
  TControl* control_ = nullptr;
  std::unique_ptr<TDeviceContext> measureDc_;
  bool painting_ = false;
};

class TCustomControl : public TWinControl {
  FOLIAN_CLASS(TCustomControl, TWinControl)

 public:
  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;
  TCanvas* Canvas() const { return canvas_.get(); }

 protected:
  // Draws the control; the base does nothing.
  virtual void Paint() {}
  void PaintWindow(HDC dc) override;

 private:
  std::unique_ptr<TControlCanvas> canvas_;
};

class TGraphicControl : public TControl {
  FOLIAN_CLASS(TGraphicControl, TControl)

 public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;
  TCanvas* Canvas() const { return canvas_.get(); }
  void Dispatch(TMessage& message) override;

 protected:
  virtual void Paint() {}

 private:
  std::unique_ptr<TControlCanvas> canvas_;
};
