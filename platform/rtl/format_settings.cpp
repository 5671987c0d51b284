/*
 * Defines the single settings object that the header's global names refer to.
 */
#include "platform/rtl/format_settings.h"

TFormatSettings FormatSettings;
