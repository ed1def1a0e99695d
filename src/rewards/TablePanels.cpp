/*
 * Resets two table panels: the jade task panel is hidden and its count zeroed, and the prize-chip
 * input is emptied with its button enabled, its picture reloaded, its tag set to "0" and the sort
 * button brought to the front.
 */
#include "rewards/TablePanels.h"

#include "shared/Client.h"
#include "view/ControlPictures.h"

namespace torvelle::rewards {

void HideJadeTask(Client& c)
{
    c.view.MainForm.Pic_Jadetask.Visible = false;
    c.rewards.JadeCount = 0;
}

void InitPrizeChipUI(Client& c)
{
    view::MainForm& f = c.view.MainForm;
    f.Txt_chip.setText(QString());
    f.Img_chip_bt.Enabled = true;
    view::LoadResPic(c.platform.pictures, 1652, view::kPictureType, f.Img_chip_bt);
    f.Img_chip_bt.Tag = QStringLiteral("0");
    f.bt_prizesort.ZOrder(0);
}

} // namespace torvelle::rewards
