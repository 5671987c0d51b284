#pragma once
// The controls of the four text panels (label, database text, system data,
// expression), one table row each, in the order they stand on the panel.
#include <span>

#include "designer/panels/editor_controls.h"

std::span<const TEditorControlRow> TextPanelRows();
