/*
 * Turns the flags of Windows input messages into TShiftState sets and names the cursor numbers.
 * Mouse messages carry Shift, Ctrl and the buttons but not Alt, while key messages carry only Alt,
 * so each converter asks KeyHeld for what its message lacks. Neither converter sets ssDouble.
 */
#include "platform/controls/control_types.h"

#include "platform/controls/input_state.h"

namespace {
// The high bit of GetKeyState means the key is down; the low bit is the toggle state and is masked
// out.
bool KeyHeld(Word key) { return (GetKeyState(key) & 0x8000) != 0; }
}  // namespace

TShiftState KeysToShiftState(WPARAM keys) {
  TShiftState shift;
  if (keys & MK_SHIFT) shift.Include(ssShift);
  if (keys & MK_CONTROL) shift.Include(ssCtrl);
  if (keys & MK_LBUTTON) shift.Include(ssLeft);
  if (keys & MK_RBUTTON) shift.Include(ssRight);
  if (keys & MK_MBUTTON) shift.Include(ssMiddle);
  if (KeyHeld(VK_MENU)) shift.Include(ssAlt);
  return shift;
}

TShiftState KeyDataToShiftState(LPARAM keyData) {
  TShiftState shift;
  if (KeyHeld(VK_SHIFT)) shift.Include(ssShift);
  if (KeyHeld(VK_CONTROL)) shift.Include(ssCtrl);
  if (keyData & KF_ALTDOWN_LPARAM) shift.Include(ssAlt);
  return shift;
}

void RegisterCursorIdents() {
  // crSize has the same value as crSizeAll (-22), so only crSizeAll is listed and the number maps
  // to one name.
  RegisterIntegerIdents("TCursor", {{crDefault, "crDefault"},   {crNone, "crNone"},
                                    {crArrow, "crArrow"},       {crCross, "crCross"},
                                    {crIBeam, "crIBeam"},       {crSizeNESW, "crSizeNESW"},
                                    {crSizeNS, "crSizeNS"},     {crSizeNWSE, "crSizeNWSE"},
                                    {crSizeWE, "crSizeWE"},     {crUpArrow, "crUpArrow"},
                                    {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
                                    {crNoDrop, "crNoDrop"},     {crHSplit, "crHSplit"},
                                    {crVSplit, "crVSplit"},     {crMultiDrag, "crMultiDrag"},
                                    {crSQLWait, "crSQLWait"},   {crNo, "crNo"},
                                    {crAppStart, "crAppStart"}, {crHelp, "crHelp"},
                                    {crHandPoint, "crHandPoint"}, {crSizeAll, "crSizeAll"}});
}
