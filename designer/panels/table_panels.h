#pragma once
// The editor panels of the graphic table: the header (style, colours of
// the header, of the columns and of the lines, line widths, frame with
// inside lines), the line (its header, the columns built from the line's
// band) and the footer (its header).
//
// The colour buttons of the header open their dialog once per selected
// header, inside the apply. The frame picker's inside-line buttons switch
// the lines they show: the vertical one LineVert, the horizontal one
// LineHorz.
class TfrmFolEditors;

void AddTablePanels(TfrmFolEditors& editors);
