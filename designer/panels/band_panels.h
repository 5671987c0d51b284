#pragma once
// The editor panels of the report's structure: the plain band with its
// type, the child band with its parent, the sub-detail with its master,
// dataset and header and footer bands, the group band with its master,
// expression and footer band, and the report itself. Bands are selected
// alone, so each of these panels edits one band at a time.
class TfrmFolEditors;

// Adds the five panels to `editors`.
void AddBandPanels(TfrmFolEditors& editors);
