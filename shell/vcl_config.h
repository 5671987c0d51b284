#pragma once
// TfrmVCLConfig: the palette configuration window. The user reorders the
// classes of a page and drags classes onto other pages; Apply writes the
// pages into the class registry (a page left empty disappears) and the
// main window rebuilds its palette. Cancel and clicking elsewhere close
// the window and keep the registry; the lists keep the unapplied changes.
//
// Pages cannot be renamed, added, hidden or moved: those buttons stay
// disabled (the move buttons carry the page texts while the page list has
// the focus).
#include <memory>
#include <vector>

#include "platform/controls/form.h"
#include "platform/rtl/string_list.h"

class TButton;
class TListBox;

class TfrmVCLConfig : public TForm {
  FOLIAN_CLASS(TfrmVCLConfig, TForm)

 public:
  explicit TfrmVCLConfig(TComponent* owner) : TForm(owner) {}
  ~TfrmVCLConfig() override;

  TListBox* Pages() const;
  TListBox* Components() const;
  TButton* MoveUpButton() const;
  TButton* MoveDownButton() const;
  Integer CurrentPage() const { return currentPage_; }

  // Fills the lists from the registry (its OnCreate).
  void FormCreate();
  void ShowPageItems();
  void UpdateMoveButtons();
  void MoveComponent(Integer step);
  // The class at DragItem of the page at DragPage goes to the end of the
  // page `target`; false (nothing moved) for its own page or no page.
  bool DropOnPage(Integer target);
  void Apply();

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  void StorePageItems();
  TStringList* PageList(Integer page) const;
  void WireLists();
  void DrawComponent(Integer index, const TRect& rect);

  // The classes of each page of the Pages list, by its index.
  std::vector<std::unique_ptr<TStringList>> pageLists_;
  Integer currentPage_ = -1;
  bool dragging_ = false;
  bool dropped_ = false;
  Integer dragPage_ = -1;
  Integer dragItem_ = -1;
  TListBox* lastList_ = nullptr;
};

extern TfrmVCLConfig* frmVCLConfig;
