#pragma once
// The notice that the table ended for the player ("返回大厅" / "查看牌局"):
// the server's text over the same panel as the quit confirmation.
#include "ui/Form.h"

namespace torvelle::view {

class OtherExitForm : public ui::Form {
public:
    OtherExitForm() : ui::Form(QStringLiteral("frmOtherExit"))
    {
        Caption = QStringLiteral("退出");
        Width = 4800;
        Height = 2730;
        // The notice wraps within the label, which reaches down to the
        // buttons: three lines of the server's text show.
        Label1.Move(480, 600, 3855, 1140);
        Label1.WordWrap = true;
        Label1.BackStyle = 0;
        Label1.FontSize = 14.25;
        imgOK.ToolTipText = QStringLiteral("返回大厅");
        imgCancel.ToolTipText = QStringLiteral("查看牌局");
    }
    ui::Label Label1{*this, "Label1"};
    ui::Image imgOK{*this, "imgOK"};          // "返回大厅"
    ui::Image imgCancel{*this, "imgCancel"};  // "查看牌局"
};

} // namespace torvelle::view
