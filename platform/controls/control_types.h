#pragma once
// The small types of the control layer: alignment, shift state, mouse
// buttons, cursors, control styles, drag state, modal results and the event
// signatures that controls and forms publish.
#include <string>

#include "platform/classes/alignment.h"
#include "platform/classes/event.h"
#include "platform/classes/properties.h"
#include "platform/classes/set.h"
#include "platform/controls/messages.h"

class TObject;
class TDragObject;

FOLIAN_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient);

FOLIAN_ENUM(TShiftStateFlag, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble);
using TShiftState = TSet<TShiftStateFlag>;
FOLIAN_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle);

// The shift state of a mouse message's MK_* flags (Alt from the key state).
TShiftState KeysToShiftState(WPARAM keys);
// The shift state of a key message: Shift and Ctrl from the key state, Alt
// from lParam bit 29.
TShiftState KeyDataToShiftState(LPARAM keyData);

// Cursors: the class library's numbers (negative: the stock cursors).
using TCursor = std::int16_t;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6,
                  crSizeNS = -7, crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11,
                  crDrag = -12, crNoDrop = -13, crHSplit = -14, crVSplit = -15, crMultiDrag = -16,
                  crSQLWait = -17, crNo = -18, crAppStart = -19, crHelp = -20, crHandPoint = -21,
                  crSizeAll = -22, crSize = -22;
// Registers the "TCursor" identifier map (start-up).
void RegisterCursorIdents();

// What a control does and shows (ControlStyle).
FOLIAN_ENUM(TControlStyleFlag, csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed,
            csSetCaption, csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible,
            csReplicatable, csNoStdEvents, csDisplayDragImage, csReflector, csActionClient, csMenuEvents);
using TControlStyle = TSet<TControlStyleFlag>;
// Passing states of a control (ControlState).
enum TControlStateFlag {
  csLButtonDown,
  csClicked,
  csPalette,
  csReadingState,
  csAlignmentNeeded,
  csFocusing,
  csCreating,
  csPaintCopy,
  csCustomPaint,
  csDestroyingHandle,
  csDocking
};
using TControlState = TSet<TControlStateFlag>;

FOLIAN_ENUM(TDragMode, dmManual, dmAutomatic);
FOLIAN_ENUM(TDragState, dsDragEnter, dsDragLeave, dsDragMove);

// Border styles of forms; panels and scroll boxes use bsNone and bsSingle.
FOLIAN_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);
using TBorderStyle = TFormBorderStyle;
FOLIAN_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace);
using TBevelWidth = Integer;
using TBorderWidth = Integer;

// Modal results: what ShowModal returns.
using TModalResult = Integer;
constexpr TModalResult mrNone = 0, mrOk = IDOK, mrCancel = IDCANCEL, mrAbort = IDABORT, mrRetry = IDRETRY,
                       mrIgnore = IDIGNORE, mrYes = IDYES, mrNo = IDNO, mrAll = mrNo + 1;

using THelpContext = Integer;

// Event signatures.
using TMouseEvent = TEvent<void(TObject* sender, TMouseButton button, TShiftState shift, Integer x, Integer y)>;
using TMouseMoveEvent = TEvent<void(TObject* sender, TShiftState shift, Integer x, Integer y)>;
using TKeyEvent = TEvent<void(TObject* sender, Word& key, TShiftState shift)>;
using TKeyPressEvent = TEvent<void(TObject* sender, char& key)>;
using TDragOverEvent =
    TEvent<void(TObject* sender, TObject* source, Integer x, Integer y, TDragState state, bool& accept)>;
using TDragDropEvent = TEvent<void(TObject* sender, TObject* source, Integer x, Integer y)>;
using TStartDragEvent = TEvent<void(TObject* sender, TDragObject*& dragObject)>;
using TEndDragEvent = TEvent<void(TObject* sender, TObject* target, Integer x, Integer y)>;
