#pragma once
// Windows of the table that are not built yet, each a bare form of its name
// so that the keys, the button bar and the click-away can hide and show it.
// Each is replaced by the real window when that is built.
#include "ui/Form.h"

namespace torvelle::connection {

struct PendingWindows {
    // The sound settings (joined with the settings window when it lands).
    ui::Form VosSet{QStringLiteral("VosSet")};
    // The rules window (joined with the rules window when it lands).
    ui::Form FrmRule{QStringLiteral("FrmRule")};
    // The emoticon picker, the jade exchange, the VIP and the goods windows.
    ui::Form frmBiaoqing{QStringLiteral("frmBiaoqing")};
    ui::Form exchangeFrm{QStringLiteral("exchangeFrm")};
    ui::Form FrmVip{QStringLiteral("FrmVip")};
    ui::Form FrmGoods{QStringLiteral("FrmGoods")};
};

} // namespace torvelle::connection
