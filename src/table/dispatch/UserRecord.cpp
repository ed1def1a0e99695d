// A user record (type 20) applied to its seat: the record, the plug-in, the
// avatar, the name colour and VIP badge, the captions, the wealth mark; and
// the seat-wind and voice draw once the table's records are in.
#include "dispatch/TableHelpers.h"
#include "play/HandReset.h"
#include "props/PropBridge.h"
#include "table/Table.h"
#include "view/SeatWind.h"

#include <algorithm>

namespace torvelle::dispatch {

using wire::UserFrame;

void ShowSeatLabels(Table& c, int k);

namespace {

// The badge picture is base + 4 × grade, so grade 2 loads 914.
constexpr int VipPictureBase = 906;
constexpr int MaxColouredGrade = 6;

// Name colours indexed by VIP grade 0..6.
const qint32 kGradeColours[] = {
    ui::vbRgb(128, 255, 255), ui::vbRgb(112, 245, 137), ui::vbRgb(2, 101, 237), ui::vbRgb(255, 255, 0),
    ui::vbRgb(235, 36, 36), ui::vbRgb(181, 46, 238), ui::vbRgb(255, 132, 0),
};

void tellPlugin(Table& c, int k)
{
    // Nothing is sent without a held plug-in, or when the seat's Gold is 0 or less.
    PropPlugin* p = rewards::HeldProp(c);
    const auto& u = c.dispatch.Users[k];
    if (!p || u.Gold <= 0)
        return;
    const auto& pl = c.table.Players[k];
    // A seat without a seat bit falls back to PowerOfTwo of its index.
    const auto bit = static_cast<uint8_t>(pl.SeatBit ? pl.SeatBit : PowerOfTwo(k));
    const PropUser user{u.NickName, pl.Name, bit, k, u.MemberLevel != 0, u.SexByte, u.TagText, u.FaceCode};
    // An empty result leaves the plug-in as it is. A refusal closes the plug-in and sets PropState
    // to -1. An acceptance records state 2 for the seat.
    const std::optional<bool> taken = rewards::CallProp("SetUserinfo", [&] { return p->SetUserinfo(user); });
    if (!taken)
        return;
    if (!*taken) {
        rewards::ExitPropPlugin(c, 0);
        c.rewards.PropState = -1;
        return;
    }
    rewards::RecState(*p, 2, true, k);
}

void showVip(Table& c, int k, int grade)
{
    auto& m = c.view.MainForm;
    if (grade <= MaxColouredGrade && m.Nid.exists(k))
        m.Nid(k).ForeColor = kGradeColours[grade];
    if (!m.img_vip.exists(k))
        return;
    // The badge animation tick restarts whenever the seat has a badge image, even when the badge
    // is hidden.
    c.view.VipTick[k] = 0;
    if (grade >= 1 && grade <= MaxColouredGrade) {
        m.img_vip(k).Visible = true;
        LoadPic(c, m.img_vip(k), VipPictureBase + 4 * grade);
        c.view.VipPhase[k] = 1;
        // Set once any badge is shown; nothing here clears it.
        c.dispatch.VipBadges = True;
    } else {
        m.img_vip(k).Visible = false;
    }
}

void showCaptions(Table& c, int k, int face)
{
    auto& m = c.view.MainForm;
    const auto& u = c.dispatch.Users[k];
    const QString avatar = c.view.Ids.TouResId[face];
    // The score board's avatar Tag holds the face number as text.
    c.boards.Score.Tou(k).Tag = QString::number(face);
    if (m.Tou.exists(k))
        LoadPic(c, m.Tou(k), avatar.toInt());
    showVip(c, k, u.VipGrade);
    ShowSeatLabels(c, k);
    c.boards.Hero.ID(k).setCaption(u.NickName);
    LoadPic(c, c.boards.Hero.Tou(k), avatar.toInt());
    c.dispatch.HistNames[k] = HistName{u.NickName, QString::number(face)};
}

void applyWealth(Table& c, const UserFrame& u, int k)
{
    auto& m = c.view.MainForm;
    auto& d = c.dispatch;
    // Each record overwrites WealthDouble. A zero hides the marks without touching WealthMul, so
    // the seat's earlier multiplier stays in the minimum.
    d.WealthDouble = u.wealth;
    m.lbfont(0).Visible = u.wealthFlag;
    if (d.WealthDouble == 0) {
        m.Imgwealth.Visible = false;
        m.lbwealth.Visible = false;
        return;
    }
    m.lbfont(1).Visible = true;
    m.lbfont(2).Visible = true;
    // The seat's multiplier is stored before the minimum is taken, so this record counts toward
    // it.
    d.WealthMul[k] = d.WealthDouble;
    PlaceWealthLabel(c, MinPositive(d.WealthMul));
    m.Imgwealth.Visible = true;
    m.lbwealth.Visible = true;
    m.lbwealth.ZOrder(0);
}

int drawVoice(Table& c, std::array<int16_t, 6>& used, int n)
{
    // The clamp keeps j within 0..n-1 if rnd reaches 1. A used slot gives way to the lowest free
    // one: n = 5 with slots 0 and 1 used and a draw of 1 gives 2. With every slot used, the drawn
    // slot is reused.
    int j = static_cast<int>(c.platform.random.rnd() * n);
    j = std::clamp(j, 0, n - 1);
    if (used[j])
        for (int f = 0; f < n; ++f)
            if (!used[f]) { j = f; break; }
    used[j] = True;
    return j;
}

} // namespace

void ShowSeatLabels(Table& c, int k)
{
    auto& m = c.view.MainForm;
    const auto& u = c.dispatch.Users[k];
    if (m.Nid.exists(k))
        m.Nid(k).setCaption(QStringLiteral("[") + u.TagText + QStringLiteral("] ") + u.NickName);
    if (m.Cash.exists(k))
        m.Cash(k).setCaption(QString::number(u.Gold, 'f', 0) + QStringLiteral("金币"));
    if (m.Level.exists(k))
        m.Level(k).setCaption(u.LevelTitle);
}

void SelfUpdate(Table& c, const UserFrame& u)
{
    auto& m = c.view.MainForm;
    // When the own seat has positive gold and a plug-in is held, the plug-in is told and the own
    // avatar is hidden and disabled.
    if (c.dispatch.Users[0].Gold > 0 && rewards::HeldProp(c)) {
        tellPlugin(c, 0);
        if (m.Tou.exists(0)) {
            m.Tou(0).Visible = false;
            m.Tou(0).Enabled = false;
        }
    }
    c.dispatch.WealthDouble = u.wealth;
    // A zero wealth hides the marks and leaves WealthMul[0] unchanged.
    if (u.wealth != 0) {
        c.dispatch.WealthMul[0] = u.wealth;
        m.lbwealth.setCaption(QString::number(MinPositive(c.dispatch.WealthMul)));
    }
    m.lbwealth.Visible = u.wealth != 0;
    m.Imgwealth.Visible = u.wealth != 0;
}

void ApplyUserRecord(Table& c, const UserFrame& u, int k)
{
    c.table.Players[k].Name = u.record.AccountName;
    if (u.ready && c.view.MainForm.OK.exists(k)) {
        c.view.MainForm.OK(k).Visible = true;
        c.view.MainForm.OK(k).ZOrder(0);
    }
    c.dispatch.Users[k].take(u.record);
    tellPlugin(c, k);
    // The ready test of the reset looks for a fourth mark that is never
    // shown: no reset here.
    const int face = FaceNumber(c.dispatch.Users[k].FaceCode);
    showCaptions(c, k, face);
    if (c.dispatch.PlayerCount == 2 && !c.dispatch.TableReset) {
        ResetForNextHand(c);
        TickerLine0(c, QStringLiteral("游戏将在15秒内开始"), false);
    }
    // Only a raw seat of 16 or less applies the wealth marks.
    if (u.rawSeat <= 16)
        applyWealth(c, u, k);
}

void DrawWindAndVoices(Table& c)
{
    auto& d = c.dispatch;
    d.ShowWindReq = False;
    d.UserFrameCount = 4;
    view::ShowSeatWind(c, SeatIndex(c.table.Players[0].SeatBit));
    c.view.AnNiuOn[5] = False;
    c.view.AnNiuOn[6] = False;
    d.ManVoiceUsed = {};
    d.WomanVoiceUsed = {};
    // The generator is reseeded before the voice draws.
    c.platform.random.randomize();
    static const QString codes[] = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")};
    for (int i = 0; i < 3; ++i) {
        auto& u = d.Users[i];
        int j = -1;
        // SexByte 0 draws from six woman voices and 1 from five man voices. Any other value keeps
        // the seat's voice code. The drawn slot maps onto three codes by j % 3, so slot 4 gives
        // "20".
        if (u.SexByte == 0)
            j = drawVoice(c, d.WomanVoiceUsed, 6);
        else if (u.SexByte == 1)
            j = drawVoice(c, d.ManVoiceUsed, 5);
        if (j >= 0) {
            u.VoiceLang = QStringLiteral("27");
            u.VoiceCode = codes[j % 3];
        }
        // Every seat's voice code is saved, whether it was drawn or kept.
        d.SavedVoice[i] = u.VoiceCode;
        u.VoiceKind = u.SexByte != 0 ? 3 : 2;
    }
}

} // namespace torvelle::dispatch
