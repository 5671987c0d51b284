#pragma once
// TfrmFolEditors: the hidden window that owns the editor panels of the
// selected report controls. The main window moves the panel of the first
// selected control's class into its tool strip and calls its Init; a
// change in the panel becomes a change code, and one apply loop writes it
// into every selected control that is not blocked for editing, marks the
// design modified and re-reads the panel.
//
// The window keeps one temporary file (prefix "FOL", mode 0600) from its
// creation to its destruction for the rich-text panel.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "designer/panels/editor_controls.h"
#include "engine/model/frame.h"
#include "platform/controls/form.h"
#include "platform/graphics/color.h"
#include "platform/rtl/temp_file.h"

class TFolPanel;
class TQrHeader;

// One editor panel: the class it edits and the two halves of its work.
struct TEditorPanelDef {
  std::string name;  // "edQrLabel" edits the class "TQrLabel"
  TClass edits;
  int hintId;
  std::string activeControl;  // empty: none
  // Init: copies the first selected control of the class into the panel.
  std::function<void(TComponent& control)> read;
  // The setter: writes the property ChangeCode names into one control of
  // the class; a code it does not know writes nothing.
  std::function<void(TComponent& control)> write;
};

// The dialog a panel runs for its Dialog buttons: true on OK.
using TPanelDialog = std::function<bool(TControl& button)>;

// Set while an apply runs or a panel is being filled: no apply starts then.
extern bool ApplyBusy;

class TfrmFolEditors : public TForm {
  FOLIAN_CLASS(TfrmFolEditors, TForm)

 public:
  using TSetter = std::function<void(TComponent* component)>;

  // Makes the temporary file.
  explicit TfrmFolEditors(TComponent* owner);
  ~TfrmFolEditors() override;

  // Makes the panel with its rows of `controls` and registers it as the
  // editor panel of its class; `dialog` serves its Dialog buttons. Raises
  // EComponentError for a name that does not begin with "ed" and a class
  // name.
  TFolPanel* AddPanel(TEditorPanelDef def, std::span<const TEditorControlRow> controls, TPanelDialog dialog = {});

  // Runs CurrentSetter over the selection: blocked controls (Tag bit 2)
  // are skipped and code 2 reaches the first selected control only; then
  // the design is marked modified, the panel re-read (code 1) and the grab
  // handles placed again. Nothing while ApplyBusy.
  void ApplyToSelection();

  // ChangeCode 0; the colour dialog from WorkColor; on OK WorkColor := the
  // choice and ChangeCode 26.
  void EditColor();
  // ChangeCode 0; the frame picker below `sender` on WorkFrame; 9 on OK.
  void EditFrame(TControl& sender);
  // The colour chosen in a dialog preset to `color`, or `color` on Cancel.
  static TColor SelectColor(TColor color);
  // The four sides, width and colour (never the style) between a control's
  // frame and WorkFrame.
  void FrameToWork(const TQRFrame& frame);
  void WorkToFrame(TQRFrame& frame) const;
  // FrameToWork on a graphic-table header's frame and its two inside-line
  // switches into WorkLineHorz and WorkLineVert; and back.
  void HeaderToWork(const TQrHeader& header);
  void WorkToHeader(TQrHeader& header) const;

  const std::string& TempFileName() const { return tempFile_.FileName(); }
  TQRFrame& WorkFrame() { return workFrame_; }
  bool WorkLineHorz = false;
  bool WorkLineVert = false;
  TColor WorkColor = clBlack;
  TColor TextColorStart = clBlack;
  TColor BackColorStart = clBlack;
  Byte ChangeCode = 0;
  TSetter CurrentSetter;

 private:
  struct TEditorPanel {
    TEditorPanelDef def;
    TFolPanel* panel;
    TPanelDialog dialog;
  };
  // The Init protocol: the first selected control of the class, read
  // with ApplyBusy set so that the filled controls start no apply.
  void InitPanel(const TEditorPanel& panel);
  // The setter protocol: code 1 re-reads the panel; a control of the class
  // gets the write.
  void RunSetter(const TEditorPanel& panel, TComponent* component);
  // The click protocol: the row's code, after its dialog for a dialog
  // button, then an apply with the panel's setter.
  void ControlTouched(const TEditorPanel& panel, TControl& control, const TEditorControlRow& row);

  TTempFile tempFile_;
  TQRFrame workFrame_;
  std::vector<std::unique_ptr<TEditorPanel>> panels_;
};

extern TfrmFolEditors* frmFolEditors;
