#pragma once
// Pictures of the main window with the editor panel of each of some
// controls in its tool strip.
#include <filesystem>
#include <span>
#include <utility>

#include "designer/base/design_form.h"
#include "shell/main_window.h"
#include "tests/support/screenshots.h"

namespace folian::test {

using PanelShot = std::pair<TControl*, const char*>;

// Selects each control alone in `window`, lets the main window show its
// panel and keeps the main window as `name`.png in `folder`.
inline void KeepPanelPictures(TfrmFolian& main, TCustomFolDesignForm& window, std::span<const PanelShot> shots,
                              const std::filesystem::path& folder) {
  main.Show();
  for (const auto& [control, name] : shots) {
    window.Selection().Clear();
    window.Selection().Add(control);
    main.ShowSelectionEditor();
    KeepWindowPicture(main, folder, name);
  }
  window.Selection().Clear();
  main.HideSelectionEditor();
}

}  // namespace folian::test
