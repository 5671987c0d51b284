/*
 * Connects the kinds of band to their panels in the editor window. Each panel gets a function that
 * fills its controls from a band and one that writes the single setting named by ChangeCode. The
 * writers deal with the codes peculiar to their kind of band and leave the rest to WriteBandCode.
 * Links between bands are shown as component names and looked up in the band's owner when written,
 * so an entry that names no component clears the link.
 */
#include "designer/panels/band_panels.h"

#include <algorithm>

#include "designer/base/design_form.h"
#include "designer/base/main_form_base.h"
#include "designer/panels/band_panel_common.h"
#include "designer/panels/band_structure.h"
#include "designer/panels/enum_lists.h"
#include "designer/panels/expression_button.h"
#include "designer/panels/fol_editors.h"
#include "designer/panels/report_panel.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/drop_down.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/band.h"
#include "engine/model/child_band.h"
#include "engine/model/group.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "platform/controls/edits.h"
#include "platform/db/dataset.h"
#include "platform/rtl/scope_guard.h"

namespace {

// The group's colour button is a group of its own that stays down.
constexpr Integer kGroupColorIndex = 100;

TDropDown& List(const TfrmFolEditors& editors, const std::string& name) {
  return *LayoutControl<TDropDown>(editors, name);
}

TEdit& Edit(const TfrmFolEditors& editors, const std::string& name) { return *LayoutControl<TEdit>(editors, name); }

// The owner's component named by the list's text, when it is a T.
template <typename T>
T* NamedIn(const TComponent& component, const TDropDown& list) {
  // Null comes back for a component without an owner as well as for a text that names nothing
  // suitable, and the setters pass that null on as "no link".
  const TComponent* owner = component.Owner();
  return owner == nullptr ? nullptr : ObjectAs<T>(owner->FindComponent(list.GetText()));
}

// A missing link becomes an empty text, so the callers can pass it to a list without a test of
// their own.
std::string NameOf(const TComponent* component) { return component == nullptr ? "" : component->Name(); }

// What may be the master of a level. The sub-detail and the group panel both fill their master
// lists by this rule.
bool IsReportOrSubDetail(const TComponent& component) {
  return component.InheritsFrom(TQRReport::StaticClass()) || component.InheritsFrom(TQRSubDetail::StaticClass());
}

// Only a band that already is a group footer is offered as a group's
// footer: any other band would silently change its type.
bool IsGroupFooter(const TComponent* component) {
  // The cast of a null pointer gives null, so null is a valid argument and counts as no footer.
  // WriteGroup relies on this when the chosen name finds no band.
  const auto* band = dynamic_cast<const TQRBand*>(component);
  return band != nullptr && band->BandType() == rbGroupFooter;
}

std::string NoneEntry() { return "(" + NoneText + ")"; }

// Null when there is no main window or no active design window, so callers have to test the
// result.
TCustomFolDesignForm* ActiveDesignForm() { return FolMainForm == nullptr ? nullptr : FolMainForm->ActiveForm(); }

// The plain band.
void ReadBand(TfrmFolEditors& editors, TQRBand& band) {
  TDropDown& types = List(editors, "QrBandBandType");
  InitBandValues(band.BandType(), types);
  types.Invalidate();
  ReadBandControls(editors, "QrBand", band);
}

void WriteBand(TfrmFolEditors& editors, TQRBand& band) {
  if (editors.ChangeCode != 32) return WriteBandCode(editors, "QrBand", band);
  // Starts from the band's present type, so that one is written back if SetBandValue leaves the
  // variable alone.
  TQRBandType type = band.BandType();
  SetBandValue(type, List(editors, "QrBandBandType"));
  band.SetBandType(type);
}

// The child band.
void ReadChildBand(TfrmFolEditors& editors, TQRChildBand& child) {
  TDropDown& parents = List(editors, "QrChildBandParentBand");
  // The child itself is left out of the list, so it cannot be chosen as its own parent.
  FillComponentNames(parents, NoneEntry(), child.Owner(), [&child](const TComponent& component) {
    return &component != &child && component.InheritsFrom(TQRCustomBand::StaticClass());
  });
  ShowListName(parents, NameOf(child.ParentBand()));
  ReadBandControls(editors, "QrChildBand", child);
}

void WriteChildBand(TfrmFolEditors& editors, TQRChildBand& child) {
  if (editors.ChangeCode != 10) return WriteBandCode(editors, "QrChildBand", child);
  // The none entry matches no component, so choosing it sets a null parent.
  child.SetParentBand(NamedIn<TQRCustomBand>(child, List(editors, "QrChildBandParentBand")));
}

// The levels: sub-detail and group.

// Refills the dataset list with the active design window's datasets and
// keeps the entry that was shown.
void SubDetailDataSetEnter(const TfrmFolEditors& editors) {
  TCustomFolDesignForm* form = ActiveDesignForm();
  if (form == nullptr) return;
  TDropDown& dataSets = List(editors, "QrSubDetailDataSet");
  // The text is kept before the refill replaces the items. If the dataset is no longer among them,
  // IndexOf gives -1 and no entry is selected.
  const std::string kept = dataSets.GetText();
  form->GetDataSetNames(*dataSets.Items());
  dataSets.SetItemIndex(dataSets.Items()->IndexOf(kept));
}

void ReadSubDetail(TfrmFolEditors& editors, TQRSubDetail& subDetail) {
  TCustomFolDesignForm* form = ActiveDesignForm();
  // The dataset names and paths come from the active design window. Without one the function
  // returns before it changes a control.
  if (form == nullptr) return;
  TDropDown& masters = List(editors, "QrSubDetailMaster");
  FillComponentNames(masters, NoneEntry(), subDetail.Owner(), [&subDetail](const TComponent& component) {
    return &component != &subDetail && IsReportOrSubDetail(component);
  });
  if (subDetail.Master() != nullptr)
    masters.SetText(subDetail.Master()->Name());
  else
    masters.SetItemIndex(0);
  // The index is looked up from the text, so that text and selected entry agree. Without a master
  // the text is the none entry, which leads to index 0 again.
  masters.SetItemIndex(masters.Items()->IndexOf(masters.GetText()));
  // The dataset list has to be filled before the sub-detail's dataset is looked for in it. The
  // entry kept by the refill does not last, since the next statement selects anew.
  SubDetailDataSetEnter(editors);
  TDropDown& dataSets = List(editors, "QrSubDetailDataSet");
  // Entry 0 stands for no dataset, which is also how ChosenDataSet reads it. Any other dataset is
  // found by its path, the form in which it is expected in the list.
  dataSets.SetItemIndex(
      subDetail.DataSet() == nullptr ? 0 : dataSets.Items()->IndexOf(GetDataSetPath(form, subDetail.DataSet())));
  ReadBandControls(editors, "QrSubDetail", subDetail);
  LayoutControl<TFolButton>(editors, "QrSubDetailHasHeader")->SetDown(subDetail.HeaderBand() != nullptr);
  LayoutControl<TFolButton>(editors, "QrSubDetailHasFooter")->SetDown(subDetail.FooterBand() != nullptr);
}

// Index 0 is the entry for no dataset and -1 means that nothing is selected; both give null. The
// dataset is taken from the object stored with the entry, not looked up by name in the owner as
// the other links are.
TDataSet* ChosenDataSet(const TDropDown& dataSets) {
  const Integer index = dataSets.ItemIndex();
  return index > 0 ? ObjectAs<TDataSet>(dataSets.Items()->Objects(index)) : nullptr;
}

void WriteSubDetail(TfrmFolEditors& editors, TQRSubDetail& subDetail) {
  switch (editors.ChangeCode) {
    // The button has already changed when the code arrives, so its state says whether the band is
    // wanted: down for having it, up for not having it.
    case 27: SwitchSubDetailBand(subDetail, TSubDetailBand::Footer, SwitchDown(editors, "QrSubDetailHasFooter")); break;
    case 28: SwitchSubDetailBand(subDetail, TSubDetailBand::Header, SwitchDown(editors, "QrSubDetailHasHeader")); break;
    case 57: subDetail.SetMaster(NamedIn<TQRBasePanel>(subDetail, List(editors, "QrSubDetailMaster"))); break;
    case 62: subDetail.SetDataSet(ChosenDataSet(List(editors, "QrSubDetailDataSet"))); break;
    default: WriteBandCode(editors, "QrSubDetail", subDetail);
  }
}

void ReadGroup(TfrmFolEditors& editors, TQRGroup& group) {
  TDropDown& masters = List(editors, "QrGroupMaster");
  FillComponentNames(masters, "", group.Owner(), IsReportOrSubDetail);
  ShowListName(masters, NameOf(group.Master()));
  TDropDown& footers = List(editors, "QrGroupFooterBand");
  FillComponentNames(footers, "(none)", group.Owner(),
                     [](const TComponent& component) { return IsGroupFooter(&component); });
  footers.SetText(NameOf(group.FooterBand()));
  // A group without a footer shows an empty text, which is not in the list. IndexOf then gives -1,
  // and max turns it into 0, the "(none)" entry. A footer that the list does not offer ends there
  // too.
  footers.SetItemIndex(std::max(footers.Items()->IndexOf(footers.GetText()), 0));
  Edit(editors, "QrGroupExpression").SetText(group.Expression());
  ReadBandControls(editors, "QrGroup", group);
}

void WriteGroup(TfrmFolEditors& editors, TQRGroup& group) {
  switch (editors.ChangeCode) {
    case 29: {
      TQRBand* footer = NamedIn<TQRBand>(group, List(editors, "QrGroupFooterBand"));
      // The type is tested again here because NamedIn accepts any TQRBand with that name. A band
      // that is not a group footer is treated like no footer at all.
      group.SetFooterBand(IsGroupFooter(footer) ? footer : nullptr);
      break;
    }
    case 57: group.SetMaster(NamedIn<TQRBasePanel>(group, List(editors, "QrGroupMaster"))); break;
    case 58: group.SetExpression(Edit(editors, "QrGroupExpression").GetText()); break;
    default: WriteBandCode(editors, "QrGroup", group);
  }
}

// The panel of class T with its Init and setter.
template <typename T>
TEditorPanelDef BandPanel(TfrmFolEditors& editors, const char* name, int hintId, const char* activeControl,
                          void (*read)(TfrmFolEditors&, T&), void (*write)(TfrmFolEditors&, T&)) {
  // The casts rely on the component being a T, which is the class registered here with the panel.
  // The handlers keep a reference to `editors`, so the window has to outlive the definition.
  return {name,
          T::StaticClass(),
          hintId,
          activeControl,
          [&editors, read](TComponent& band) { read(editors, static_cast<T&>(band)); },
          [&editors, write](TComponent& band) { write(editors, static_cast<T&>(band)); }};
}

}  // namespace

void AddBandPanels(TfrmFolEditors& editors) {
  // Each AddPanel call below gets this same full set. Every row carries the name of its panel,
  // which tells the panels' rows apart.
  const auto rows = BandPanelRows();
  editors.AddPanel(BandPanel<TQRBand>(editors, "edQrBand", 32151, "QrBandBandType", ReadBand, WriteBand), rows);
  editors.AddPanel(
      BandPanel<TQRChildBand>(editors, "edQrChildBand", 32152, "QrChildBandParentBand", ReadChildBand, WriteChildBand),
      rows);
  editors.AddPanel(
      BandPanel<TQRSubDetail>(editors, "edQrSubDetail", 32153, "QrSubDetailMaster", ReadSubDetail, WriteSubDetail),
      rows);
  // The focus goes to the list's edit field, which keeps its own handler.
  TEdit& dataSetEdit = *List(editors, "QrSubDetailDataSet").Edit();
  // The handler already in place is copied into the lambda before the assignment replaces it, and
  // it runs first. Refilling on entry lets the list show datasets that were added after the panel
  // was filled.
  dataSetEdit.OnEnter = [&editors, own = dataSetEdit.OnEnter](TObject* sender) {
    if (own) own(sender);
    SubDetailDataSetEnter(editors);
  };
  // Kept in a variable because the dialog has to be added before the definition is moved into the
  // window.
  TEditorPanelDef group = BandPanel<TQRGroup>(editors, "edQrGroup", 32149, "QrGroupExpression", ReadGroup, WriteGroup);
  // The builder works on the expression edit. Its button and the edit share code 58, so a built
  // expression is written by the same case of WriteGroup as a typed one.
  group.dialog = [&editors](TControl&) { return BuildExpressionInto(Edit(editors, "QrGroupExpression")); };
  editors.AddPanel(std::move(group), rows);
  LayoutControl<TFolButton>(editors, "QrGroupColor")->SetGroupIndex(kGroupColorIndex);
  AddReportPanel(editors);
}
