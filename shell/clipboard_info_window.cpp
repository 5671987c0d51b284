#include "shell/clipboard_info_window.h"

TForm* frmtest = nullptr;
