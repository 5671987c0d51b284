/*
 * Brings up the control layer first, then registers the database classes and installs the password
 * prompt, all within the initialiser of one local static.
 */
#include "platform/db/db_startup.h"

#include "platform/classes/class_registry.h"
#include "platform/controls/controls_startup.h"
#include "platform/db/data_source.h"
#include "platform/db/db_grid.h"
#include "platform/db/fields_blob.h"
#include "platform/db/fields_datetime.h"
#include "platform/db/fields_numeric.h"
#include "platform/db/fields_text.h"
#include "platform/db/password_prompt.h"
#include "platform/db/query.h"
#include "platform/db/table.h"

void StartDatabase() {
  // The language runs this initialiser on the first call and makes concurrent callers wait. If a
  // step throws, the static stays unset and the next call starts again from StartControls.
  [[maybe_unused]] static const bool started = [] {
    StartControls();
    RegisterClasses<TStringField, TIntegerField, TSmallintField, TWordField, TAutoIncField, TFloatField,
                    TCurrencyField, TBCDField, TBooleanField, TDateTimeField, TDateField, TTimeField, TBytesField,
                    TVarBytesField, TBlobField, TMemoField, TGraphicField>();
    RegisterClasses<TDataSource, TTable, TQuery, TParam, TDBGrid>();
    InstallDatabasePasswordPrompt();
    return true;
  }();
}
