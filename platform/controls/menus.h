#pragma once
// Menus: TMenuItem (a command, a separator "-" or a submenu), TMenu with its
// root item Items, TMainMenu (a form's menu bar) and TPopupMenu.
//
// Items are components (usually owned by the form) that sit in a tree of
// parent items; an item frees its sub-items when it goes. Delete and Remove
// only take an item out of the tree, as in the class library.
//
// Shortcuts: a main menu answers its items' shortcuts for every window of
// the application (it registers with Application); TMenu::IsShortCut runs
// the item's parents' OnClick and then the item's when all are enabled.
#include <memory>
#include <string>
#include <vector>

#include "platform/classes/component.h"
#include "platform/controls/shortcuts.h"
#include "platform/graphics/geometry.h"

class TMenu;

class TMenuItem : public TComponent {
  FOLIAN_CLASS(TMenuItem, TComponent)

 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;
  static void DefineClass(TPropertyBuilder<TMenuItem>& p);
  void BeforeDestruction() override;

  // "&" marks the accelerator; "-" makes a separator.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);
  bool IsLine() const { return caption_ == "-"; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& value) { hint_ = value; }
  bool Checked() const { return checked_; }
  // Checking a radio item unchecks the radio items of its group beside it.
  void SetChecked(bool value);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool value);
  Integer GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(Integer value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut value);

  Integer Count() const { return static_cast<Integer>(items_.size()); }
  // Raises EMenuError "Menu index out of range" for a bad index.
  TMenuItem* Items(Integer index) const;
  TMenuItem* Parent() const { return parent_; }
  Integer IndexOf(const TMenuItem* item) const;
  Integer MenuIndex() const;
  void SetMenuIndex(Integer value);
  // Raises EMenuError "Menu inserted twice" for an item that has a parent.
  void Add(TMenuItem* item);
  void Insert(Integer index, TMenuItem* item);
  // Takes the item out (it is not freed).
  void Delete(Integer index);
  void Remove(TMenuItem* item);
  // Frees every sub-item.
  void Clear();
  // The sub-item whose caption without "&" matches (any case), or null.
  TMenuItem* Find(const std::string& caption) const;
  // The menu the item's tree belongs to, or null.
  TMenu* GetParentMenu() const;

  // Runs OnClick when enabled.
  virtual void Click();

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;

  TNotifyEvent OnClick;

 private:
  friend class TMenu;
  void Changed();
  [[noreturn]] static void IndexError();

  std::string caption_;
  std::string hint_;
  bool checked_ = false;
  bool radioItem_ = false;
  Integer groupIndex_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  TShortCut shortCut_ = scNone;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  // set on a menu's root item
  std::vector<TMenuItem*> items_;
};

using TMenuChangeEvent = TEvent<void(TObject* sender, TMenuItem* source, bool rebuild)>;

class TMenu : public TComponent {
  FOLIAN_CLASS(TMenu, TComponent)

 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;

  // The root item; its sub-items are the menu's items.
  TMenuItem* Items() const { return items_.get(); }
  // The enabled item with this shortcut: its parents' OnClick, then its own.
  // True when an item was run.
  bool IsShortCut(Word key, TShiftState shift);
  // The first item with this shortcut, anywhere in the tree, or null.
  TMenuItem* FindShortCut(TShortCut shortCut) const;

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;

  // Something in the tree changed (`source`, or the whole menu).
  TMenuChangeEvent OnChange;

 protected:
  // OnChange; a main menu also brings its forms' menu bars up to date.
  virtual void MenuChanged(TMenuItem* source, bool rebuild);

 private:
  friend class TMenuItem;
  std::unique_ptr<TMenuItem, TFreeDeleter> items_;
};

class TMainMenu : public TMenu {
  FOLIAN_CLASS(TMainMenu, TMenu)

 public:
  // Registers the menu's shortcuts with the application.
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;
  void BeforeDestruction() override;

 protected:
  // The bars of the forms that show this menu are made anew when the tree
  // changed or a top item did (the bar shows the top items).
  void MenuChanged(TMenuItem* source, bool rebuild) override;
};

FOLIAN_ENUM(TPopupAlignment, paLeft, paRight, paCenter);

class TPopupMenu : public TMenu {
  FOLIAN_CLASS(TPopupMenu, TMenu)

 public:
  // Also installs the handler that pops a control's PopupMenu up on a
  // right click.
  explicit TPopupMenu(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TPopupMenu>& p);

  // Runs OnPopup, then shows the menu at the screen point until the user
  // chooses an item (whose Click runs) or closes it.
  virtual void Popup(Integer x, Integer y);
  // The control the menu last popped up for on a right click.
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* value);
  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool value) { autoPopup_ = value; }
  TPopupAlignment Alignment() const { return alignment_; }
  void SetAlignment(TPopupAlignment value) { alignment_ = value; }

  void Notification(TComponent* component, TOperation operation) override;

  TNotifyEvent OnPopup;

 private:
  TComponent* popupComponent_ = nullptr;
  bool autoPopup_ = true;
  TPopupAlignment alignment_ = paLeft;
};

FOLIAN_EXCEPTION(EMenuError, Exception);
