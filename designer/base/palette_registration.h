#pragma once
// The classes the designer knows from the start: the bands, controls and
// extra controls of the three palette pages, the report and the band-name
// tag, the datasets and data sources on no page, their hints, and the
// classes that report files hold without being placed (datamodule links
// and fields), which are registered for streaming only.
class TFolPaletteRegistry;

// Needs the program texts (page names and hints).
void RegisterDesignerPaletteClasses(TFolPaletteRegistry& registry);
