/*
 * Turns a list of field names into labels and database texts at computed positions on a report
 * band. Column captions and horizontal fields both run through PlaceAcross, so with the same
 * fields and the same band width they get the same x positions and break into lines at the same
 * fields; only their line heights differ. The vertical layout steps down the band by itself. Both
 * ways grow the band before they place the controls of the next line.
 */
#include "shell/wizard_placement.h"

#include <algorithm>

#include "designer/files/component_naming.h"
#include "engine/model/band.h"
#include "engine/printables/db_text.h"
#include "engine/printables/label.h"
#include "platform/db/dataset.h"
#include "platform/db/fields_text.h"
#include "platform/graphics/font.h"
#include "platform/rtl/string_list.h"

namespace {

constexpr Integer kMargin = 2;
constexpr Integer kLineGap = 2;
constexpr Integer kSlotGap = 10;
constexpr std::int64_t kOtherFieldChars = 10;

template <typename T>
T* PlaceControl(TQRCustomBand& band, const TFont& font, Integer x, Integer y) {
  T* control = Create<T>(band.Owner());
  SetDefaultComponentName(control);
  control->SetParent(&band);
  control->SetLeft(x);
  control->SetTop(y);
  control->Font()->AssignFont(font);
  control->SetTransparent(true);
  return control;
}

void PlaceLabel(TQRCustomBand& band, const TFont& font, Integer x, Integer y, const std::string& caption) {
  PlaceControl<TQRLabel>(band, font, x, y)->SetCaption(caption);
}

void PlaceField(TQRCustomBand& band, const TFont& font, Integer x, Integer y, TDataSet* dataSet,
                const std::string& field) {
  auto* text = PlaceControl<TQRDBText>(band, font, x, y);
  text->SetDataSet(dataSet);
  text->SetDataField(field);
}

void GrowBand(TQRCustomBand& band, Integer by) { band.SetHeight(band.Height() + by); }

}  // namespace

// An existing field decides alone: if it is not a string field, the ten characters stand and the
// definitions are not asked. With charW 7, a string of size 30 gives 210, cut to 150 on a band 150
// wide; a number field gives 70. A negative size, charW or band width counts as 0.
Integer TWizardPlacement::SlotWidth(const std::string& name, Integer bandWidth) const {
  std::int64_t chars = kOtherFieldChars;
  if (TField* field = source_.FindField(name)) {
    if (auto* text = ObjectAs<TStringField>(field)) chars = text->Size();
  } else if (const TFieldDef* def = source_.FieldDefs().FindDef(name); def != nullptr && def->DataType() == ftString) {
    chars = def->Size();
  }
  const std::int64_t width = std::max<std::int64_t>(chars, 0) * std::max<std::int64_t>(measures_.charW, 0);
  return static_cast<Integer>(std::min<std::int64_t>(width, std::max<Integer>(bandWidth, 0)));
}

template <typename Place>
void TWizardPlacement::PlaceAcross(TQRCustomBand& band, Integer lineH, const Place& place) const {
  Integer x = kMargin;
  Integer y = kMargin;
  GrowBand(band, kMargin + lineH + kLineGap);
  for (Integer i = 0; i < fields_.Count(); ++i) {
    const std::string& name = fields_.Strings(i);
    const Integer width = SlotWidth(name, band.Width());
    // On a band 200 wide with slots of 70, the first two go to x 2 and 82; the third would reach
    // 162 + 70 = 232, past 198, and starts the next line at x 2. The test is not repeated after
    // the break, so a slot too wide for a line is still placed.
    if (x + width >= band.Width() - kMargin) {
      x = kMargin;
      y += lineH + kLineGap;
      GrowBand(band, lineH + kLineGap);
    }
    place(name, x, y);
    x += width + kSlotGap;
  }
}

void TWizardPlacement::AddFieldsHorizontal(TQRCustomBand& band, TDataSet* dataSet) const {
  PlaceAcross(band, measures_.fieldLineH, [&](const std::string& name, Integer x, Integer y) {
    PlaceField(band, fieldFont_, x, y, dataSet, name);
  });
}

void TWizardPlacement::AddColumnCaptions(TQRCustomBand& band) const {
  // PlaceAcross only adds to the height, so the old height has to go first.
  band.SetHeight(0);
  PlaceAcross(band, measures_.capLineH, [&](const std::string& name, Integer x, Integer y) {
    PlaceLabel(band, captionFont_, x, y, name);
  });
}

void TWizardPlacement::AddFieldsVertical(TQRCustomBand& band, TDataSet* dataSet, bool withCaptions) const {
  const Integer lineH = withCaptions ? std::max(measures_.fieldLineH, measures_.capLineH) : measures_.fieldLineH;
  GrowBand(band, kMargin + lineH + kLineGap);
  std::size_t longest = 0;
  for (Integer i = 0; i < fields_.Count(); ++i) longest = std::max(longest, fields_.Strings(i).size());
  // The longest name counts in bytes. With 8 of them and capCharW 7 the values start at (8 + 3) *
  // 7 = 77 and the colons two characters before, at 63.
  const Integer valueX = withCaptions ? (static_cast<Integer>(longest) + 3) * measures_.capCharW : kMargin;
  Integer y = kMargin;
  for (Integer i = 0; i < fields_.Count(); ++i) {
    const std::string& name = fields_.Strings(i);
    if (withCaptions) {
      PlaceLabel(band, captionFont_, kMargin, y, name);
      PlaceLabel(band, captionFont_, valueX - 2 * measures_.capCharW, y, ":");
    }
    PlaceField(band, fieldFont_, valueX, y, dataSet, name);
    y += lineH + kLineGap;
    GrowBand(band, lineH + kLineGap);
  }
}
