/*
 * Hands the printable classes to the class registry in one call, so that a report stream can
 * create them by class name; a class missing from this list has to be registered elsewhere before
 * a report that holds it is read.
 */
#include "engine/printables/printables_registration.h"

#include "engine/printables/db_image.h"
#include "engine/printables/db_text.h"
#include "engine/printables/expr_text.h"
#include "engine/printables/image.h"
#include "engine/printables/label.h"
#include "engine/printables/memo.h"
#include "engine/printables/repeat_db_text.h"
#include "engine/printables/rich_text.h"
#include "engine/printables/shape.h"
#include "engine/printables/sys_data.h"
#include "engine/printables/table_printables.h"
#include "platform/classes/class_registry.h"

void RegisterPrintableClasses() {
  RegisterClasses<TQRCustomLabel, TQRLabel, TQRMemo, TQRDBText, TFolQrDbText, TQRExpr, TQRSysData, TQRShape,
                  TQRImage, TQRDBImage, TQRRichEdit, TQRCustomRichText, TQRRichText, TQRDBRichText, TQRBaseHeader,
                  TQrHeader, TQrTableRow, TQrLine, TQrFooter>();
}
