#include "shell/speed_bar_editor.h"

#include "designer/texts/control_texts.h"
#include "designer/texts/language.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/layout_setups.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/input_state.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panels.h"
#include "platform/controls/window_functions.h"
#include "shell/help.h"
#include "shell/main_window.h"

TfrmSpeedBarEditor* frmSpeedBarEditor = nullptr;

namespace {

constexpr THelpContext kHelpContext = 1030;
constexpr Integer kPictureOffset = 12;

void CommandList(TListBox& list) {
  list.SetStyle(lbOwnerDrawFixed);
  list.SetItemHeight(20);
}

void WrappedNote(TLabel& label) {
  label.SetAutoSize(false);
  label.SetWordWrap(true);
}

constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TLabel>, "lbCategorie", "", 24, 14, 80, 13, nullptr, ""},
    {LayoutClass<TListBox>, "Categories", "", 24, 32, 105, 145, nullptr, ""},
    {LayoutClass<TLabel>, "lbCommands", "", 144, 14, 80, 13, nullptr, ""},
    {LayoutClass<TListBox, CommandList>, "Commands", "", 144, 32, 185, 145, nullptr, ""},
    {LayoutClass<TLabel, WrappedNote>, "msgSpeedInfo", "", 24, 184, 305, 49, nullptr, ""},
    {LayoutClass<TButton, DisabledButton>, "btnReset", "", 24, 240, 75, 25, nullptr, ""},
    {LayoutClass<TButton>, "btnClose", "", 174, 240, 75, 25, nullptr, ""},
    {LayoutClass<TButton>, "btnHelp", "", 254, 240, 75, 25, nullptr, ""},
};

TfrmFolian* MainWindow() { return ObjectAs<TfrmFolian>(FolMainForm); }

TPoint PictureAt(TPoint screenPoint) { return {screenPoint.X - kPictureOffset, screenPoint.Y - kPictureOffset}; }

}  // namespace

TfrmSpeedBarEditor::~TfrmSpeedBarEditor() {
  if (frmSpeedBarEditor == this) frmSpeedBarEditor = nullptr;
}

void TfrmSpeedBarEditor::InitComponents() {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetHelpContext(kHelpContext);
  SetClientWidth(353);
  SetClientHeight(273);
  BuildLayout(*this, kLayout);
  auto* language = Create<TLanguage>(this);
  language->SetName("Language1");
  language->OnInit = [this](TObject*) { Language1Init(); };
  OnShow = [this](TObject*) { FormShow(); };
  Categories()->OnClick = [this](TObject*) { ShowCategory(); };
  Categories()->OnKeyDown = [this](TObject*, Word&, TShiftState) { ShowCategory(); };
  Commands()->OnDrawItem = [this](TWinControl*, Integer index, TRect rect, TOwnerDrawState) {
    DrawCommand(index, rect);
  };
  Commands()->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    SetCaptureControl(this);
    BeginCommandDrag(Commands()->ClientToScreen({x, y}));
  };
  OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) { MoveCommandDrag(ClientToScreen({x, y})); };
  OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    DropCommand(ClientToScreen({x, y}));
  };
  Commands()->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
    DropCommand(Commands()->ClientToScreen({x, y}));
  };
  Commands()->OnDblClick = [this](TObject*) { RemoveChosenCommand(); };
  LayoutControl<TButton>(*this, "btnClose")->OnClick = [this](TObject*) { Close(); };
  LayoutControl<TButton>(*this, "btnHelp")->OnClick = [](TObject*) { ShowHelpContext(kHelpContext); };
}

void TfrmSpeedBarEditor::Language1Init() {
  SetCaption(GetResText(32261));
  SetControlCaption(LayoutControl<TLabel>(*this, "msgSpeedInfo"), 32258);
  SetControlCaption(LayoutControl<TButton>(*this, "btnReset"), 32244);
  SetControlCaption(LayoutControl<TButton>(*this, "btnClose"), 32243);
  SetControlCaption(LayoutControl<TButton>(*this, "btnHelp"), 32241);
  SetControlCaption(LayoutControl<TLabel>(*this, "lbCategorie"), 32259);
  SetControlCaption(LayoutControl<TLabel>(*this, "lbCommands"), 32260);
}

TListBox* TfrmSpeedBarEditor::Categories() const { return LayoutControl<TListBox>(*this, "Categories"); }
TListBox* TfrmSpeedBarEditor::Commands() const { return LayoutControl<TListBox>(*this, "Commands"); }

TFolButton* TfrmSpeedBarEditor::ChosenButton() const {
  const Integer index = Commands()->ItemIndex();
  return index >= 0 ? static_cast<TFolButton*>(Commands()->Items()->Objects(index)) : nullptr;
}

void TfrmSpeedBarEditor::FormShow() {
  lastCategory_ = -1;
  Categories()->Clear();
  Commands()->Clear();
  if (TfrmFolian* main = MainWindow()) {
    for (const auto& category : main->ButtonCategories()) Categories()->Items()->Add(category.name);
  }
  if (Categories()->Items()->Count() > 0) {
    Categories()->SetItemIndex(0);
    ShowCategory();
  }
}

void TfrmSpeedBarEditor::ShowCategory() {
  const Integer index = Categories()->ItemIndex();
  TfrmFolian* main = MainWindow();
  if (index == lastCategory_ || main == nullptr || index < 0 ||
      index >= static_cast<Integer>(main->ButtonCategories().size())) {
    return;
  }
  Commands()->Clear();
  for (const auto& [hint, button] : main->ButtonCategories()[index].buttons) {
    Commands()->Items()->AddObject(hint, button);
  }
  lastCategory_ = index;
}

void TfrmSpeedBarEditor::DrawCommand(Integer index, const TRect& rect) {
  TCanvas& canvas = *Commands()->Canvas();
  canvas.FillRect(rect);
  auto* button = static_cast<TFolButton*>(Commands()->Items()->Objects(index));
  Integer textLeft = rect.Left + 2;
  Integer offset = 0;
  if (button != nullptr && !button->Glyph()->Empty()) {
    TBitmap* glyph = button->Glyph();
    offset = (rect.Height() - glyph->Height()) / 2;
    canvas.BrushCopy(Bounds(rect.Left + 2, rect.Top + offset, glyph->Width(), glyph->Height()), glyph,
                     Bounds(0, 0, glyph->Width(), glyph->Height()), clRed);
    textLeft = rect.Left + glyph->Width() + 6;
  }
  canvas.TextOut(textLeft, rect.Top + offset, Commands()->Items()->Strings(index));
}

void TfrmSpeedBarEditor::BeginCommandDrag(TPoint screenPoint) {
  if (dragPicture_ != nullptr) return;
  dragPicture_ = Create<TForm>(Application);
  FreeNotification(dragPicture_);
  dragPicture_->SetBorderStyle(bsNone);
  const TPoint place = PictureAt(screenPoint);
  dragPicture_->SetBounds(place.X, place.Y, 25, 25);
  auto* face = Create<TSpeedButton>(dragPicture_);
  face->SetBounds(0, 0, 25, 25);
  if (TFolButton* chosen = ChosenButton()) face->SetGlyph(chosen->Glyph());
  face->SetParent(dragPicture_);
  dragPicture_->Show();
}

void TfrmSpeedBarEditor::MoveCommandDrag(TPoint screenPoint) {
  if (dragPicture_ == nullptr) return;
  const TPoint place = PictureAt(screenPoint);
  dragPicture_->SetBounds(place.X, place.Y, 25, 25);
}

void TfrmSpeedBarEditor::DropCommand(TPoint screenPoint) {
  if (dragPicture_ != nullptr) {
    TfrmFolian* main = MainWindow();
    if (main != nullptr) {
      const TPoint p = main->SpeedBarPanel()->ScreenToClient(PictureAt(screenPoint));
      TFolButton* chosen = ChosenButton();
      const TPanel* bar = main->SpeedBarPanel();
      if (p.X >= 1 && p.X < bar->Width() && p.Y >= 1 && p.Y < bar->Height() && chosen != nullptr) {
        main->AddSpeedButton(chosen->Name(), p.X, p.Y);
      }
    }
    dragPicture_->Free();
  }
  if (GetCaptureControl() == this) SetCaptureControl(nullptr);
}

void TfrmSpeedBarEditor::RemoveChosenCommand() {
  MessageBeep(0);
  TfrmFolian* main = MainWindow();
  if (TFolButton* chosen = ChosenButton(); chosen != nullptr && main != nullptr) main->RemoveSpeedButton(chosen->Name());
}

void TfrmSpeedBarEditor::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  if (operation == opRemove && component == dragPicture_) dragPicture_ = nullptr;
}
