#pragma once
// TFolEditPanel: the base of the data manager's edit panels (one per
// dataset class). A panel is laid out from the layout registered under its
// own class name, as a form is read from its resource; then it drops its
// caption and outer bevel. Panels were designed as forms, so a component
// stream of one may hold the form properties PixelsPerInch and TextHeight:
// they are read and dropped, and never written.
#include <span>
#include <string>

#include "designer/widgets/window_layout.h"
#include "platform/controls/panels.h"

class TFolEditPanel : public TPanel {
  FOLIAN_CLASS(TFolEditPanel, TPanel)

 public:
  explicit TFolEditPanel(TComponent* owner) : TPanel(owner) {}
  // Raises EResNotFound "Resource <CLASS NAME> not found" when no layout is
  // registered under the panel's class name.
  void AfterConstruction() override;
  void DefineProperties(TFiler& filer) override;
};

// The layout of the panels of class `className` (the exact class, any
// case); a second registration of the name replaces the first. The rows
// must stay valid for the program's life (a table compiled in).
void RegisterEditPanelLayout(const std::string& className, std::span<const TLayoutRow> rows);
