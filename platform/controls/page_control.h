#pragma once
// TPageControl and TTabSheet: pages behind a row of tabs, one page shown.
//
// The page control draws its tabs itself; its pages fill the area below
// them. Only the user's click on a tab asks OnChanging (which may refuse)
// and then, with the new page shown, runs OnChange; setting ActivePage or
// ActivePageIndex in code runs neither. Hiding the tab of the active page
// shows the page whose tab then stands at its place.
#include <vector>

#include "platform/controls/custom_control.h"

class TPageControl;

using TTabChangingEvent = TEvent<void(TObject* sender, bool& allowChange)>;

class TTabSheet : public TWinControl {
  FOLIAN_CLASS(TTabSheet, TWinControl)

 public:
  // Hidden until it is the active page; fills its page control.
  explicit TTabSheet(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TTabSheet>& p);
  void BeforeDestruction() override;

  TPageControl* PageControl() const { return pageControl_; }
  void SetPageControl(TPageControl* value);
  // The place among all pages.
  Integer PageIndex() const;
  void SetPageIndex(Integer value);
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool value);
  // The place among the shown tabs; -1 when the tab is hidden.
  Integer TabIndex() const;

  // A tab sheet put on a page control (also by a stream) joins its pages.
  void SetParent(TWinControl* parent) override;

 protected:
  void TextChanged() override;

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
};

class TPageControl : public TCustomControl {
  FOLIAN_CLASS(TPageControl, TCustomControl)

 public:
  // 289 x 193, a tab stop.
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;
  static void DefineClass(TPropertyBuilder<TPageControl>& p);

  Integer PageCount() const { return static_cast<Integer>(pages_.size()); }
  // Raises EListError for a bad index.
  TTabSheet* Pages(Integer index) const;
  TTabSheet* ActivePage() const { return activePage_; }
  // A page of another control is refused (EInvalidOperation).
  void SetActivePage(TTabSheet* page);
  Integer ActivePageIndex() const;
  void SetActivePageIndex(Integer value);
  // The tab of the active page among the shown tabs; -1 for none.
  Integer TabIndex() const { return activePage_ != nullptr ? activePage_->TabIndex() : -1; }
  // The next page after `current` in either direction, wrapping round;
  // only pages with a shown tab when `checkTabVisible`.
  TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
  void SelectNextPage(bool goForward);
  // The height of the row of tabs.
  Integer TabHeight() const;
  // Where a shown tab is drawn; empty for a hidden one.
  TRect TabRect(Integer tabIndex) const;
  // The shown tab at a client point; -1 for none.
  Integer IndexOfTabAt(Integer x, Integer y) const;

  // Pages fill the area below the tabs.
  void AdjustClientRect(TRect& rect) const override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 protected:
  virtual bool CanChange();
  virtual void Change();
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void Paint() override;
  void FontChanged() override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void MovePage(TTabSheet* page, Integer index);
  void TabVisibilityChanged(TTabSheet* page);
  void ShowPage(TTabSheet* page);
  std::vector<TTabSheet*> VisibleTabs() const;

  std::vector<TTabSheet*> pages_;
  TTabSheet* activePage_ = nullptr;
};
