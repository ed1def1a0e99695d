// The kong lines of the settlement sheet: for every kong, what its maker
// gained and what each paying seat lost, doubled per step of a kong made on
// a kong. Every record writes one line into each result list so that a kong
// stands on the same line for every seat. The amounts are worked in double
// precision (whole numbers, exact far beyond any stake), so a large stake or
// a long chain cannot wrap.
#include "play/Settlement.h"

#include "table/Table.h"
#include "wire/TextHelpers.h"

#include <algorithm>
#include <cmath>

namespace torvelle::play {
namespace {

constexpr int KongCountRow = 52;
constexpr int FirstRecordRow = 53;
constexpr int MaxKongs = 4;   // a hand of 18 slots holds at most four kongs
constexpr int FirstChainTileRow = 82;
constexpr int FirstChainCountRow = 9;

enum KongKind { DirectKong = 1, AddedKong = 2, ConcealedKong = 3 };

struct KongRecord {
    int kind = 0;
    int tile = 0;
    int payer = 0;
};

KongRecord RecordOf(const dispatch::DispatchState& d, int seat, int j)
{
    const int row = FirstRecordRow + 4 * j;
    return {SettleRow(d, row, seat), SettleRow(d, row + 1, seat), SettleRow(d, row + 3, seat)};
}

// The multiplier of the kong's chain, and the chain line in the maker's list.
double ChainMultiplier(Table& c, int seat, int tile)
{
    const auto& d = c.dispatch;
    for (int v = 0; v < 4; ++v) {
        if (SettleRow(d, FirstChainTileRow + v, seat) != tile)
            continue;
        const int count = SettleRow(d, FirstChainCountRow + v, seat);
        c.boards.Score.State(seat).AddItem(QStringLiteral("杠上杠：") + QString::number(count) + QStringLiteral("番"));
        return std::ldexp(1.0, count);
    }
    return 1.0;
}

QString KindLabel(int kind)
{
    switch (kind) {
    case DirectKong: return QStringLiteral("直杠：");
    case AddedKong: return QStringLiteral("蓄杠：");
    default: return QStringLiteral("暗杠：");
    }
}

// The seat other than the maker whose seat bit is `payer`, or -1.
int PayerSeat(const Table& c, int maker, int payer)
{
    for (int v = 0; v < 3; ++v)
        if (v != maker && c.table.Players[static_cast<std::size_t>(v)].SeatBit == payer)
            return v;
    return -1;
}

void AppendRecord(Table& c, int seat, const KongRecord& r)
{
    auto& score = c.boards.Score;
    if (r.kind < DirectKong || r.kind > ConcealedKong) {
        for (int v = 0; v < 3; ++v)
            score.State(v).AddItem(QStringLiteral(" "));
        return;
    }
    const double base = SettleRow(c.dispatch, 0, seat);
    const double m = ChainMultiplier(c, seat, r.tile);
    const QString text = GetTileName(r.tile & 0x0F, r.tile >> 4) + KindLabel(r.kind);
    const double pays = (r.kind == AddedKong ? 1.0 : 2.0) * base * m;
    const double gains = r.kind == DirectKong ? pays : 2.0 * pays;
    const int onlyPayer = r.kind == DirectKong ? PayerSeat(c, seat, r.payer) : -1;
    for (int v = 0; v < 3; ++v) {
        QString line;
        if (v == seat)
            line = text + AmountText(gains) + QStringLiteral("金币");
        else if (r.kind != DirectKong || v == onlyPayer)
            line = text + QStringLiteral("-") + AmountText(pays) + QStringLiteral("金币");
        else
            line = QStringLiteral(" ");
        score.State(v).AddItem(line);
    }
}

} // namespace

void AppendKongLines(Table& c)
{
    for (int seat = 0; seat < 3; ++seat) {
        const int n = std::min(SettleRow(c.dispatch, KongCountRow, seat), MaxKongs);
        for (int j = 0; j < n; ++j)
            AppendRecord(c, seat, RecordOf(c.dispatch, seat, j));
        if (n > 0)
            for (int v = 0; v < 3; ++v)
                c.boards.Score.State(v).AddItem(QStringLiteral("--------------------"));
    }
}

} // namespace torvelle::play
