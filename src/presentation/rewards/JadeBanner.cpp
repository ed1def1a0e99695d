/*
 * Lays out and shows the jade banner on the main form: a large animated jade picture, the banner
 * frame and a row of digit pictures for the jade count. InitJadeTask resets the jade state, reads
 * the task file and lays everything out hidden. ShowJadeGain shows the jade and the banner,
 * rebuilds one digit picture per character of JadeAmount through rebuildDigits, sets each digit's
 * cell through ShowJadeDigits and records when the banner appeared.
 */
#include "rewards/JadeBanner.h"

#include "client/Client.h"
#include "props/TablePanels.h"
#include "view/ControlPictures.h"
#include "view/Scale.h"

namespace torvelle::rewards {

namespace {

constexpr int JadeSheet = 803, BannerPicture = 805, DigitSheet = 804;
constexpr int DigitWidth = 22, DigitHeight = 29;

// Hidden, stopped on its cell, running on 100 ms a cell while hidden.
void prepareHidden(ui::APNG& a, int sheet, int countX, int countY)
{
    // The sheet is cut into countX by countY cells; digits use a column of 10 cells.
    a.LoadAnimation(sheet, 0, 0, countX, countY);
    a.Pause();
    a.Visible = false;
}

void layOutBanner(Client& c)
{
    auto& f = c.view.MainForm;
    const view::ViewState& v = c.view;
    ui::APNG& jade = f.APNG_Jadefinish;
    prepareHidden(jade, JadeSheet, 4, 4);
    // The jade picture is square, sized on the vertical scale.
    jade.Width = jade.Height = view::ScaleY(v, 350);
    jade.Left = view::ScaleX(v, 340);
    jade.Top = view::ScaleY(v, 171);
    jade.ZOrder(0);
    jade.Start(-1, 100);

    ui::APNG& banner = f.APNG_JadeKuang;
    prepareHidden(banner, BannerPicture, 1, 1);
    banner.Width = 418;
    banner.Height = 86;
    // The banner starts 30 units left of the jade and overlaps its lower 50 units.
    banner.Left = jade.Left - view::ScaleX(v, 30);
    banner.Top = jade.Top + jade.Height - view::ScaleX(v, 50);
    banner.ZOrder(1);
    banner.Start(-1, 100);

    ui::APNG& first = f.APNG_JadeNum(0);
    prepareHidden(first, DigitSheet, 1, 10);
    first.Width = DigitWidth;
    first.Height = DigitHeight;
    first.Left = banner.Left + view::ScaleX(v, 134);
    first.Top = banner.Top + view::ScaleX(v, 30);
    first.ZOrder(0);
    for (auto& digit : f.APNG_JadeNum)
        digit.Visible = false;
}

// Left of digit j of a count of n characters inside the banner.
double digitOffset(int n, int j)
{
    // Offsets in design units: up to four digits sit 20 apart, starting 10 further left for each
    // extra digit; three digits go to 170, 190 and 210. Five or more sit 16 apart from 140.
    switch (n) {
    case 1: return 190;
    case 2: return 180 + 20 * j;
    case 3: return 170 + 20 * j;
    case 4: return 160 + 20 * j;
    default: return 140 + 16 * j;
    }
}

// One digit picture per character of the count, placed left to right,
// stopped and hidden.
void rebuildDigits(Client& c, int n)
{
    auto& f = c.view.MainForm;
    auto& digits = f.APNG_JadeNum;
    // Element 0 is never unloaded, so the loop below loads elements 1 to n-1 to make n digits.
    while (digits.ubound() > 0)
        digits.Unload(digits.ubound());
    for (int j = 1; j < n; ++j) {
        ui::APNG& d = digits.Load(j);
        d.LoadAnimation(DigitSheet, 0, 0, 1, 10);
        d.Pause();
        d.Visible = false;
        d.Width = DigitWidth;
        d.Height = DigitHeight;
    }
    const ui::APNG& banner = f.APNG_JadeKuang;
    for (int j = 0; j < n; ++j) {
        ui::APNG& d = digits(j);
        d.Top = banner.Top + view::ScaleX(c.view, 30);
        d.Left = banner.Left + view::ScaleX(c.view, digitOffset(n, j));
        d.ZOrder(0);
    }
    // Every digit stays hidden and stopped until ShowJadeDigits sets its cell and shows it.
    for (auto& d : digits) {
        d.Pause();
        d.Visible = false;
    }
}

} // namespace

void InitJadeTask(Client& c)
{
    auto& r = c.rewards;
    r.Jade = JadeTables{};
    r.JadeGainTime = {};
    r.JadeGainOn = False;
    LoadJadeTaskXml(r.Jade, appFile(c.platform.process, QStringLiteral("jadetask.xml")));
    auto& f = c.view.MainForm;
    f.Pic_Jadetask.Move(view::ScaleX(c.view, 680), view::ScaleY(c.view, 88), 200, 70);
    f.Pic_Jadetask.Picture = view::DesignPicture(c.platform.pictures, QStringLiteral("jadetask"));
    layOutBanner(c);
    HideJadeTask(c);
    r.ScoreFormDue = False;
    r.AmountDigits = False;
    r.JadeDigitsOn = False;
}

void ShowJadeDigits(Client& c)
{
    auto& digits = c.view.MainForm.APNG_JadeNum;
    const QString& text = c.rewards.JadeAmount;
    // Character k from the right goes on digit h - k, so after rebuildDigits the rightmost
    // character lands on the rightmost digit: "305" puts 5 on digit 2.
    const int h = digits.ubound();
    for (int k = 0; k < text.size(); ++k) {
        if (!digits.exists(h - k))
            continue;
        ui::APNG& d = digits(h - k);
        const QChar ch = text[text.size() - 1 - k];
        // Pause stops the digit on the cell of its value; a non-digit character shows cell 0.
        d.Pause(ch.isDigit() ? ch.digitValue() : 0);
        d.Visible = true;
        d.ZOrder(0);
    }
}

void ShowJadeGain(Client& c)
{
    auto& f = c.view.MainForm;
    auto& r = c.rewards;
    // The jade animation restarts at 200 ms a cell.
    f.APNG_Jadefinish.Start(-1, 200);
    f.APNG_Jadefinish.Visible = true;
    f.APNG_Jadefinish.ZOrder(0);
    f.APNG_JadeKuang.Visible = true;
    f.APNG_JadeKuang.ZOrder(0);
    rebuildDigits(c, int(r.JadeAmount.size()));
    ShowJadeDigits(c);
    // JadeGainTime and JadeGainOn record that the banner is showing and since when.
    r.JadeGainTime = TickStamp(c.platform.clock.tickMs());
    r.JadeGainOn = True;
    r.JadeDigitsOn = True;
}

} // namespace torvelle::rewards
