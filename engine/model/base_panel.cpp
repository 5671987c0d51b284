#include "engine/model/base_panel.h"

#include "engine/model/printable.h"

TQRBasePanel::TQRBasePanel(TComponent* owner) : TCustomPanel(owner), frame_(std::make_unique<TQRFrame>()) {
  frame_->SetParent(this);
}

TQRBasePanel::~TQRBasePanel() = default;

void TQRBasePanel::DefineClass(TPropertyBuilder<TQRBasePanel>& p) { p.Property("Frame", &TQRBasePanel::Frame); }

void TQRBasePanel::SetZoom(Integer value) {
  if (value <= 0) return;
  zoom_ = value;
  // By index: a child's reaction may not change this list, but must not
  // invalidate the walk if it does.
  for (Integer i = 0; i < ControlCount(); ++i) {
    TControl* child = Controls(i);
    if (auto* printable = dynamic_cast<TQRPrintable*>(child))
      printable->SetZoom(value);
    else if (auto* panel = dynamic_cast<TQRBasePanel*>(child))
      panel->SetZoom(value);
  }
}
