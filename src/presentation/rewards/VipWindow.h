#pragma once
// The VIP window: a seat's VIP badge shows the picture of that player's
// grade, with the button that opens the signed VIP recharge page.
#include "ui/Form.h"

#include <memory>

namespace torvelle {
struct Client;
namespace rewards {

class VipForm : public ui::Form {
public:
    VipForm();
    ui::Image ImgOpenvip{*this, "ImgOpenvip"};
    ui::Image Imgclose{*this, "Imgclose"};
    // The window has been shown once (it is centred over the table then).
    bool EverShown = false;
};

std::unique_ptr<VipForm> MakeVipForm(Client& c);
// Grades 0..6 take the window's picture 524 + grade; others change nothing.
void initFrm(Client& c, VipForm& f, int grade);
// The badge of relative seat index: a VIP grade (1..6) shows the window.
void img_vip_Click(Client& c, int index);
void WireVipWindow(Client& c);

} // namespace rewards
} // namespace torvelle
