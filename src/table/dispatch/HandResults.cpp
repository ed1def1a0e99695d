// The end of a hand: each seat's result (type 9) and its settlement column
// (type 17); the third settlement frame starts the result display.
#include "dispatch/Dispatcher.h"
#include "dispatch/TableHelpers.h"
#include "play/Claims.h"
#include "props/ItemMessages.h"
#include "props/ChipStake.h"
#include "props/PropBridge.h"
#include "table/Table.h"
#include "wire/ClientMessages.h"

namespace torvelle::dispatch {

namespace {

constexpr int ChipConfirmPicture = 1652;
constexpr int SettleFramesPerHand = 3;

void armPluginHold(Table& c)
{
    c.conn.Hold81 = True;
    c.conn.Hold182 = True;
    c.conn.HoldFrame1 = MsgFrame{};
    c.conn.HoldFrame2 = MsgFrame{};
    c.conn.Hold21 = True;
}

void startSettlement(Table& c)
{
    auto& m = c.view.MainForm;
    if (c.dispatch.G_MatchType >= 2)
        c.conn.TimerKeepAlive.setEnabled(true);
    // A held order the full send ring refuses stays held for the next hand.
    if (c.rewards.BuyPending && rewards::SendItemOrder(c, wire::ItemOrderBuy, rewards::ItemCigarette, c.rewards.BuyCount)) {
        c.rewards.BuyPending = False;
        c.rewards.BuyCount = 0;
    }
    m.Img_chip_bt.Enabled = true;
    LoadPic(c, m.Img_chip_bt, ChipConfirmPicture);
    m.Img_chip_bt.Tag = QStringLiteral("0");
    if (c.play.NoChipAsk)
        c.play.NoChipAsk = False;
    else
        rewards::RefreshChipText(c, false);
    c.play.BossKeyDown = False;
    c.play.TimeoutCount = 0;
    c.dispatch.SettleFrames = 0;
    // Without the plug-in the board is shown here once; the score wait of
    // the tick is only for a running plug-in.
    if (c.rewards.PropState < 1) {
        play::ShowJieSuan(c);
        return;
    }
    c.play.ScoreWait = True;
    c.rewards.PropScoreState = 1;
    c.rewards.PrizeLines.clear();
    c.play.PrizeGold = {};
    c.play.ChestInfo = {};
    rewards::CallRunningProp(c, "InitShowEnd", [](PropPlugin& p) { p.InitShowEnd(); });
}

} // namespace

void onSeatResult(Table& c, const wire::SeatResult& r)
{
    armPluginHold(c);
    const int seat = RelSeat(c, r.seat);
    auto& d = c.dispatch;
    d.GoldCapped[seat] = r.goldCapped;
    d.HandLive = False;
    c.boards.Score.State(seat).Clear();
    c.boards.Score.State(seat + 4).Clear();
    d.GoldChange[seat] = r.goldChange;
    auto& p = c.table.Players[seat];
    p.TotalScore = r.totalScore;
    p.Bonus = r.bonus;
    p.SubTotal = r.subTotal;
    d.ScoreFlags[seat] = r.scoreFlag ? True : False;
    if (r.hasPctLabel)
        d.PctLabel = r.pctLabel;
}

void onSettlement(Table& c, const wire::Settlement& s)
{
    const int seat = RelSeat(c, s.seat);
    auto& d = c.dispatch;
    d.SettleTable[0][seat] = s.baseStake;
    d.SettleTable[1][seat] = s.currency;
    ++d.SettleFrames;
    for (std::size_t i = 0; i < s.rows.size(); ++i)
        d.SettleTable[i + 2][seat] = s.rows[i];
    d.SettlePct = s.pct;
    if (d.SettleFrames == SettleFramesPerHand) {
        startSettlement(c);
        c.tableEvents.handSettled.notify({});
    }
}

} // namespace torvelle::dispatch
