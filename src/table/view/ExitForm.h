#pragma once
// The quit confirmation ("退出"): its three texts are pictures. Label1 asks
// "您真的要退出吗？", Label2 warns that a hand runs, Label3 that the hand is
// about to start.
#include "ui/Form.h"

namespace torvelle::view {

class ExitForm : public ui::Form {
public:
    ExitForm() : ui::Form(QStringLiteral("frmExit"))
    {
        Caption = QStringLiteral("退出");
        Width = 4800;
        Height = 2730;
        Label1.Move(840, 960, 2925, 540);
        Label2.Move(240, 360, 4290, 660);
        Label3.Move(240, 480, 4215, 1050);
        Label3.Visible = false;
        pbCloseMe.Move(720, 1725, 1050, 555);
        pbCancel.Move(2760, 1725, 1050, 555);
    }
    ui::Image Label1{*this, "Label1"};
    ui::Image Label2{*this, "Label2"};
    ui::Image Label3{*this, "Label3"};
    ui::Image pbCloseMe{*this, "pbCloseMe"};
    ui::Image pbCancel{*this, "pbCancel"};
};

} // namespace torvelle::view
