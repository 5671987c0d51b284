/*
 * Puts the printable classes into the class registry in one call. Nothing here finds classes by
 * itself, so a new printable kind needs its header included above and its class added to the list.
 */
#include "engine/printables_registration.h"

#include "engine/db_image.h"
#include "engine/db_text.h"
#include "engine/expr_text.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/memo.h"
#include "engine/repeat_db_text.h"
#include "engine/rich_text.h"
#include "engine/shape.h"
#include "engine/sys_data.h"
#include "engine/table_printables.h"
#include "platform/classes/class_registry.h"

void RegisterPrintableClasses() {
  RegisterClasses<TQRCustomLabel, TQRLabel, TQRMemo, TQRDBText, TFolQrDbText, TQRExpr, TQRSysData, TQRShape,
                  TQRImage, TQRDBImage, TQRRichEdit, TQRCustomRichText, TQRRichText, TQRDBRichText, TQRBaseHeader,
                  TQrHeader, TQrTableRow, TQrLine, TQrFooter>();
}
