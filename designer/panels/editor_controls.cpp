/*
 * Turns table rows into live controls on an editor panel. A row's kind selects an entry of a
 * traits table, which supplies the factory, the default size and the event to bind. The builder
 * then names, parents, places and labels each control and routes its event to the caller's
 * callback together with the row. Kinds that only display something have no event and never call
 * back.
 */
#include "designer/panels/editor_controls.h"

#include <iterator>

#include "designer/texts/control_texts.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/fol_panel.h"
#include "designer/widgets/font_sizes.h"
#include "engine/output/report_printer.h"
#include "platform/controls/check_boxes.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/controls/shapes.h"
#include "platform/controls/spin_edit.h"

namespace {

// Pixels left before the first control, between neighbours, after the last one and above the row.
constexpr Integer kGap = 2;
// Switches without a group of their row get one of their own from here on.
constexpr Integer kOwnGroups = 100;
// Upper limit of a line width box; the lower limit is 0.
constexpr Integer kMostLineWidth = 20;

// How one kind is made: its control, default size and the event it reports on.
struct TKindTraits {
  // Makes the control with the given owner; only switches and choices use groupIndex.
  TControl* (*make)(TComponent& owner, Integer groupIndex);
  Integer width, height;
  // Returns the event to bind by reference, so the builder can assign it; null for labels and
  // swatches, which report nothing.
  TNotifyEvent& (*event)(TControl& control);
};

TControl* MakeButton(TComponent& owner, Integer) { return Create<TFolButton>(&owner); }

// Allowing all buttons up lets a second press release the switch, even when it is alone in its
// group.
TControl* MakeSwitch(TComponent& owner, Integer groupIndex) {
  auto* button = Create<TFolButton>(&owner);
  button->SetGroupIndex(groupIndex);
  button->SetAllowAllUp(true);
  return button;
}

// Unlike a switch it leaves AllowAllUp unset, so one button of the group stays down after a press.
TControl* MakeChoice(TComponent& owner, Integer groupIndex) {
  auto* button = Create<TFolButton>(&owner);
  button->SetGroupIndex(groupIndex);
  return button;
}

TControl* MakeEdit(TComponent& owner, Integer) { return Create<TEdit>(&owner); }
TControl* MakeMaskEdit(TComponent& owner, Integer) { return Create<TMaskEdit>(&owner); }
TControl* MakeDropDown(TComponent& owner, Integer) { return Create<TDropDown>(&owner); }

// The fonts are read once, when the control is made.
TControl* MakeFontNames(TComponent& owner, Integer) {
  auto* list = Create<TDropDown>(&owner);
  for (const std::string& name : TQRPrinter::GetPrinterFonts()) list->Items()->Add(name);
  return list;
}

TControl* MakeFontSizes(TComponent& owner, Integer) {
  auto* list = Create<TDropDown>(&owner);
  FillFontSizes(list);
  return list;
}

TControl* MakeCheckBox(TComponent& owner, Integer) { return Create<TCheckBox>(&owner); }
TControl* MakeSpinEdit(TComponent& owner, Integer) { return Create<TSpinEdit>(&owner); }

TControl* MakeLineWidth(TComponent& owner, Integer) {
  auto* box = Create<TSpinEdit>(&owner);
  box->SetMinValue(0);
  box->SetMaxValue(kMostLineWidth);
  return box;
}

// Fixed in size and centred, so its text stands level with the lists'.
TControl* MakeLabel(TComponent& owner, Integer) {
  auto* label = Create<TLabel>(&owner);
  label->SetAutoSize(false);
  label->SetLayout(tlCenter);
  return label;
}
TControl* MakeSwatch(TComponent& owner, Integer) { return Create<TShape>(&owner); }

TNotifyEvent& ClickOf(TControl& control) { return control.OnClick; }
// The cast is unchecked: this accessor may be paired only with factories that make a TCustomEdit
// descendant, as the edits and spin edits here do.
TNotifyEvent& EditChangeOf(TControl& control) { return static_cast<TCustomEdit&>(control).OnChange; }
// Also unchecked, so it belongs only with the three factories that create a TDropDown.
TNotifyEvent& DropDownChangeOf(TControl& control) { return static_cast<TDropDown&>(control).OnChange; }

// Indexed by TEditorControlKind.
constexpr TKindTraits kKinds[] = {
    {MakeSwitch, 23, 22, ClickOf},
    {MakeEdit, 100, 21, EditChangeOf},
    {MakeDropDown, 100, 21, DropDownChangeOf},
    {MakeFontNames, 120, 21, DropDownChangeOf},
    {MakeFontSizes, 40, 21, DropDownChangeOf},
    {MakeCheckBox, 60, 21, ClickOf},
    {MakeButton, 23, 22, ClickOf},
    {MakeButton, 23, 22, ClickOf},
    {MakeButton, 23, 22, ClickOf},
    {MakeButton, 23, 22, ClickOf},
    {MakeSpinEdit, 40, 21, EditChangeOf},
    {MakeChoice, 23, 22, ClickOf},
    {MakeLineWidth, 40, 21, EditChangeOf},
    {MakeLabel, 30, 21, nullptr},
    {MakeSwatch, 10, 22, nullptr},
    {MakeButton, 23, 22, ClickOf},
    {MakeMaskEdit, 100, 21, EditChangeOf},
};

// Catches a kind added without a traits entry as long as MaskEdit stays the last kind. It checks
// the count only, so the entries must be kept in enum order by hand.
static_assert(std::size(kKinds) == static_cast<size_t>(TEditorControlKind::MaskEdit) + 1);

}  // namespace

bool OpensDialog(TEditorControlKind kind) {
  return kind == TEditorControlKind::TextColor || kind == TEditorControlKind::BackColor ||
         kind == TEditorControlKind::Frame || kind == TEditorControlKind::Dialog;
}

void BuildEditorControls(TFolPanel& panel, std::span<const TEditorControlRow> rows,
                         const std::function<void(TControl&, const TEditorControlRow&)>& touched) {
  // Running x position: a first switch 23 wide sits at 2, and the next control starts at 2 + 23 +
  // 2 = 27.
  Integer left = kGap;
  Integer ownGroup = kOwnGroups;
  for (const TEditorControlRow& row : rows) {
    if (panel.Name() != row.panel) continue;
    const TKindTraits& kind = kKinds[static_cast<size_t>(row.kind)];
    // The counter is raised before use, so the first group handed out is 101. Each row with group
    // 0 takes a number, even if its kind ignores it; gaps in the numbering do no harm.
    TControl* control = kind.make(*panel.Owner(), row.group != 0 ? row.group : ++ownGroup);
    control->SetName(row.control);
    control->SetParent(&panel);
    const Integer width = row.width > 0 ? row.width : kind.width;
    control->SetBounds(left, kGap, width, kind.height);
    left += width + kGap;
    SetControlHint(control, row.hintId);
    if (row.kind == TEditorControlKind::Label) SetControlCaption(control, row.hintId);
    // Only buttons can carry a glyph, so the cast filters out other controls even if their row
    // names one.
    if (auto* button = ObjectAs<TFolButton>(control); button != nullptr && row.glyph != nullptr)
      button->LoadGlyph(row.glyph);
    // The row and the callback are captured by value, so the handler does not depend on the
    // caller's span or function object. The strings the row points to must still outlive the
    // control.
    if (kind.event != nullptr) kind.event(*control) = [control, row, touched](TObject*) { touched(*control, row); };
  }
  // The tool strip shows the panel at its own width.
  panel.SetWidth(left);
}
