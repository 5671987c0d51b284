// Fields dragged from the manager's field list onto a band or a report:
// each becomes a data text bound to the selected dataset, with a bold
// caption placed by the chosen drag type.
#include "data/db_manager.h"
#include "data/fields_page.h"
#include "designer/base/design_form.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "engine/model/band.h"
#include "engine/model/component_names.h"
#include "engine/model/report.h"
#include "engine/printables/db_text.h"
#include "engine/printables/label.h"
#include "platform/controls/group_box.h"
#include "platform/controls/list_box.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

namespace {

// The values are the item indexes of the drag type radio group: FieldsDragDrop passes its
// ItemIndex on unchanged, so the order here must match the items added there.
enum TDragType : Integer { dtNoCaption, dtTopBandCaption, dtLeftSideCaption, dtTopCaption };

constexpr Integer kBandCaptionGap = 2;
constexpr Integer kSideCaptionGap = 2;
constexpr Integer kTopCaptionGap = 5;
constexpr Integer kGrownBandGap = 2;

// The band or report under `sender`, with x and y turned into its client
// coordinates; null outside any.
TControl* FindDropTarget(TObject* sender, Integer& x, Integer& y) {
  // Climbs from the sender to its parents, so the innermost band or report wins. A hit at (3, 2)
  // on a label placed at (10, 5) in a band comes out as (13, 7). x and y are shifted even when the
  // result is null.
  auto* control = ObjectAs<TControl>(sender);
  while (control != nullptr) {
    if (ObjectAs<TQRReport>(control) != nullptr || ObjectAs<TQRCustomBand>(control) != nullptr) return control;
    x += control->Left();
    y += control->Top();
    control = control->Parent();
  }
  return nullptr;
}

// The band of the target's report that ends where the target begins.
TQRCustomBand* BandAbove(TControl* target) {
  // A report as target fails this cast and gives null, so a top band caption is then left out. The
  // edges must meet exactly: a band with Top 40 and Height 30 is above a target with Top 70, not
  // one with Top 71.
  auto* band = ObjectAs<TQRCustomBand>(target);
  TQRReport* report = band != nullptr ? band->ParentReport() : nullptr;
  if (report == nullptr) return nullptr;
  for (Integer i = 0; i < report->ControlCount(); ++i) {
    auto* above = ObjectAs<TQRCustomBand>(report->Controls(i));
    if (above != nullptr && above->Top() + above->Height() == target->Top()) return above;
  }
  return nullptr;
}

// A new design-state control of the target's owner, named for it.
template <typename T>
T* NewDesignControl(TWinControl* parent, TComponent* owner, const char* prefix) {
  T* control = Create<T>(owner);
  control->SetName(UniqueComponentName(owner, prefix));
  control->SetParent(parent);
  SetControlDesigning(control);
  return control;
}

// A bold caption label at (x, y); its caption is set by the caller.
TQRLabel* NewCaption(TWinControl* parent, TComponent* owner, Integer x, Integer y) {
  auto* label = NewDesignControl<TQRLabel>(parent, owner, "QRLabel");
  label->Font()->SetStyle(label->Font()->Style() + TFontStyles{fsBold});
  label->SetLeft(x);
  label->SetTop(y);
  return label;
}

struct TDroppedField {
  std::string fieldName;
  std::string caption;
};

// x and y are the caller's own variables. A side caption moves x and a top caption moves y, and
// the next field of the same drop starts from the moved point.
void PlaceField(TWinControl* target, Integer dragType, TDataSet* dataSet, const TDroppedField& dropped, Integer& x,
                Integer& y) {
  TComponent* owner = target->Owner();
  auto* text = NewDesignControl<TQRDBText>(target, owner, "QRDBText");
  if (dragType == dtTopBandCaption) {
    if (TQRCustomBand* above = BandAbove(target)) {
      TQRLabel* label = NewCaption(above, owner, x, 0);
      // Measured up from the band's lower edge, so the label's height is needed first: a band 40
      // high and a label 17 high give Top 21.
      label->SetTop(above->Height() - label->Height() - kBandCaptionGap);
      label->SetCaption(dropped.caption);
    }
  } else if (dragType == dtLeftSideCaption) {
    TQRLabel* label = NewCaption(target, owner, x, y);
    label->SetCaption(dropped.caption + " : ");
    // Width is read after the caption is set. A label at 10 that is 50 wide puts the text at 62.
    x = label->Left() + label->Width() + kSideCaptionGap;
  } else if (dragType == dtTopCaption) {
    TQRLabel* label = NewCaption(target, owner, x, y);
    label->SetCaption(dropped.caption);
    y = label->Top() + label->Height() + kTopCaptionGap;
  }
  text->SetLeft(x);
  text->SetTop(y);
  text->SetDataSet(dataSet);
  text->SetDataField(dropped.fieldName);
  // Only a top caption pushes the text down, so only then may the target grow: a text at 30 that
  // is 17 high in a target of 40 makes it 49 high.
  if (dragType == dtTopCaption && text->Top() + text->Height() > target->Height())
    target->SetHeight(text->Top() + text->Height() + kGrownBandGap);
}

}  // namespace

// Accepts only drags from the field list, onto a target whose owner is a form linked to the
// current datamodule or is the manager's own data owner. x and y are copies here, so the search
// for the target doesn't move the caller's point.
void TfrmDbManager::FieldsDragOver(TObject* sender, TObject* source, Integer x, Integer y, TDragState, bool& accept) {
  TControl* target = FindDropTarget(sender, x, y);
  const TFolDataModule* dataModule = CurrentDataModule();
  const bool linked = dataModule != nullptr && target != nullptr && ObjectAs<TForm>(target->Owner()) != nullptr &&
                      HoldsLinkTo(*target->Owner(), dataModule);
  accept = source == fieldsPage_->Fields() && target != nullptr &&
           (linked || (dataOwner_ != nullptr && target->Owner() == dataOwner_));
}

void TfrmDbManager::FieldsDragDrop(TObject* sender, TObject* source, Integer x, Integer y) {
  auto* target = ObjectAs<TWinControl>(FindDropTarget(sender, x, y));
  TListBox* fields = fieldsPage_->Fields();
  const Integer dataSetIndex = DataSets()->ItemIndex();
  if (target == nullptr || source != fields || dataSetIndex < 0) return;
  auto* dataSet = static_cast<TDataSet*>(DataSets()->Items()->Objects(dataSetIndex));
  const Integer dragType = fieldsPage_->DragType()->ItemIndex();
  bool dropped = false;
  for (Integer i = 0; i < fields->Items()->Count(); ++i) {
    // In a single-selection list the chosen entry is the ItemIndex; Selected is asked only in
    // multiple selection.
    if (!(fields->MultiSelect() ? fields->Selected(i) : fields->ItemIndex() == i)) continue;
    const auto* field = static_cast<const TField*>(fields->Items()->Objects(i));
    // An entry without an object is a default field, which has no display label to offer, so its
    // name serves as the caption too.
    const TDroppedField entry = field != nullptr
                                    ? TDroppedField{field->FieldName(), field->DisplayLabel()}
                                    : TDroppedField{fields->Items()->Strings(i), fields->Items()->Strings(i)};
    PlaceField(target, dragType, dataSet, entry, x, y);
    dropped = true;
  }
  if (!dropped) return;
  // Reached only when a field was placed, so an empty drop doesn't mark the window modified.
  if (auto* window = ObjectAs<TCustomFolDesignForm>(target->Owner())) {
    window->PrepareDesignControls();
    window->SetModified();
  }
}
