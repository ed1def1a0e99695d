/*
 * Runs the VIP window. A click on a seat's VIP badge reads that player's grade, sets the window's
 * picture for it and shows the window over the table. The open and close images swap to lit
 * pictures under the pointer, and a move over the form puts both back. Each image's Tag ("0" or
 * "1") records which picture it shows, so a move reloads a picture only when that state changes.
 */
#include "rewards/VipWindow.h"

#include "client/Client.h"
#include "rewards/ShopLinks.h"
#include "rewards/WindowShow.h"
#include "view/ControlPictures.h"
#include "view/Pictures.h"

namespace torvelle::rewards {

namespace {

constexpr int OpenFace = 523, OpenLit = 524, CloseFace = 1551, CloseLit = 1550;
const QString Normal = QStringLiteral("0"), Lit = QStringLiteral("1");

// The Tag is set together with the picture, so the hover handlers can tell lit from normal without
// reloading.
void show(Client& c, ui::Image& im, int id, const QString& tag)
{
    im.Tag = tag;
    view::LoadResPic(c.platform.pictures, id, view::kPictureType, im);
}

// 4695 by 4395 equal the constructor's 313 * 15 by 293 * 15, and both images start with their
// normal picture.
void Form_Load(Client& c, VipForm& f)
{
    f.Width = 4695;
    f.Height = 4395;
    f.ImgOpenvip.Move(45, 250);
    f.Imgclose.Move(280, 12);
    show(c, f.ImgOpenvip, OpenFace, Normal);
    show(c, f.Imgclose, CloseFace, Normal);
}

void Form_MouseMove(Client& c, VipForm& f)
{
    if (f.ImgOpenvip.Tag == Lit)
        show(c, f.ImgOpenvip, OpenFace, Normal);
    if (f.Imgclose.Tag == Lit)
        show(c, f.Imgclose, CloseFace, Normal);
}

void wire(Client& c, VipForm& f)
{
    Client* cl = &c;
    VipForm* fp = &f;
    f.onLoad = [cl, fp] { Form_Load(*cl, *fp); };
    f.onMouseMove = [cl, fp](int, int, double, double) { Form_MouseMove(*cl, *fp); };
    f.onMouseDown = [fp](int, int, double, double) { fp->StartSystemMove(); };
    f.ImgOpenvip.onMouseMove = [cl, fp](int, int, double, double) {
        if (fp->ImgOpenvip.Tag == Normal) show(*cl, fp->ImgOpenvip, OpenLit, Lit);
    };
    f.Imgclose.onMouseMove = [cl, fp](int, int, double, double) {
        if (fp->Imgclose.Tag == Normal) show(*cl, fp->Imgclose, CloseLit, Lit);
    };
    f.ImgOpenvip.onClick = [cl] { OpenVipPage(*cl); };
    f.Imgclose.onClick = [fp] { fp->Hide(); };
}

} // namespace

VipForm::VipForm() : ui::Form(QStringLiteral("FrmVip"))
{
    ScaleMode = ui::ScalePixels;
    Width = 313 * 15;
    Height = 293 * 15;
}

std::unique_ptr<VipForm> MakeVipForm(Client& c)
{
    auto f = std::make_unique<VipForm>();
    wire(c, *f);
    return f;
}

void initFrm(Client& c, VipForm& f, int grade)
{
    if (grade < 0 || grade > 6)
        return;
    // The picture is loaded into a copy and assigned only when LoadResPic reports success, so a
    // failed load keeps the current background.
    ui::Picture pic = f.Picture;
    if (view::LoadResPic(c.platform.pictures, 524 + grade, view::kPictureType, pic))
        f.Picture = pic;
}

void img_vip_Click(Client& c, int index)
{
    if (index < 0 || index > 2)
        return;
    // Users is indexed by the relative seat 0..2 checked above. A grade outside 1..6, such as 0,
    // opens nothing.
    const int grade = c.dispatch.Users[std::size_t(index)].VipGrade;
    if (grade < 1 || grade > 6)
        return;
    VipForm& f = *c.shop.FrmVip;
    initFrm(c, f, grade);
    ShowOverTable(f, f.EverShown, c.view.MainForm);
}

void WireVipWindow(Client& c)
{
    Client* cl = &c;
    c.view.MainForm.img_vip.onClick = [cl](int i) { img_vip_Click(*cl, i); };
}

} // namespace torvelle::rewards
