#pragma once
// Windows of the table that are not built yet, each a bare form of its name
// so that the keys, the button bar and the click-away can hide and show it.
// Each is replaced by the real window when that is built.
#include "ui/Form.h"

namespace torvelle::connection {

struct PendingWindows {
    // The emoticon picker.
    ui::Form frmBiaoqing{QStringLiteral("frmBiaoqing")};
};

} // namespace torvelle::connection
