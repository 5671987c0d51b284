/*
 * Builds the editor panels for a table's header, line and footer. In each panel a reader copies
 * the object's properties into the controls, and the setter made by TypedPanel looks up the
 * current change code in the panel's writer table and calls the writer found. The header's frame
 * takes a longer way: the reader loads it into the editors' work values, the picker alters those,
 * and a writer copies them back. Change codes hold within one panel only, so 53 is the frame for a
 * header but the linked header for a line or footer.
 */
#include "designer/panels/table_panels.h"

#include "designer/panels/enum_lists.h"
#include "designer/panels/frame_picker.h"
#include "designer/panels/panel_hints.h"
#include "designer/panels/typed_panel.h"
#include "designer/widgets/fol_button.h"
#include "engine/printables/table_printables.h"
#include "platform/controls/application.h"
#include "platform/controls/shapes.h"
#include "platform/controls/spin_edit.h"

namespace {

using Kind = TEditorControlKind;

// Each name serves both as the first column of the control rows and as the panel's name in
// AddTablePanels, so the two cannot drift apart.
constexpr char kHeader[] = "edQRHeader";
constexpr char kLine[] = "edQRLine";
constexpr char kFooter[] = "edQrFooter";

// The columns are panel, control, kind, width, hint id, change code, glyph and, for the Choice
// rows, a group. Swatches carry code 0, which no writer table holds, so they only show a colour;
// the buttons with codes 44, 45, 49 and 50 change it.
constexpr TEditorControlRow kControls[] = {
    {kHeader, "QrHeaderHeaderStyle", Kind::DropDown, 0, 32715, 46, nullptr},
    {kHeader, "QrHeaderHeaderColor", Kind::Button, 0, 32716, 47, "FOL_COLOR"},
    {kHeader, "QrHeaderColumnColors", Kind::Choice, 0, 32717, 43, "FOL_VERTLINES", 1},
    {kHeader, "QrHeaderColumnColor1", Kind::Button, 0, 32717, 44, "FOL_COLOR"},
    {kHeader, "QrHeaderC1", Kind::Swatch, 0, 32717, 0, nullptr},
    {kHeader, "QrHeaderColumnColor2", Kind::Button, 0, 32717, 45, "FOL_COLOR"},
    {kHeader, "QrHeaderC2", Kind::Swatch, 0, 32717, 0, nullptr},
    {kHeader, "QrHeaderLineColors", Kind::Choice, 0, 32718, 48, "FOL_HORZLINES", 1},
    {kHeader, "QrHeaderLineColor1", Kind::Button, 0, 32718, 49, "FOL_COLOR"},
    {kHeader, "QrHeaderC3", Kind::Swatch, 0, 32718, 0, nullptr},
    {kHeader, "QrHeaderLineColor2", Kind::Button, 0, 32718, 50, "FOL_COLOR"},
    {kHeader, "QrHeaderC4", Kind::Swatch, 0, 32718, 0, nullptr},
    {kHeader, "qrHeaderOLineWidth", Kind::LineWidth, 0, 32719, 40, nullptr},
    {kHeader, "qrHeaderILineWidth", Kind::LineWidth, 0, 32720, 56, nullptr},
    {kHeader, "QrHeaderFrame", Kind::Dialog, 0, kHintFrame, 53, "FOL_FRAME"},

    {kLine, "QrLineHeader", Kind::DropDown, 0, 32721, 53, nullptr},
    {kLine, "QrLineAutoColumns", Kind::Button, 0, 32722, 54, "FOL_VERTLINES"},

    {kFooter, "QrFooterHeader", Kind::DropDown, 0, 32721, 53, nullptr},
};

// Header

TShape& Swatch(const TfrmFolEditors& editors, const char* name) { return PanelControl<TShape>(editors, name); }
Integer BoxValue(const TfrmFolEditors& editors, const char* name) {
  return PanelControl<TSpinEdit>(editors, name).Value();
}

// The header colour is not read into a control here, because the writer of code 47 opens its
// dialog from the header's own colour.
void ReadHeader(TfrmFolEditors& editors, TQrHeader& header) {
  PanelControl<TFolButton>(editors, "QrHeaderColumnColors").SetDown(header.ColumnColors());
  Swatch(editors, "QrHeaderC1").Brush()->SetColor(header.ColumnColor1());
  Swatch(editors, "QrHeaderC2").Brush()->SetColor(header.ColumnColor2());
  InitEnumValues(header.HeaderStyle(), PanelControl<TDropDown>(editors, "QrHeaderHeaderStyle"));
  PanelControl<TFolButton>(editors, "QrHeaderLineColors").SetDown(header.LineColors());
  Swatch(editors, "QrHeaderC3").Brush()->SetColor(header.LineColor1());
  Swatch(editors, "QrHeaderC4").Brush()->SetColor(header.LineColor2());
  PanelControl<TSpinEdit>(editors, "qrHeaderOLineWidth").SetValue(header.Frame()->Width());
  // Shows the horizontal pen's width alone, while code 56 writes both pens: with 1 horizontal and
  // 3 vertical the box shows 1, and entering 2 makes both 2.
  PanelControl<TSpinEdit>(editors, "qrHeaderILineWidth").SetValue(header.LineHorzPen()->Width());
  // Loads the work values that EditHeaderFrame edits and code 53 writes back; without this the
  // picker would start from whatever was left in them.
  editors.HeaderToWork(header);
}

// The colour dialog from the swatch; the swatch keeps the answer (its own
// colour on Cancel), and the next header's dialog starts from it.
TColor AskSwatchColor(const TfrmFolEditors& editors, const char* swatch) {
  TBrush& brush = *Swatch(editors, swatch).Brush();
  brush.SetColor(TfrmFolEditors::SelectColor(brush.Color()));
  return brush.Color();
}

// Edits the editors' work values and touches no header. The result reaches a header only when the
// writer of code 53 calls WorkToHeader.
TPanelDialogEnd EditHeaderFrame(TfrmFolEditors& editors, TControl& button) {
  const TObjectPtr<TfrmFrame> picker(Create<TfrmFrame>(Application));
  return picker->EditSidesAndLines(button, editors.WorkFrame(), editors.WorkLineVert, editors.WorkLineHorz)
             ? TPanelDialogEnd::Confirmed
             : TPanelDialogEnd::Dropped;
}

// The setter keeps a span of this table, not a copy, so the table needs static storage, as do the
// line's and the footer's. The lambdas must capture nothing, or they would not convert to the
// plain function pointers of TChangeWriter.
constexpr TChangeWriter<TQrHeader> kHeaderWriters[] = {
    {40, [](TfrmFolEditors& e, TQrHeader& h) { h.Frame()->SetWidth(BoxValue(e, "qrHeaderOLineWidth")); }},
    {43, [](TfrmFolEditors& e, TQrHeader& h) { h.SetColumnColors(ButtonDown(e, "QrHeaderColumnColors")); }},
    {44, [](TfrmFolEditors& e, TQrHeader& h) { h.SetColumnColor1(AskSwatchColor(e, "QrHeaderC1")); }},
    {45, [](TfrmFolEditors& e, TQrHeader& h) { h.SetColumnColor2(AskSwatchColor(e, "QrHeaderC2")); }},
    {46,
     [](TfrmFolEditors& e, TQrHeader& h) {
       // SetEnumValue works on a variable, so the style is copied out, changed from the list and
       // set back.
       TQrHeaderStyle style = h.HeaderStyle();
       SetEnumValue(style, PanelControl<TDropDown>(e, "QrHeaderHeaderStyle"));
       h.SetHeaderStyle(style);
     }},
    {47, [](TfrmFolEditors&, TQrHeader& h) { h.SetHeaderColor(TfrmFolEditors::SelectColor(h.HeaderColor())); }},
    {48, [](TfrmFolEditors& e, TQrHeader& h) { h.SetLineColors(ButtonDown(e, "QrHeaderLineColors")); }},
    {49, [](TfrmFolEditors& e, TQrHeader& h) { h.SetLineColor1(AskSwatchColor(e, "QrHeaderC3")); }},
    {50, [](TfrmFolEditors& e, TQrHeader& h) { h.SetLineColor2(AskSwatchColor(e, "QrHeaderC4")); }},
    {53, [](TfrmFolEditors& e, TQrHeader& h) { e.WorkToHeader(h); }},
    {56,
     [](TfrmFolEditors& e, TQrHeader& h) {
       const Integer width = BoxValue(e, "qrHeaderILineWidth");
       h.LineHorzPen()->SetWidth(width);
       h.LineVertPen()->SetWidth(width);
     }},
};

// Line and footer: the header list of the owner's headers.

void ReadHeaderList(TDropDown& list, const TQrTableRow& row) {
  // The names are gathered afresh on each read, so the list follows the headers the row's owner
  // has now.
  list.Items()->Clear();
  if (const TComponent* owner = row.Owner()) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
      if (auto* header = ObjectAs<TQrHeader>(owner->Components(i))) list.Items()->Add(header->Name());
    }
  }
  const std::string name = row.Header() != nullptr ? row.Header()->Name() : "";
  list.SetText(name);
  list.SetItemIndex(list.Items()->IndexOf(name));
}

// Unlinks the row, then links the owner's header of the list's name.
void WriteHeader(const TDropDown& list, TQrTableRow& row) {
  // Unlinking first means that the early return below also ends with no header, so an empty list
  // text removes the link.
  row.SetHeader(nullptr);
  const std::string name = list.GetText();
  if (name.empty() || row.Owner() == nullptr) return;
  row.SetHeader(ObjectAs<TQrHeader>(row.Owner()->FindComponent(name)));
}

// The list's name is a template argument so that each instance is a plain function with the
// signature the panel tables need.
template <typename T, const char* kList>
void ReadRow(TfrmFolEditors& editors, T& row) {
  ReadHeaderList(PanelControl<TDropDown>(editors, kList), row);
}

template <typename T, const char* kList>
void WriteRowHeader(TfrmFolEditors& editors, T& row) {
  WriteHeader(PanelControl<TDropDown>(editors, kList), row);
}

// Named arrays are needed here, since a string literal cannot be a template argument.
constexpr char kLineHeader[] = "QrLineHeader";
constexpr char kFooterHeader[] = "QrFooterHeader";

// Code 54 belongs to a push button, which has no down state to read, so its writer passes a plain
// true.
constexpr TChangeWriter<TQrLine> kLineWriters[] = {
    {53, WriteRowHeader<TQrLine, kLineHeader>},
    {54, [](TfrmFolEditors&, TQrLine& l) { l.SetAutoColumns(true); }},
};

constexpr TChangeWriter<TQrFooter> kFooterWriters[] = {
    {53, WriteRowHeader<TQrFooter, kFooterHeader>},
};

}  // namespace

// All three panels receive the whole control table; the first column of a row tells which panel it
// belongs to.
void AddTablePanels(TfrmFolEditors& editors) {
  editors.AddPanel(TypedPanel<TQrHeader>(editors, kHeader, 32162, "", ReadHeader, kHeaderWriters, EditHeaderFrame),
                   kControls);
  editors.AddPanel(TypedPanel<TQrLine>(editors, kLine, 32164, kLineHeader, ReadRow<TQrLine, kLineHeader>, kLineWriters),
                   kControls);
  editors.AddPanel(
      TypedPanel<TQrFooter>(editors, kFooter, 32163, "", ReadRow<TQrFooter, kFooterHeader>, kFooterWriters), kControls);
}
