#pragma once
// The notice that the table ended for the player ("返回大厅" / "查看牌局").
#include "platform/ui/Form.h"

namespace torvelle::connection {

class OtherExitForm : public ui::Form {
public:
    OtherExitForm() : ui::Form(QStringLiteral("frmOtherExit")) {}
    ui::Label Label1{*this, "Label1"};
};

} // namespace torvelle::connection
