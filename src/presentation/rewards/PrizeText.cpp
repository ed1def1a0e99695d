/*
 * Drives the yellow prize label of the chest animation in three stages. StartPrizeText (step -1)
 * sizes and places LbProp and works out each seat's gold per tick. TickPrizeText redraws the gold
 * rising toward the prize. EndPrizeText writes the final figures and item lines to the label, the
 * chat history and the ticker. The stages share PrizeLists, PrizeStepGold, PrizeShownGold and
 * PrizeDigitCount in c.play, so step -1 has to come before any tick.
 */
#include "rewards/PrizeText.h"

#include "chat/SysMessages.h"
#include "client/Client.h"
#include "props/PropBridge.h"
#include "wire/Gbk.h"
#include "wire/TextHelpers.h"

#include <algorithm>
#include <cmath>

namespace torvelle::rewards {
namespace {

constexpr int PrizeSeats = 4;
constexpr qint32 Yellow = 65535;
const QString LineBreak = QStringLiteral("\r\n");
const QString Coins = QStringLiteral("金币");

// The animation's tick count; below 1 it counts as 1 (it divides the gold).
int AniTicks(const Client& c) { return std::max<int>(1, c.play.ChestAniTime); }

QString Join(const QString& text, const QString& line) { return text.isEmpty() ? line : text + LineBreak + line; }

void StartPrizeText(Client& c)
{
    auto& p = c.play;
    p.PrizeStepGold = {};
    p.PrizeShownGold = {};
    int nameWidth = 0, lines = 0, itemWidth = 0;
    double largest = 0;
    for (int s = 0; s < PrizeSeats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        p.PrizeLists[i] = p.ChestInfo[i][0];
        nameWidth = std::max(nameWidth, AnsiByteLen(p.PrizeLists[i]));
        if (p.PrizeGold[i] > 0) {
            largest = std::max(largest, p.PrizeGold[i]);
            // Gold of 1000 over 20 ticks gives 50 a tick.
            p.PrizeStepGold[i] = static_cast<float>(p.PrizeGold[i] / AniTicks(c));
            lines += 2;
        }
        if (!p.ChestInfo[i][1].isEmpty())
            for (const QString& item : p.ChestInfo[i][1].split(QLatin1Char('|'))) {
                itemWidth = std::max(itemWidth, AnsiByteLen(item));
                ++lines;
            }
    }
    p.PrizeNameWidth = static_cast<int16_t>(nameWidth);
    p.PrizeDigitCount = static_cast<int16_t>(QString::number(static_cast<qint64>(largest)).size());
    // Each seat with gold adds two lines and each item adds one, at 30 px a line; two lines or
    // fewer get 50 px.
    const int height = lines > 2 ? 30 * lines : 50;
    const int digits = p.PrizeDigitCount + nameWidth;
    // Names 8 wide and a 5-digit figure give 13. Against items 10 wide, the width is (13 + 4) * 14
    // = 238 px, centred on ChestTextPos.
    const int width = digits > itemWidth ? (digits + 4) * 14 : (itemWidth + 4) * 14;
    auto& lb = c.view.MainForm.LbProp;
    lb.setCaption(QString());
    lb.Move(p.ChestTextPos[0] - width / 2.0, p.ChestTextPos[1], width, height);
    lb.Alignment = ui::AlignCenter;
    lb.ForeColor = Yellow;
    lb.Visible = true;
    lb.ZOrder(0);
}

void TickPrizeText(Client& c)
{
    auto& p = c.play;
    QString text;
    for (std::size_t i = 0; i < PrizeSeats; ++i) {
        // Seats without gold are skipped here, so item lines only appear at the end.
        if (p.PrizeGold[i] == 0)
            continue;
        // The figure is drawn before the increment is added, so the first tick shows 0.
        const auto shown = static_cast<qint64>(std::nearbyint(p.PrizeShownGold[i]));
        text = Join(text, p.PrizeLists[i] + PadRight(QString::number(shown), p.PrizeDigitCount)) + Coins;
        p.PrizeShownGold[i] += p.PrizeStepGold[i];
    }
    c.view.MainForm.LbProp.setCaption(text);
    c.view.MainForm.LbProp.ZOrder(0);
}

void AddToHistory(Client& c, const QString& line)
{
    auto& history = c.chat.Talk->Text1;
    chat::AddWrappedText(history, line, chat::SysLineWidth);
    // Keeps the newest line in view.
    if (history.ListCount() > 0)
        history.setTopIndex(history.ListCount() - 1);
}

void EndPrizeText(Client& c)
{
    auto& p = c.play;
    QString text;
    bool first = true;
    for (std::size_t i = 0; i < PrizeSeats; ++i) {
        if (p.PrizeGold[i] != 0) {
            const QString line = p.PrizeLists[i] + PadRight(QString::number(static_cast<qint64>(p.PrizeGold[i])), p.PrizeDigitCount);
            AddToHistory(c, first ? line + Coins : line);
            text = Join(text, line + Coins);
            first = false;
        }
        if (!p.ChestInfo[i][1].isEmpty())
            for (const QString& item : p.ChestInfo[i][1].split(QLatin1Char('|'))) {
                text = Join(text, item);
                AddToHistory(c, item);
            }
    }
    // The ticker gets the whole text at once; the per-tick gold state is then cleared.
    chat::PushTickerLine(c, text);
    p.PrizeStepGold = {};
    p.PrizeShownGold = {};
    c.view.MainForm.LbProp.setCaption(text);
    c.view.MainForm.LbProp.ZOrder(0);
}

} // namespace

void ShowPrizeText(Client& c, int step)
{
    if (step == -1)
        StartPrizeText(c);
    else if (step >= 0 && step < AniTicks(c))
        TickPrizeText(c);
    else if (step >= AniTicks(c))
        EndPrizeText(c);
}

} // namespace torvelle::rewards
