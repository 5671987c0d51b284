#pragma once
// The tables the main window is built from: its menu items, the items of
// its popups and the speed-button pool.
#include <span>

#include "platform/controls/shortcuts.h"
#include "shell/main_window.h"

using TFolianCommand = void (TfrmFolian::*)();

// A menu item: its parent item ("" for the bar), the string id of its
// caption (hint: id + 1), its shortcut and its handler (null for a menu).
struct TMenuRow {
  const char* name;
  const char* parent;
  int textId;
  TShortCut shortCut;
  TFolianCommand handler;
};

// A popup's item; text 0 is a separator.
struct TPopupRow {
  const char* menu;
  const char* name;
  int textId;
  TFolianCommand handler;
};

enum class TPoolCategory { File, Edit, View, Tools };

// A speed button of the pool, in pool order: its pool row (1 or 2), the
// menu text whose hint it takes, its handler and its category.
struct TPoolRow {
  const char* name;
  int row;
  int textId;
  TFolianCommand handler;
  TPoolCategory category;
};

extern const std::span<const TPoolRow> kPool;
