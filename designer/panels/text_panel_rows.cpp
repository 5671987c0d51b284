/*
 * Produces the control rows of the four text panels by joining each panel's own roles with one
 * shared block of roles. The result is a single table, built on the first call and kept for the
 * rest of the program. Within a panel the own rows come first, and that order matters where two
 * rows share a change code, because lookups take the first.
 */
#include "designer/panels/text_panel_rows.h"

#include <string>
#include <vector>

#include "designer/panels/panel_hints.h"
#include "designer/panels/text_change_codes.h"

namespace {

using Kind = TEditorControlKind;

// The text panels' own hints in the string table.
enum : int {
  // Entries without a value count on from the one before: the trailer is 33104, the data kind
  // 33105 and the expression 33106. Inserting an entry among them would shift the ids that follow.
  kHintCaption = 33101,
  kHintMask = 33103,
  kHintTrailer,
  kHintSysDataKind,
  kHintExpression,
  kHintResetAfterPrint = 33108,
};

// One control of a panel: its name after the panel's prefix.
struct TRoleRow {
  // Null stands for the align-to-band switch, whose suffix comes from the panel's column instead.
  const char* suffix;
  TEditorControlKind kind;
  Integer width;
  int hintId;
  Byte code;
  const char* glyph;
};

constexpr TRoleRow kLabelRoles[] = {{"Caption", Kind::Edit, 120, kHintCaption, kCodeCaption, nullptr}};
constexpr TRoleRow kDbTextRoles[] = {
    {"Field", Kind::DropDown, 150, kHintField, kChangeDataField, nullptr},
    {"Mask", Kind::Edit, 70, kHintMask, kCodeMask, nullptr},
};
constexpr TRoleRow kSysDataRoles[] = {
    {"Text", Kind::Edit, 90, kHintTrailer, kCodeTrailer, nullptr},
    {"Data", Kind::DropDown, 110, kHintSysDataKind, kCodeSysDataKind, nullptr},
};
// Expression must stay ahead of Builder: both carry kCodeExpression, and the panel code expects a
// lookup by that code to give the edit.
constexpr TRoleRow kExprRoles[] = {
    {"Expression", Kind::Edit, 140, kHintExpression, kCodeExpression, nullptr},
    {"Builder", Kind::Dialog, 0, kHintBuilder, kCodeExpression, "FOL_EDITOR"},
    {"Mask", Kind::MaskEdit, 60, kHintMask, kCodeMask, nullptr},
    {"Master", Kind::DropDown, 90, kHintMaster, kCodeMaster, nullptr},
    {"WordWrap", Kind::Switch, 0, kHintWordWrap, kCodeWordWrap, "FOL_WORDWRAP"},
    {"ResetAfterPrint", Kind::Switch, 0, kHintResetAfterPrint, kCodeResetAfterPrint, "FOL_RESET"},
};

// The shared block; the align-to-band switch is named by its panel.
constexpr TRoleRow kBlockRoles[] = {
    {"ParentFont", Kind::Switch, 0, kHintParentFont, kCodeParentFont, "FOL_PARENTFONT"},
    {"FontName", Kind::FontNames, 0, kHintFontName, kCodeFontName, nullptr},
    {"FontSize", Kind::FontSizes, 0, kHintFontSize, kCodeFontSize, nullptr},
    {"TxtColor", Kind::TextColor, 0, kHintTextColor, kCodeTextColor, "FOL_FONTCOLOR"},
    {"BckColor", Kind::BackColor, 0, kHintBackColor, kChangeColor, "FOL_COLOR"},
    {"FontBold", Kind::Switch, 0, kHintBold, kCodeBold, "FOL_FONTB"},
    {"FontItalic", Kind::Switch, 0, kHintItalic, kCodeItalic, "FOL_FONTI"},
    {"FontUnderLine", Kind::Switch, 0, kHintUnderline, kCodeUnderline, "FOL_FONTU"},
    {nullptr, Kind::Switch, 0, kHintAlignToBand, kCodeAlignToBand, "FOL_ALIGNTOBAND"},
    {"AlignmentL", Kind::Choice, 0, kHintAlignLeft, kCodeAlignLeft, "FOL_ALIGNL"},
    {"AlignmentC", Kind::Choice, 0, kHintAlignCenter, kCodeAlignCenter, "FOL_ALIGNC"},
    {"AlignmentR", Kind::Choice, 0, kHintAlignRight, kCodeAlignRight, "FOL_ALIGNR"},
    {"Transparent", Kind::Switch, 0, kHintTransparent, kCodeTransparent, "FOL_TRANSPARENT"},
    {"AutoSize", Kind::Switch, 0, kHintAutoSize, kCodeAutoSize, "FOL_AUTOSIZE"},
    {"AutoStretch", Kind::Switch, 0, kHintAutoStretch, kCodeAutoStretch, "FOL_AUTOSTRETCH"},
    {"Frame", Kind::Frame, 0, kHintFrame, kChangeFrame, "FOL_FRAME"},
};

// What differs from panel to panel: the name, the prefix of the control names, the own roles, the
// align-to-band suffix and whether there is an auto-stretch switch.
struct TPanelColumn {
  const char* panel;
  const char* prefix;
  std::span<const TRoleRow> own;
  const char* alignToBand;
  bool autoStretch;
};

constexpr TPanelColumn kPanels[] = {
    {"edQrLabel", "QrLabel", kLabelRoles, "AlignToBand", true},
    {"edQrDbText", "QrDbText", kDbTextRoles, "Align2Band", true},
    {"edQrSysData", "QrSysData", kSysDataRoles, "AlignToBand", false},
    {"edQrExpr", "QrExpr", kExprRoles, "Align2Band", true},
};

// The rows with the names they point at, made once.
struct TRowTable {
  TRowTable() {
    // The pairs are gathered first so that the number of names is known before one is stored. The
    // label panel gives 17 rows, database text 18, system data 17 (without auto stretch) and
    // expression 22, 74 in all.
    std::vector<std::pair<const TPanelColumn*, const TRoleRow*>> roles;
    for (const TPanelColumn& column : kPanels) {
      for (const TRoleRow& role : column.own) roles.emplace_back(&column, &role);
      for (const TRoleRow& role : kBlockRoles) {
        if (role.code != kCodeAutoStretch || column.autoStretch) roles.emplace_back(&column, &role);
      }
    }
    // Needed for correctness, not speed: the rows keep c_str() pointers into these strings, and a
    // growing vector would move the strings and leave the pointers dangling.
    names.reserve(roles.size());
    for (const auto& [column, role] : roles) {
      // For the database text, "QrDbText" and the role with a null suffix give
      // "QrDbTextAlign2Band".
      names.push_back(std::string(column->prefix) + (role->suffix != nullptr ? role->suffix : column->alignToBand));
      rows.push_back({column->panel, names.back().c_str(), role->kind, role->width, role->hintId, role->code,
                      role->glyph, role->kind == Kind::Choice ? kAlignmentGroup : 0});
    }
  }
  // Must not change once the rows are made, and a copied table would have rows pointing into the
  // names of the source.
  std::vector<std::string> names;
  std::vector<TEditorControlRow> rows;
};

}  // namespace

std::span<const TEditorControlRow> TextPanelRows() {
  // Being static, the table outlives the returned span and the name pointers that callers take
  // from it.
  static const TRowTable table;
  return table.rows;
}
