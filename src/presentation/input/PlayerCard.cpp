#include "input/PlayerCard.h"

#include "client/Client.h"
#include "dispatch/TableHelpers.h"
#include "view/ControlPictures.h"
#include "wire/NumberText.h"

#include <array>
#include <cmath>

namespace torvelle::view {

namespace {

// Where the values stand on the card's background picture, in pixels at
// full size: to the right of its captions, one row per fact.
constexpr double ValueLeftPx = 92, FirstRowTopPx = 16, RowStepPx = 36;

QString numberText(double v) { return QString::number(v, 'g', 15); }

void fillCard(InformationWindow& card, const dispatch::UserInfo& u)
{
    const std::array<QString, InformationWindow::Rows> values = {
        u.NickName,
        u.SexByte != 0 ? QStringLiteral("男") : QStringLiteral("女"),
        u.PlaceName,
        numberText(u.Points),
        MemberTitle(u.MemberLevel),
        QString::number(u.LoginCount),
        QString::number(u.DropCount),
        QString::number(u.WinCount),
        QString::number(u.LossCount),
    };
    for (int i = 0; i < InformationWindow::Rows; ++i)
        card.Inf(i).setCaption(values[std::size_t(i)]);
}

// The card's place in twips for seat 0..2, beside that seat on the table.
QPointF cardPlace(const Client& c, int seat)
{
    const auto& f = c.view.MainForm;
    const auto& p = f.Pic1;
    const double left = p.Left + f.Left;
    const double top = p.Top + f.Top;
    if (seat == 0)
        return {left, top + (c.view.XScale < 1 ? 0.3 : 0.42) * p.Height};
    if (seat == 1)
        return {left, top + 0.11 * p.Height};
    const auto twoThirds = static_cast<int64_t>(std::nearbyint(2 * p.Width)) / 3;
    return {left + double(twoThirds), top + 0.11 * p.Height};
}

} // namespace

InformationWindow::InformationWindow(const ViewState&, const PictureStore& pictures)
    : ui::Form(QStringLiteral("Information"))
{
    Passive = true;
    Picture = DesignPicture(pictures, QStringLiteral("information"));
    for (int i = 0; i < Rows; ++i) {
        ui::Label& l = Inf.create(i, *this);
        l.Move(ValueLeftPx * 15, (FirstRowTopPx + RowStepPx * i) * 15);
    }
    // The values keep their places on the picture, so the card keeps its
    // full size on a small screen too; beside each seat it fits 800 x 600.
    onLoad = [this] {
        Width = 3570;
        Height = 5115;
        for (auto& l : Inf) {
            l.setAutoSize(true);
            l.FontSize = 12;
            l.fitCaption();
            l.BackStyle = 0;
        }
    };
}

QString MemberTitle(double grade)
{
    static const std::array<QString, 7> titles = {
        QStringLiteral("非会员"), QStringLiteral("初级会员"), QStringLiteral("高级会员"), QStringLiteral("白银会员"),
        QStringLiteral("黄金会员"), QStringLiteral("铂金会员"), QStringLiteral("钻石会员"),
    };
    if (grade < 0 || grade > 6 || grade != std::floor(grade))
        return {};
    return titles[std::size_t(grade)];
}

void Tou_MouseMove(Client& c, int seat)
{
    // The plug-in's pump may name seat 3: the card knows seats 0..2 only.
    if (seat < 0 || seat > 2)
        return;
    const dispatch::UserInfo& u = c.dispatch.Users[std::size_t(seat)];
    if (u.NickName.isEmpty())
        return;
    if (c.Information.isLoaded() && c.Information->Visible)
        return;
    InformationWindow& card = c.Information.get();
    const QPointF at = cardPlace(c, seat);
    card.Move(at.x(), at.y());
    fillCard(card, u);
    card.Show();
}

void HidePlayerCard(Client& c)
{
    if (c.Information.isLoaded() && c.Information->Visible)
        c.Information->Hide();
}

namespace {

// A doubling mark and its label share the tooltip prefix and the label's
// multiplier, while the doubling is on.
void doublingTip(bool on, const QString& prefix, ui::Image& mark, ui::Label& label)
{
    if (!on)
        return;
    mark.ToolTipText = prefix + label.caption();
    label.ToolTipText = mark.ToolTipText;
}

} // namespace

void DiceDoubleTip(Client& c)
{
    auto& f = c.view.MainForm;
    doublingTip(c.play.DiceDouble != 0, QStringLiteral("骰子加倍 ×"), f.imgBeishu, f.lblDifen);
}

void WealthDoubleTip(Client& c)
{
    auto& f = c.view.MainForm;
    doublingTip(c.dispatch.WealthDouble != 0, QStringLiteral("财富加倍 ×"), f.Imgwealth, f.lbwealth);
}

void imgLocation_MouseMove(Client& c)
{
    auto& f = c.view.MainForm;
    if (c.view.BankHover) {
        c.view.BankHover = False;
        dispatch::LoadPic(c, f.Bank, 450);
    }
    for (auto [button, normal] : {std::pair{&f.imgword1, 660}, std::pair{&f.imgword2, 664}}) {
        if (LeadingNumber(button->Tag) == 1) {
            button->Tag = QStringLiteral("0");
            dispatch::LoadPic(c, *button, normal);
        }
    }
}

void WirePlayerCard(Client& c)
{
    auto& f = c.view.MainForm;
    Client* cl = &c;
    auto card = [cl](int i, int, int, double, double) { Tou_MouseMove(*cl, i); };
    f.Tou.onMouseMove = card;
    f.Nid.onMouseMove = card;
    f.Cash.onMouseMove = card;
    f.Level.onMouseMove = card;
    auto dice = [cl](int, int, double, double) { DiceDoubleTip(*cl); };
    f.imgBeishu.onMouseMove = dice;
    f.lblDifen.onMouseMove = dice;
    auto wealth = [cl](int, int, double, double) { WealthDoubleTip(*cl); };
    f.Imgwealth.onMouseMove = wealth;
    f.lbwealth.onMouseMove = wealth;
    f.imgLocation.onMouseMove = [cl](int, int, double, double) { imgLocation_MouseMove(*cl); };
    f.imgDinglan.onMouseMove = [cl](int, int, double, double) { HidePlayerCard(*cl); };
}

} // namespace torvelle::view
