#pragma once
// TStatusBar: a bar of text panels at the bottom of a window, or one simple
// panel of text (SimplePanel with SimpleText). The panels are drawn in
// order from the left with their widths; the last one reaches the right
// edge.
#include <memory>
#include <string>

#include "platform/classes/collection.h"
#include "platform/controls/custom_control.h"

class TStatusBar;

FOLIAN_ENUM(TStatusPanelBevel, pbNone, pbLowered, pbRaised);

class TStatusPanel : public TCollectionItem {
  FOLIAN_CLASS(TStatusPanel, TCollectionItem)

 public:
  // 50 wide, lowered, text on the left.
  explicit TStatusPanel(TCollection* collection);
  static void DefineClass(TPropertyBuilder<TStatusPanel>& p);
  void Assign(TPersistent* source) override;

  const std::string& Text() const { return text_; }
  void SetText(const std::string& value);
  Integer Width() const { return width_; }
  void SetWidth(Integer value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TStatusPanelBevel Bevel() const { return bevel_; }
  void SetBevel(TStatusPanelBevel value);

 private:
  std::string text_;
  Integer width_ = 50;
  TAlignment alignment_ = taLeftJustify;
  TStatusPanelBevel bevel_ = pbLowered;
};

class TStatusPanels : public TCollection {
  FOLIAN_CLASS(TStatusPanels, TCollection)

 public:
  explicit TStatusPanels(TStatusBar& statusBar);
  TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
  // Raises EListError for a bad index.
  TStatusPanel* Items(int index) const { return static_cast<TStatusPanel*>(TCollection::Items(index)); }

 protected:
  void Update(TCollectionItem* item) override;

 private:
  TStatusBar& statusBar_;
};

class TStatusBar : public TCustomControl {
  FOLIAN_CLASS(TStatusBar, TCustomControl)

 public:
  // At the bottom, 19 high, with a size grip.
  explicit TStatusBar(TComponent* owner);
  ~TStatusBar() override;
  static void DefineClass(TPropertyBuilder<TStatusBar>& p);

  TStatusPanels* Panels() const { return panels_.get(); }
  void SetPanels(TStatusPanels* value) { panels_->Assign(value); }
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool value);
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& value);
  bool SizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool value);
  // Where a panel is drawn; the last panel reaches the right edge.
  TRect PanelRect(Integer index) const;

 protected:
  void Paint() override;

 private:
  void DrawPanel(TRect r, const std::string& text, TAlignment alignment, TStatusPanelBevel bevel);

  std::unique_ptr<TStatusPanels> panels_;
  bool simplePanel_ = false;
  std::string simpleText_;
  bool sizeGrip_ = true;
};
