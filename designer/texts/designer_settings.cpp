/*
 * Gives the settings their storage; all readers share these single, writable copies.
 */
#include "designer/texts/designer_settings.h"

Integer GridX = 10;
Integer GridY = 10;
bool GridOn = false;
bool ShowBandNames = false;
bool AutoHide = false;
bool KeepInParent = false;
std::string DefCharSet = "DEFAULT_CHARSET";
