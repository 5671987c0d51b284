/*
 * Draws a row of text cells, or a single text, across a bar. Each panel setter ignores an
 * unchanged value, otherwise stores it and calls Changed; the collection's Update invalidates the
 * whole bar. Paint fills the background, takes each cell's place from PanelRect and hands it to
 * DrawPanel, then puts the size grip on top. Positions are not stored: they are summed from the
 * panel widths each time they are asked for.
 */
#include "platform/controls/status_bar.h"

#include "platform/controls/control_drawing.h"

// ---------------------------------------------------------------------------
// TStatusPanel

TStatusPanel::TStatusPanel(TCollection* collection) : TCollectionItem(collection) {}

void TStatusPanel::DefineClass(TPropertyBuilder<TStatusPanel>& p) {
  p.Property("Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment).Default(taLeftJustify);
  p.Property("Bevel", &TStatusPanel::Bevel, &TStatusPanel::SetBevel).Default(pbLowered);
  p.Property("Text", &TStatusPanel::Text, &TStatusPanel::SetText);
  p.Property("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth).Default(50);
}

// Copies the fields directly instead of through the setters, so one Changed call covers all four.
// A null source or one of another type goes to the base class.
void TStatusPanel::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TStatusPanel*>(source);
  if (other == nullptr) {
    TCollectionItem::Assign(source);
    return;
  }
  text_ = other->text_;
  width_ = other->width_;
  alignment_ = other->alignment_;
  bevel_ = other->bevel_;
  Changed(false);
}

void TStatusPanel::SetText(const std::string& value) {
  if (value == text_) return;
  text_ = value;
  Changed(false);
}

void TStatusPanel::SetWidth(Integer value) {
  // Passes true where the other setters pass false, because a new width also moves the panels to
  // the right of this one.
  if (value == width_) return;
  width_ = value;
  Changed(true);
}

void TStatusPanel::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  Changed(false);
}

void TStatusPanel::SetBevel(TStatusPanelBevel value) {
  if (value == bevel_) return;
  bevel_ = value;
  Changed(false);
}

// ---------------------------------------------------------------------------
// TStatusPanels

TStatusPanels::TStatusPanels(TStatusBar& statusBar)
    : TCollection(&statusBar, TStatusPanel::StaticClass(), FactoryOf<TStatusPanel>()), statusBar_(statusBar) {}

// The item is ignored: one panel's change repaints the whole bar.
void TStatusPanels::Update(TCollectionItem*) { statusBar_.Invalidate(); }

// ---------------------------------------------------------------------------
// TStatusBar

TStatusBar::TStatusBar(TComponent* owner) : TCustomControl(owner), panels_(std::make_unique<TStatusPanels>(*this)) {
  SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 19);
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::DefineClass(TPropertyBuilder<TStatusBar>& p) {
  p.Property("Panels", &TStatusBar::Panels);
  p.Property("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel).Default(false);
  p.Property("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
  p.Property("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip).Default(true);
}

void TStatusBar::SetSimplePanel(bool value) {
  if (value == simplePanel_) return;
  simplePanel_ = value;
  Invalidate();
}

void TStatusBar::SetSimpleText(const std::string& value) {
  if (value == simpleText_) return;
  simpleText_ = value;
  // Paint reads this text only in simple mode, so otherwise a change needs no repaint;
  // SetSimplePanel invalidates when the mode is switched on.
  if (simplePanel_) Invalidate();
}

void TStatusBar::SetSizeGrip(bool value) {
  if (value == sizeGrip_) return;
  sizeGrip_ = value;
  Invalidate();
}

// With widths 50, 80 and 60 in a bar 185 wide, index 1 gives left 50 and right 128, which leaves a
// gap of 2 before the next panel at 130. Index 2 is the last, so its own width is not used and it
// ends at 183. An index past the last panel raises the EListError of Items.
TRect TStatusBar::PanelRect(Integer index) const {
  Integer left = 0;
  for (Integer i = 0; i < index; ++i) left += panels_->Items(i)->Width();
  const bool last = index == panels_->Count() - 1;
  const Integer right = last ? Width() : left + panels_->Items(index)->Width();
  return {left, 2, right - 2, Height()};
}

void TStatusBar::DrawPanel(TRect r, const std::string& text, TAlignment alignment, TStatusPanelBevel bevel) {
  TCanvas& canvas = *Canvas();
  // Without a bevel the rectangle still shrinks by the frame's width of 1, so text does not shift
  // when the bevel changes.
  if (bevel == pbLowered)
    Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
  else if (bevel == pbRaised)
    Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
  else
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  r = {r.Left + 2, r.Top, r.Right - 2, r.Bottom};
  const Cardinal align = DrawTextAlignment(alignment);
  // The clear brush keeps the text from painting a background of its own; the solid style is put
  // back for later fills.
  canvas.Brush()->SetStyle(bsClear);
  DrawText(canvas, text, r, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  canvas.Brush()->SetStyle(bsSolid);
}

void TStatusBar::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.SetFont(Font());
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(ClientRect());
  if (simplePanel_ || panels_->Count() == 0) {
    DrawPanel({0, 2, Width(), Height()}, simplePanel_ ? simpleText_ : std::string(), taLeftJustify,
              simplePanel_ ? pbLowered : pbNone);
  } else {
    for (Integer i = 0; i < panels_->Count(); ++i) {
      const TStatusPanel* panel = panels_->Items(i);
      DrawPanel(PanelRect(i), panel->Text(), panel->Alignment(), panel->Bevel());
    }
  }
  // The grip comes last so that it lies over the last panel.
  if (!sizeGrip_) return;
  // Three diagonal ridges in the bottom-right corner.
  const Integer right = Width() - 1, bottom = Height() - 1;
  for (Integer i = 0; i < 3; ++i) {
    // d is 3, 7 and 11, so the ridges lie 4 pixels apart. In a bar of 185 by 19 the first
    // highlight runs from (181, 18) to (185, 14), with two shadow lines just below and to the
    // right of it.
    const Integer d = 4 * i + 3;
    canvas.Pen()->SetColor(clBtnHighlight);
    canvas.MoveTo(right - d, bottom);
    canvas.LineTo(right + 1, bottom - d - 1);
    canvas.Pen()->SetColor(clBtnShadow);
    canvas.MoveTo(right - d + 1, bottom);
    canvas.LineTo(right + 1, bottom - d);
    canvas.MoveTo(right - d + 2, bottom);
    canvas.LineTo(right + 1, bottom - d + 1);
  }
}
