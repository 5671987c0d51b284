#pragma once
// What the four band panels share: their controls, made from one table of
// roles with the control's name on each panel, and the part of Init and of
// the setter common to every band.
#include <span>
#include <string>

#include "designer/panels/editor_controls.h"

class TQRCustomBand;
class TfrmFolEditors;

// The rows of the band, child band, sub-detail and group panels.
std::span<const TEditorControlRow> BandPanelRows();

// The switch of that name on the editor window is down.
bool SwitchDown(const TfrmFolEditors& editors, const std::string& name);

// The work colour and frame, align to bottom, the font controls, has child
// (where the panel has it), force new column and force new page, from the
// band; `prefix` names the panel's controls ("QrBand").
void ReadBandControls(TfrmFolEditors& editors, const std::string& prefix, const TQRCustomBand& band);
// Codes 9, 11 to 14, 21 to 23, 26, 30, 31 and 33 into the band; any other
// code writes nothing.
void WriteBandCode(TfrmFolEditors& editors, const std::string& prefix, TQRCustomBand& band);
