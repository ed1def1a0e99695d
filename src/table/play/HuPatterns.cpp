// The result pattern lines: how the hand ended for each seat, item by item
// in the same line of all three result lists, a blank " " where an item does
// not apply.
#include "play/Settlement.h"

#include "table/Table.h"

namespace torvelle::play {
namespace {

constexpr qint32 WinnerColour = 255;
constexpr qint32 OtherColour = 65280;

// Filled from settlement rows 2, 3, 4 and 5, in that order, each value's low byte.
struct PatternWord {
    int b3 = 0, b2 = 0, b1 = 0, b0 = 0;
};

PatternWord PatternOf(const dispatch::DispatchState& d, int seat)
{
    const auto b = [&](int row) { return SettleRow(d, row, seat) & 0xFF; };
    return {b(2), b(3), b(4), b(5)};
}

QString OrBlank(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }

QString BasePatternLine(int b0)
{
    QString line;
    // A low nibble other than 1, 2, 4 or 8 leaves the base line empty, and it is then shown as a
    // blank.
    switch (b0 & 0x0F) {
    case 1: line = QStringLiteral("屁胡  ×１"); break;
    case 2: line = QStringLiteral("碰碰胡  ×２"); break;
    case 4: line = QStringLiteral("七对  ×４"); break;
    case 8: line = QStringLiteral("龙七对  ×８"); break;
    default: break;
    }
    // A high nibble of 4 appends to whatever the low nibble chose. For example, 0x48 gives the 龙七对
    // text followed by the 双龙七对 text.
    if ((b0 >> 4) == 4)
        line += QStringLiteral("双龙七对  ×１６");
    return line;
}

// The seven pattern lines of a seat.
QStringList PatternLines(const dispatch::DispatchState& d, int seat)
{
    const PatternWord w = PatternOf(d, seat);
    const int high0 = w.b0 >> 4;
    QStringList lines;
    lines << BasePatternLine(w.b0);
    lines << ((w.b2 >> 4) == 1 ? QStringLiteral("清一色  ×４") : QString());
    const int low1 = w.b1 & 0x0F, low2 = w.b2 & 0x0F;
    lines << (low1 == 1 ? QStringLiteral("小三元  ×４") : low1 == 2 ? QStringLiteral("大三元   ×８") : QString());
    lines << (low2 == 1 ? QStringLiteral("卡五星 ×２") : low2 == 2 ? QStringLiteral("手抓一　×2") : QString());
    lines << ((w.b1 >> 4) == 1 ? QStringLiteral("抢杠 ×２") : QString());
    // The loop stops multiplying once v reaches 2^60. For example, power(2, 3) = 8 and power(4, 2)
    // = 16; a count of zero or less gives 1.
    const auto power = [](qint64 base, int n) { qint64 v = 1; for (int i = 0; i < n && v < (qint64(1) << 60); ++i) v *= base; return v; };
    lines << ((high0 & 1) ? QStringLiteral("明四归一 ×") + QString::number(power(2, SettleRow(d, 90, seat))) : QString());
    lines << ((high0 & 2) ? QStringLiteral("暗四归一 ×") + QString::number(power(4, SettleRow(d, 91, seat))) : QString());
    return lines;
}

QString DiscardMark(const dispatch::DispatchState& d, int seat, int winner)
{
    const auto row = [&](int r, int s) { return SettleRow(d, r, s); };
    // The longer mark needs this seat's row 21 to be 0 and row 6 to be 1, and the winner's rows 21
    // and 20 to both be 1.
    if (row(21, seat) == 0 && row(6, seat) == 1 && row(21, winner) == 1 && row(20, winner) == 1)
        return QStringLiteral("点炮包胡");
    return row(6, seat) == 1 ? QStringLiteral("点炮") : QStringLiteral(" ");
}

QString ShownHandMark(const Table& c, int seat)
{
    const auto& d = c.dispatch;
    const auto row = [&](int r) { return SettleRow(d, r, seat); };
    const int liang = c.table.LiangDone[static_cast<std::size_t>(seat)];
    // Row 19 of 0 is the case marked 黄庄 above. Here a set bit shared by row 87 and this seat's
    // LiangDone gives the plain mark.
    if (row(19) == 0 && row(21) == 1) {
        if (row(87) & liang)
            return QStringLiteral("亮倒");
        return liang != 0 ? QStringLiteral("亮倒  ") : QStringLiteral(" ");
    }
    if (row(21) != 1)
        return QStringLiteral(" ");
    return row(20) == 1 ? QStringLiteral("亮倒  ×２") : QStringLiteral("亮倒  ");
}

void AppendOutcome(Table& c, int seat, int winner)
{
    const auto& d = c.dispatch;
    const auto row = [&](int r) { return SettleRow(d, r, seat); };
    auto& list = c.boards.Score.State(seat);
    // Row 2 is the pattern word's b3. When its low nibble is 1 or 2, all seven pattern lines are
    // left out for this seat.
    if ((row(2) & 0x0F) != 1 && (row(2) & 0x0F) != 2)
        for (const QString& line : PatternLines(d, seat))
            list.AddItem(OrBlank(line));
    list.AddItem(DiscardMark(d, seat, winner));
    list.AddItem(row(7) == 1 ? QStringLiteral("自摸") : QStringLiteral(" "));
    list.AddItem(row(88) == 1 ? QStringLiteral("杠开  ×２ ") : QStringLiteral(" "));
    list.AddItem(row(14) == 1 ? QStringLiteral("杠上炮  ×２") : QStringLiteral(" "));
    list.AddItem(ShownHandMark(c, seat));
    // The 海捞 line is added only when this seat's row 19 is nonzero.
    if (row(19) != 0)
        list.AddItem(row(8) == 1 ? QStringLiteral("海捞  ×２") : QStringLiteral(" "));
}

} // namespace

void ListHuPatterns(Table& c)
{
    const auto& d = c.dispatch;
    auto& score = c.boards.Score;
    // The winner stays 0 when no seat's row 20 is 1. If several seats have it, the last one
    // counts.
    int winner = 0;
    for (int seat = 0; seat < 3; ++seat) {
        auto& list = score.State(seat);
        // These two lines come first in all three lists, so the per-seat outcome lines below start
        // at the same row in each.
        list.AddItem(SettleRow(d, 19, seat) == 0 ? QStringLiteral("黄庄") : QStringLiteral(" "));
        list.AddItem(SettleRow(d, 13, seat) == 1 ? QStringLiteral("庄家") : QStringLiteral(" "));
        const bool won = SettleRow(d, 20, seat) == 1;
        score.ID(seat).ForeColor = won ? WinnerColour : OtherColour;
        if (won)
            winner = seat;
    }
    for (int seat = 0; seat < 3; ++seat)
        AppendOutcome(c, seat, winner);
}

} // namespace torvelle::play
