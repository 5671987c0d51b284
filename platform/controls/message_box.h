#pragma once
// Platform-internal: the message box behind TApplication::MessageBox and
// its replaceable hook (application.h).
#include <string>

#include "platform/rtl/types.h"

namespace folian::controls {

Integer RunMessageBox(const std::string& text, const std::string& caption, Cardinal flags);

}  // namespace folian::controls
