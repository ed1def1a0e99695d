// The settlement that shows only the prizes of the plug-in's prize flow:
// every seat's column says the hand is drawn and lists its prize items, the
// prize gold is the hand's amount, and the result window shows at once over
// the middle of the table.
#include "play/Claims.h"
#include "play/Settlement.h"

#include "table/Table.h"
#include "wire/TextHelpers.h"

namespace torvelle::play {
namespace {

// Centred over the table's middle picture; the table window measures in
// twips, as the windows' places do.
void ShowScoreOverTable(Table& c)
{
    auto& score = c.boards.Score;
    const auto& f = c.view.MainForm;
    const auto& pic = f.Pic1;
    const double top = (pic.Height - score.Height) / 2 + pic.Top + f.Top;
    const double left = (pic.Width - score.Width) / 2 + pic.Left + f.Left;
    score.Move(left, top);
    score.Show(0, &c.view.MainForm);
}

} // namespace

void ShowScoreWithPrizes(Table& c)
{
    c.conn.InGame = False;
    c.boards.Hero.Num.AddItem(PadRight(QString::number(c.dispatch.JuNum), 12));
    for (int seat = 0; seat < 3; ++seat) {
        c.boards.Score.State(seat).AddItem(QStringLiteral("      黄  庄"));
        c.table.HandAmount[static_cast<std::size_t>(seat)] = 0;
    }
    for (int seat = 0; seat < 3; ++seat) {
        AppendPrizeBlock(c, seat, false);
        WriteSeatTotals(c, seat, QStringLiteral("金币"));
    }
    if (!c.play.BossKeyDown)
        ShowScoreOverTable(c);
    SaveJuInfo(c, c.dispatch.JuNum);
    EndPluginScore(c);
    ShowContinuePrompt(c, false);
    if (!c.conn.WatchMode)
        StartNextHandCountdown(c);
}

} // namespace torvelle::play
