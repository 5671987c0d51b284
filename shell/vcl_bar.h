#pragma once
// TFolVCLBar: one page of the component palette. Its entries, in order,
// are class buttons, gaps of 10 pixels and separators; an arrow button
// (down when no class is chosen) and two scroll buttons stand beside
// them. The arrow and the class buttons form one group, so exactly one is
// down. A class chosen with Shift held stays chosen after each drop
// (KeepSelection); otherwise the arrow comes back after one drop.
//
// A class button is named "VCL_" + class name and shows the bitmap
// resource of that name; a missing glyph is reported by a message
// ("BITMAP <name> not found in resource") and the button stays plain.
#include <string>
#include <vector>

#include "platform/controls/page_control.h"

class TSpeedButton;

class TFolVCLBar : public TTabSheet {
  FOLIAN_CLASS(TFolVCLBar, TTabSheet)

 public:
  explicit TFolVCLBar(TComponent* owner);
  void AfterConstruction() override;

  // The entries in order: a class button or a separator, null for a gap.
  const std::vector<TControl*>& ButtonList() const { return buttonList_; }
  TSpeedButton* ArrowButton() const { return arrowButton_; }
  TSpeedButton* LeftButton() const { return leftButton_; }
  TSpeedButton* RightButton() const { return rightButton_; }
  Integer FirstVisible() const { return firstVisible_; }
  bool KeepSelection() const { return keepSelection_; }
  Integer FirstButtonLeft() const { return firstButtonLeft_; }

  TSpeedButton* AddClassButton(const std::string& className);
  virtual void AddGap();
  virtual void AddSeparator();
  // Where an entry appended now would start.
  Integer NextButtonLeft() const;
  // The class of the first class button that is down; empty while the
  // arrow is down.
  std::string GetSelectedClassName() const;
  void SelectArrow();
  // The arrow comes back unless the choice was made with Shift.
  void ResetToArrow();
  // Entries from FirstVisible packed edge to edge from FirstButtonLeft;
  // what would reach the right scroll button is hidden and enables it.
  void LayoutButtons();
  void ScrollLeftClick();
  void ScrollRightClick();

  void AlignControls(TControl* control, TRect& rect) override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TSpeedButton* MakeButton(const std::string& resourceName, Integer left, Integer width);

  std::vector<TControl*> buttonList_;
  TSpeedButton* arrowButton_ = nullptr;
  TSpeedButton* leftButton_ = nullptr;
  TSpeedButton* rightButton_ = nullptr;
  Integer firstVisible_ = 0;
  bool keepSelection_ = false;
  Integer firstButtonLeft_ = 53;
};
