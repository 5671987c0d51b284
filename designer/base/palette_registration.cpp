/*
 * Fills the given registry in one call: palette classes by page, then a hint for each row of the
 * table, and last the classes registered for streaming alone. Pages take classes as template
 * arguments while hints go by class name, so the two lists have to be kept in step by hand.
 */
#include "designer/base/palette_registration.h"

#include "designer/base/palette_registry.h"
#include "designer/base/qr_name.h"
#include "designer/files/data_module_link.h"
#include "designer/texts/program_texts.h"
#include "engine/model/band.h"
#include "engine/model/child_band.h"
#include "engine/model/group.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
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
#include "platform/db/data_source.h"
#include "platform/db/fields_blob.h"
#include "platform/db/fields_datetime.h"
#include "platform/db/fields_numeric.h"
#include "platform/db/fields_text.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

namespace {

struct THintRow {
  // Must match the registered class name; the compiler cannot check this text against the type.
  const char* className;
  int stringId;
};

// Each of the eighteen classes on the bands, main and extra pages has a row. TFolQrDbText shares
// number 32424 with TQRDBText, so a change to that text shows on both.
constexpr THintRow kHints[] = {
    {"TQRSubDetail", 32413},  {"TQRBand", 32414},      {"TQRChildBand", 32415}, {"TQRGroup", 32416},
    {"TQRLabel", 32417},      {"TQRExpr", 32418},      {"TQRSysData", 32419},   {"TQRMemo", 32420},
    {"TQRRichText", 32421},   {"TQRShape", 32422},     {"TQRImage", 32423},     {"TQRDBText", 32424},
    {"TQRDBRichText", 32425}, {"TQRDBImage", 32426},   {"TQrHeader", 32427},    {"TQrLine", 32428},
    {"TQrFooter", 32429},     {"TFolQrDbText", 32424},
};

}  // namespace

void RegisterDesignerPaletteClasses(TFolPaletteRegistry& registry) {
  registry.RegisterPaletteClasses<TQRSubDetail, TQRBand, TQRChildBand, TQRGroup>(BandsPageText);
  registry.RegisterPaletteClasses<TQRLabel, TQRDBText, TQRExpr, TQRSysData, TQRMemo, TQRRichText, TQRDBRichText,
                                  TQRShape, TQRImage, TQRDBImage>(MainPageText);
  registry.RegisterPaletteClasses<TQrHeader, TQrLine, TQrFooter, TFolQrDbText>(ExtraPageText);
  // The classes of this call and the next have no row in kHints, so they get no hint here.
  registry.RegisterPaletteClasses<TQRReport, TQRName>("");
  registry.RegisterPaletteClasses<TTable, TQuery, TDataSource>("");
  for (const THintRow& row : kHints) registry.SetPaletteClassHint(row.className, row.stringId);
  // A component stream names its classes as text, so a class must be registered before a stream
  // that holds it can be read. The field types are listed one by one because registering TField
  // does not cover its descendants.
  RegisterStreamingClasses<TFolDataModuleLink, TField, TStringField, TNumericField, TIntegerField, TSmallintField,
                           TWordField, TAutoIncField, TFloatField, TCurrencyField, TBCDField, TBooleanField,
                           TDateTimeField, TDateField, TTimeField, TBinaryField, TBytesField, TVarBytesField,
                           TBlobField, TMemoField, TGraphicField>();
}
