#pragma once
// TPanelManager: a strip holding tool panels one above the other. Every
// shown panel has a narrow tab at the strip's left edge; a click on it
// collapses the panel to a slanted tab in a row along the bottom, which
// brings it back when clicked. Dropping a tab on another tab moves the
// panel in the stack; releasing a drag outside the strip tears the panel
// off into a floating tool window (TFloatPanel), and closing that window
// docks it again. The strip's height follows the shown panels. The owner
// may veto showing, hiding and floating through OnPanelAction.
//
// The strip holds any number of child panels.
//
// TMPanel: a tool panel with its own tab colours and the caption of its
// collapsed tab and floating window.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/panels.h"

class TPanelManager;

enum TPanelActionCode : Byte {
  paBeforeShow,
  paHidden,
  paBeforeHide,
  paShown,
  paBeforeFloat,
  paFloated,
  paDocked,
};

using TPanelChange = TEvent<void(TPanel* panel)>;
// For paBeforeShow, paBeforeHide and paBeforeFloat the handler may clear
// canDo to forbid the action; for the others canDo is ignored.
using TPanelAction = TEvent<void(TPanel* panel, Byte action, bool& canDo)>;

class TMPanel : public TPanel {
  FOLIAN_CLASS(TMPanel, TPanel)

 public:
  // Aligned to the top.
  explicit TMPanel(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TMPanel>& p);

  TColor TabColor() const { return tabColor_; }
  void SetTabColor(TColor value);
  TColor TabHighColor() const { return tabHighColor_; }
  void SetTabHighColor(TColor value);
  const std::string& TabCaption() const { return tabCaption_; }
  void SetTabCaption(const std::string& value);
  // Use the manager's tab colours instead of the panel's own.
  bool ParentTabColor() const { return parentTabColor_; }
  void SetParentTabColor(bool value);
  // Lays the panel's speed buttons out in a row on every change.
  bool ArangeButtons() const { return arangeButtons_; }
  void SetArangeButtons(bool value);
  Integer FloatX() const { return floatX_; }
  void SetFloatX(Integer value) { floatX_ = value; }
  Integer FloatY() const { return floatY_; }
  void SetFloatY(Integer value) { floatY_ = value; }
  bool Floatable() const { return floatable_; }
  void SetFloatable(bool value) { floatable_ = value; }
  bool Floating() const { return floating_; }
  void SetFloating(bool value) { floating_ = value; }

  // The extent of the children (at least 10 x 10), plus FloatX and FloatY.
  void GetContentSize(Integer& width, Integer& height) const;
  // Visible speed buttons (all of them in design state) in a row from x 20.
  void ArrangeSpeedButtons();

 private:
  void RepaintManager();

  TColor tabColor_ = 0xFF0000;
  TColor tabHighColor_ = 0xFFC0C0;
  std::string tabCaption_;
  bool parentTabColor_ = true;
  bool arangeButtons_ = false;
  Integer floatX_ = 0;
  Integer floatY_ = 0;
  bool floatable_ = true;
  bool floating_ = false;
};

class TPanelManager : public TPanel {
  FOLIAN_CLASS(TPanelManager, TPanel)

 public:
  // One tab record: a shown panel's tab runs along y, a collapsed one's
  // along x.
  struct TPanelTab {
    Integer SortTop = 0;
    Integer TabStart = 0;
    Integer TabEnd = 0;
    Integer ControlIndex = 0;
    bool Collapsed = false;
  };

  // Aligned to the top, no outer bevel.
  explicit TPanelManager(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TPanelManager>& p);

  Integer TabWidth() const { return tabWidth_; }
  void SetTabWidth(Integer value);
  Integer TabHeight() const { return tabHeight_; }
  void SetTabHeight(Integer value);
  TColor TabColor() const { return tabColor_; }
  // Also sets TabHighColor: each colour byte plus 192, at most 255.
  void SetTabColor(TColor value);
  TColor TabHighColor() const { return tabHighColor_; }
  void SetTabHighColor(TColor value);
  bool TabHighLight() const { return tabHighLight_; }
  void SetTabHighLight(bool value);

  const std::vector<TPanelTab>& TabRecords() const { return tabs_; }
  Integer HotTab() const { return hotTab_; }

  // The records of the child panels in Top order, and the strip's height.
  void BuildTabs();
  // The control index of the tab at the point, -1 for none; with toggle
  // the panel is shown or collapsed (when the action is allowed).
  Integer PanelAtPos(Integer x, Integer y, bool toggle);

  bool DoBeforeShow(TPanel* panel);
  bool DoBeforeHide(TPanel* panel);
  bool DoBeforeFloat(TPanel* panel);
  void DoFloated(TPanel* panel);
  void DoDocked(TPanel* panel);
  // paShown or paHidden by the panel's visibility, then OnPanelChange.
  void DoPanelChange(TPanel* panel);

  void AlignControls(TControl* control, TRect& rect) override;

  TPanelChange OnPanelChange;
  TPanelAction OnPanelAction;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

 private:
  bool Ask(TPanel* panel, Byte action);
  void Tell(TPanel* panel, Byte action);
  void SetHotTab(Integer value);
  // The child panel of a record, or null when it went or is no panel.
  TPanel* TabPanel(const TPanelTab& tab) const;
  // Width of a collapsed tab's caption ("a" added for space), 0 without.
  Integer CaptionWidth(TPanel* panel);
  Integer BevelFrame() const;
  bool AnyShown() const;
  bool AnyCollapsed() const;
  void TearOff(TMPanel* panel, Integer x, Integer y);
  void MoveAbove(Integer dragged, Integer target);

  Integer tabWidth_ = 10;
  Integer tabHeight_ = 10;
  TColor tabColor_ = 0xFF0000;
  TColor tabHighColor_ = 0xFFC0C0;
  bool tabHighLight_ = false;
  std::vector<TPanelTab> tabs_;
  Integer hotTab_ = -1;
  Integer downTab_ = -1;
  Integer downX_ = 0;
  Integer downY_ = 0;
  bool mouseIsDown_ = false;
  bool capturedForHighlight_ = false;
  bool inLayout_ = false;
  bool laidOut_ = false;
  Integer visibleTabRight_ = 0;
  Integer hiddenTabTop_ = 0;
};
