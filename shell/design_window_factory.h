#pragma once
// The one place where the shell makes a design window for a new, opened
// or imported report. The window is owned by the application, holds an
// empty report and is listed with the main window (the active form).
class TCustomFolDesignForm;

TCustomFolDesignForm* CreateDesignWindow();
