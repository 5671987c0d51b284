#pragma once
// The editor panels of the graphic controls: the shape (pen, brush, shape
// type, frame), the image held in the report (picture file, centre, auto
// size or stretch, frame) and the image from a database field (field,
// centre, stretch, frame).
//
// The image's picture button reads a bmp, ico, emf or wmf file into the
// work picture; a file that cannot be read is told in a message box and
// changes nothing.
class TfrmFolEditors;

// These three and the graphic table's panels (table_panels.h).
void AddShapePanels(TfrmFolEditors& editors);
