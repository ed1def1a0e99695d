/*
 * Runs the cigarette stake box and its buttons. RoomChipMax is worked out on demand: the change
 * rule, the plus button and the stake button each call GetRoomChipNum while it is below 1. The
 * stake is kept in the user section of the ini file as num, usernameN and chipN keys, found by the
 * own player's name. LoadSavedChip reads it, SaveChip writes it after the stake button sends one,
 * and RefreshChipText puts it back into the box and sends it when the value changed.
 */
#include "props/ChipStake.h"

#include "dispatch/TableHelpers.h"
#include "props/ItemMessages.h"
#include "props/OrderPanel.h"
#include "props/StakeStripInput.h"
#include "table/Table.h"
#include "view/ScaledPictures.h"
#include "wire/ClientMessages.h"
#include "wire/IniFile.h"
#include "wire/NumberText.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <algorithm>

namespace torvelle::rewards {

namespace {

// Set when the room code is 0 or there are no room rows; a matching row may still overwrite it.
constexpr int32_t SmallRoomLimit = 99;
// Picture number passed to LoadPic for the stake button once a stake has been sent.
constexpr int StakeButtonUsed = 1654;
// The prize-pool digits' region of the strip, in twips.
constexpr double DigitsLeft = 350, DigitsRight = 2160, DigitsTop = 100, DigitsBottom = 360;
const QString StakeFileName = QStringLiteral("userinfo.ini");
const QString UserSection = QStringLiteral("user");

double valueOf(const ui::TextBox& box) { return LeadingNumber(box.text()); }

IniFile stakeFile(const Table& c)
{
    IniFile ini;
    ini.SetIniPath(c.platform.process.appPath(), StakeFileName);
    return ini;
}

// A stake read from the file or the box as a 16-bit integer, halves to
// even; values beyond the range take its nearest end.
int16_t toStake(double v)
{
    // NaN gives 0; the clamp runs before rounding, so 40000 -> 32767 and 2.5 -> 2.
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(std::clamp(v, -32768.0, 32767.0));
    return static_cast<int16_t>(r);
}

// The room code: the third byte of the room word.
int roomCode(double roomWord)
{
    // Negative, NaN and values of 2^64 or more give 0, which keeps the cast to uint64_t defined;
    // 0x123456 gives (0x123456 >> 16) & 0xFF = 0x12 = 18.
    if (!(roomWord >= 0) || roomWord >= 18446744073709551616.0)
        return 0;
    return static_cast<int>((static_cast<uint64_t>(roomWord) >> 16) & 0xFF);
}

// The own account's entry in the stake file (1..num), 0 when absent.
int accountEntry(const IniSection& user, const QString& name, int count)
{
    // Checks username1..usernameCount in order and returns the first match, so a repeated name
    // resolves to its lowest entry; a count of 0 or below finds nothing.
    for (int i = 1; i <= count; ++i)
        if (user.value(QStringLiteral("username%1").arg(i)) == name)
            return i;
    return 0;
}

const QString& ownName(const Table& c) { return c.table.Players[0].Name; }

// Shows the help panel, its picture decoded the first time.
void openHelp(Table& c)
{
    ui::PictureBox& help = c.view.MainForm.Pic_chipinfo;
    view::OpenWithDesignPicture(c.view, c.platform.pictures, help.Picture, QStringLiteral("chip-info"),
                                view::AtScale::Window);
    help.Visible = true;
}

} // namespace

void GetRoomChipNum(Table& c)
{
    auto& r = c.rewards;
    r.RoomChipMax = 0;
    const int code = roomCode(c.dispatch.Users[0].RoomWord);
    // RoomChips is read from index 1 and never past its last index; a RoomChipCount of 5 with size
    // 4 gives rows = 3.
    const int rows = std::min<int>(r.RoomChipCount, int(r.RoomChips.size()) - 1);
    if (code == 0 || rows < 1)
        r.RoomChipMax = SmallRoomLimit;
    for (int i = 1; i <= rows; ++i)
        if (LeadingNumber(r.RoomChips[std::size_t(i)].Id) == code) {
            r.RoomChipMax = r.RoomChips[std::size_t(i)].Num;
            break;
        }
    // A matched row whose Num is below 1 counts as no match, and the "other" row is tried next; if
    // there is none, RoomChipMax can stay 0.
    if (r.RoomChipMax >= 1)
        return;
    for (int i = 1; i <= rows; ++i)
        if (r.RoomChips[std::size_t(i)].Id == QStringLiteral("other")) {
            r.RoomChipMax = r.RoomChips[std::size_t(i)].Num;
            return;
        }
}

int16_t LoadSavedChip(const Table& c)
{
    // Without a file the default stake is 1, and the file is not created.
    if (!QFileInfo::exists(QDir(c.platform.process.appPath()).filePath(StakeFileName)))
        return 1;
    const IniFile ini = stakeFile(c);
    const IniSection user = ini.GetIniSection(UserSection);
    const int count = toStake(LeadingNumber(user.value(QStringLiteral("num"))));
    const int i = accountEntry(user, ownName(c), count);
    if (i == 0)
        return 1;
    const int16_t v = toStake(LeadingNumber(user.value(QStringLiteral("chip%1").arg(i))));
    return v < 1 ? int16_t(1) : v;
}

void SaveChip(const Table& c, int16_t n)
{
    IniFile ini = stakeFile(c);
    const IniSection user = ini.GetIniSection(UserSection);
    const int count = toStake(LeadingNumber(user.value(QStringLiteral("num"))));
    const int i = accountEntry(user, ownName(c), count);
    if (i > 0) {
        ini.WriteIniKey(UserSection, QStringLiteral("chip%1").arg(i), QString::number(n));
        return;
    }
    // A new account goes at num + 1, with a missing or negative num counting as 0 so the first
    // account is entry 1; num, name and stake are written together.
    const int added = std::max(count, 0) + 1;
    ini.WriteIniKeys(UserSection, {{QStringLiteral("num"), QString::number(added)},
                                   {QStringLiteral("username%1").arg(added), ownName(c)},
                                   {QStringLiteral("chip%1").arg(added), QString::number(n)}});
}

// The rules run in order: leading number, truncation, negative to 1, room limit, count owned. With
// 5 owned and a limit of 99, typing 12.7 gives "12", which is at least 5, so the order panel may
// open and the box becomes "5".
void Txt_chip_Change(Table& c)
{
    view::MainForm& f = c.view.MainForm;
    ui::TextBox& box = f.Txt_chip;
    // A count or a limit below 0 counts as 0: the rules would otherwise
    // rewrite the box back and forth without end.
    const int32_t owned = std::max(GetMyItemCount(c.rewards, ItemCigarette), 0);
    if (!box.text().isEmpty() && !IsNumericText(box.text()))
        box.setText(DecimalText(valueOf(box)));
    if (!box.text().isEmpty())
        box.setText(DecimalText(std::trunc(valueOf(box))));
    // A negative value becomes 1, not 0.
    if (valueOf(box) < 0)
        box.setText(QStringLiteral("1"));
    if (c.rewards.RoomChipMax < 1)
        GetRoomChipNum(c);
    const int32_t limit = std::max(c.rewards.RoomChipMax, 0);
    if (valueOf(box) > limit)
        box.setText(QString::number(limit));
    // Because the test is >=, a stake equal to the count owned also opens the order panel when the
    // item has a price.
    if (valueOf(box) >= owned) {
        if (GetGoodsPrice(c.rewards.Goods, ItemCigarette) > 0)
            ShowOrderPanel(c);
        ResetOrderPanel(c);
        box.setText(QString::number(owned));
    }
}

void RefreshChipText(Table& c, bool force)
{
    ui::TextBox& box = c.view.MainForm.Txt_chip;
    const int16_t saved = LoadSavedChip(c);
    const int32_t owned = GetMyItemCount(c.rewards, ItemCigarette);
    // Rounded before the box is rewritten, so the send test compares the old value with the new
    // one.
    const double before = std::nearbyint(valueOf(box));
    if (owned <= 0)
        box.setText(QStringLiteral("0"));
    else if (owned < saved)
        box.setText(QStringLiteral("1"));
    else
        box.setText(QString::number(saved));
    const double now = valueOf(box);
    // Only a positive stake is sent, so the "0" shown when nothing is owned is never sent; force
    // resends an unchanged value.
    if (now > 0 && (now != before || force))
        SendItemOrder(c, wire::ItemOrderStake, ItemCigarette, static_cast<int32_t>(std::nearbyint(now)));
}

void Img_add_bt_Click(Table& c)
{
    if (c.rewards.RoomChipMax < 1)
        GetRoomChipNum(c);
    ui::TextBox& box = c.view.MainForm.Txt_chip;
    // The limit is compared with the value before the increment, so at 99 with a limit of 99 the
    // box becomes 100.
    if (valueOf(box) <= c.rewards.RoomChipMax)
        box.setText(DecimalText(valueOf(box) + 1));
}

void Img_reduce_bt_Click(Table& c)
{
    ui::TextBox& box = c.view.MainForm.Txt_chip;
    // A value of 1 or less is left as it is.
    if (valueOf(box) > 1)
        box.setText(DecimalText(valueOf(box) - 1));
}

void Img_chip_bt_Click(Table& c)
{
    ui::Image& button = c.view.MainForm.Img_chip_bt;
    if (!button.Enabled)
        return;
    if (c.rewards.RoomChipMax < 1)
        GetRoomChipNum(c);
    const int32_t owned = GetMyItemCount(c.rewards, ItemCigarette);
    const double v = valueOf(c.view.MainForm.Txt_chip);
    // The stake must be positive, within RoomChipMax and no more than the count owned; otherwise
    // nothing happens.
    if (!(v > 0 && v <= c.rewards.RoomChipMax && v <= owned))
        return;
    // When the send fails, the button stays enabled and nothing is saved.
    if (!SendItemOrder(c, wire::ItemOrderStake, ItemCigarette, static_cast<int32_t>(std::nearbyint(v))))
        return;
    button.Enabled = false;
    dispatch::LoadPic(c, button, StakeButtonUsed);
    button.Tag = QStringLiteral("2");
    SaveChip(c, toStake(v));
}

void Img_yan_Click(Table& c)
{
    ui::PictureBox& help = c.view.MainForm.Pic_chipinfo;
    if (help.Visible) {
        help.Visible = false;
        return;
    }
    openHelp(c);
    help.ZOrder(0);
    // Tag "0" marks a panel opened by click and "1" one opened by hover; Pic_prize_MouseMove hides
    // only a "1" panel when the pointer leaves the digits.
    help.Tag = QStringLiteral("0");
}

void Lb_prize_MouseMove(Table& c)
{
    ui::PictureBox& help = c.view.MainForm.Pic_chipinfo;
    // A panel already shown keeps its tag, so a panel opened by click is not turned into a hover
    // one.
    if (help.Visible)
        return;
    openHelp(c);
    help.Tag = QStringLiteral("1");
}

void Pic_prize_MouseMove(Table& c, double x, double y)
{
    ui::PictureBox& help = c.view.MainForm.Pic_chipinfo;
    // The digits' region of the full-size strip, shrunk with a small one.
    const double sx = c.view.XScale, sy = c.view.YScale;
    // The region scales with XScale and YScale; at XScale 0.5 the digits span x 175..1080.
    const bool onDigits = x >= DigitsLeft * sx && x <= DigitsRight * sx && y >= DigitsTop * sy && y <= DigitsBottom * sy;
    if (onDigits)
        Lb_prize_MouseMove(c);
    else if (help.Visible && help.Tag == QStringLiteral("1"))
        help.Visible = false;
    ResetStripHovers(c);
}

} // namespace torvelle::rewards
