/*
 * Turns one table of control roles into the rows for the band panels and carries the settings
 * common to all bands between the editor window and a band. A control's name is its panel's prefix
 * followed by the role's name, and reading and writing both find the controls by that name.
 * Reading fills the controls from the band in one go. Writing takes across only the setting that
 * ChangeCode names, so the codes in the table and those in the switch statements have to agree.
 */
#include "designer/panels/band_panel_common.h"

#include <deque>
#include <string>
#include <vector>

#include "designer/panels/band_structure.h"
#include "designer/panels/fol_editors.h"
#include "designer/panels/panel_fonts.h"
#include "designer/panels/panel_hints.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/band.h"

namespace {

using Kind = TEditorControlKind;

// The band panels and the prefix of their controls' names.
struct TBandPanel {
  // The order of the entries matters: the position of an entry is the number of its bit in
  // TBandRole::panels.
  const char* panel;
  const char* prefix;
};

constexpr TBandPanel kBandPanels[] = {{"edQrBand", "QrBand"},
                                      {"edQrChildBand", "QrChildBand"},
                                      {"edQrSubDetail", "QrSubDetail"},
                                      {"edQrGroup", "QrGroup"}};

// The panels a role stands on, one bit per entry of kBandPanels.
constexpr unsigned kBand = 1, kChildBand = 2, kSubDetail = 4, kGroup = 8, kAllBands = 15;

// One control described once for all the panels it stands on. ExpandRoles makes a separate row of
// it for each of them.
struct TBandRole {
  Kind kind;
  Integer width;
  int hintId;
  // The change code by which the setters know what to write. Two controls may share one, as the
  // group's expression edit and its builder button do with 58.
  Byte code;
  const char* glyph;
  const char* name;  // after the panel's prefix
  // HasChild has 1 | 2 | 8 = 11, which puts it on the band, child band and group panels but not on
  // the sub-detail panel.
  unsigned panels;
};

// In the order the controls stand on their panels.
constexpr TBandRole kBandRoles[] = {
    {Kind::DropDown, 110, 32194, 32, nullptr, "BandType", kBand},
    {Kind::DropDown, 0, 32195, 10, nullptr, "ParentBand", kChildBand},
    {Kind::DropDown, 0, 32195, 57, nullptr, "Master", kSubDetail},
    {Kind::DropDown, 0, kHintMaster, 57, nullptr, "Master", kGroup},
    {Kind::DropDown, 0, 32197, 62, nullptr, "DataSet", kSubDetail},
    {Kind::Edit, 150, 32198, 58, nullptr, "Expression", kGroup},
    {Kind::Dialog, 0, kHintBuilder, 58, "FOL_EDITOR", "ExprBuilder", kGroup},
    {Kind::DropDown, 0, 32199, 29, nullptr, "FooterBand", kGroup},
    {Kind::Switch, 0, 32200, 28, "FOL_HEADER", "HasHeader", kSubDetail},
    {Kind::Switch, 0, 32199, 27, "FOL_FOOTER", "HasFooter", kSubDetail},
    {Kind::Switch, 0, 32201, 23, "FOL_CHILD", "HasChild", kBand | kChildBand | kGroup},
    {Kind::Switch, 0, kHintParentFont, 11, "FOL_PARENTFONT", "ParentFont", kAllBands},
    {Kind::FontNames, 0, kHintFontName, 21, nullptr, "FontName", kAllBands},
    {Kind::FontSizes, 0, kHintFontSize, 22, nullptr, "FontSize", kAllBands},
    {Kind::Switch, 0, kHintBold, 13, "FOL_FONTB", "FontBold", kAllBands},
    {Kind::Switch, 0, kHintItalic, 12, "FOL_FONTI", "FontItalic", kAllBands},
    {Kind::Switch, 0, kHintUnderline, 14, "FOL_FONTU", "FontUnderline", kAllBands},
    {Kind::Switch, 0, 32202, 30, "FOL_NEWCOLUMN", "ForceNewColumn", kAllBands},
    {Kind::Switch, 0, 32203, 31, "FOL_NEWPAGE", "ForceNewPage", kAllBands},
    {Kind::Switch, 0, 32204, 33, "FOL_ALIGNTOBOTTOM", "AlignToBottom", kAllBands},
    {Kind::BackColor, 0, 32192, 26, "FOL_COLOR", "Color", kAllBands},
    {Kind::Frame, 0, kHintFrame, 9, "FOL_FRAME", "Frame", kAllBands},
};

// The rows with the names they point at, made once.
struct TBandRows {
  // The rows keep pointers into these strings. A deque does not move its elements when it grows at
  // the end; a vector would, and the pointers to short names would then dangle.
  std::deque<std::string> names;
  std::vector<TEditorControlRow> rows;
};

TBandRows ExpandRoles() {
  TBandRows made;
  for (size_t panel = 0; panel < std::size(kBandPanels); ++panel) {
    for (const TBandRole& role : kBandRoles) {
      // Panel 1 tests bit 1 << 1 = 2, which is kChildBand. The role ParentBand passes there and
      // becomes "QrChildBandParentBand".
      if ((role.panels & (1u << panel)) == 0) continue;
      const std::string& name = made.names.emplace_back(std::string(kBandPanels[panel].prefix) + role.name);
      made.rows.push_back(
          {kBandPanels[panel].panel, name.c_str(), role.kind, role.width, role.hintId, role.code, role.glyph});
    }
  }
  return made;
}

// The name has to be that of a TFolButton on the editor window, because the result of the lookup
// is used directly.
void SetSwitch(const TfrmFolEditors& editors, const std::string& name, bool down) {
  LayoutControl<TFolButton>(editors, name)->SetDown(down);
}

}  // namespace

std::span<const TEditorControlRow> BandPanelRows() {
  // Built on the first call and kept until the program ends, so the returned span and the names in
  // it stay valid for every caller.
  static const TBandRows made = ExpandRoles();
  return made.rows;
}

bool SwitchDown(const TfrmFolEditors& editors, const std::string& name) {
  return LayoutControl<TFolButton>(editors, name)->Down();
}

void ReadBandControls(TfrmFolEditors& editors, const std::string& prefix, const TQRCustomBand& band) {
  // Both colours start from the band's own. WriteBandCode later takes WorkColor as the new colour
  // for code 26.
  editors.WorkColor = editors.BackColorStart = band.Color();
  editors.FrameToWork(*band.Frame());
  SetSwitch(editors, prefix + "AlignToBottom", band.AlignToBottom());
  ReadFontControls(editors, prefix, band);
  // The sub-detail panel has no such switch, so the control is looked for before it is set.
  if (editors.FindComponent(prefix + "HasChild") != nullptr) SetSwitch(editors, prefix + "HasChild", band.HasChild());
  SetSwitch(editors, prefix + "ForceNewColumn", band.ForceNewColumn());
  SetSwitch(editors, prefix + "ForceNewPage", band.ForceNewPage());
}

void WriteBandCode(TfrmFolEditors& editors, const std::string& prefix, TQRCustomBand& band) {
  const Byte code = editors.ChangeCode;
  // The font codes are offered to WriteFontCode first. When it takes the code, the setting is done
  // and the switch below is not reached.
  if (WriteFontCode(editors, prefix, code, band)) return;
  switch (code) {
    // The counterpart of FrameToWork in ReadBandControls: the edited work frame goes back into the
    // band.
    case 9: editors.WorkToFrame(*band.Frame()); break;
    case 23: SwitchChildBand(band, SwitchDown(editors, prefix + "HasChild")); break;
    case 26: band.SetColor(editors.WorkColor); break;
    case 30: band.SetForceNewColumn(SwitchDown(editors, prefix + "ForceNewColumn")); break;
    case 31: band.SetForceNewPage(SwitchDown(editors, prefix + "ForceNewPage")); break;
    case 33: band.SetAlignToBottom(SwitchDown(editors, prefix + "AlignToBottom")); break;
    // Codes that belong to one kind of band, such as 32 or 62, are handled by that panel's own
    // setter before it would call this function.
    default: break;
  }
}
