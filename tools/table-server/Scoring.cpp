/*
 * Turns a FinishedHand into a per-seat Settlement for three seats. settle marks the banker, the
 * declarations and whether anyone won. It then adds the win payments, which are the base stake
 * times the hand's fan, and the kong payments, which are paid whether the hand was won or drawn.
 * winPatterns picks one base pattern (seven pairs, its four-equal form, all triplets, or plain)
 * and may add the one-suit bit. patternFan turns that word into a multiplier, and handFan doubles
 * it for each special circumstance.
 */
#include "Scoring.h"

#include <algorithm>

namespace tableserver {
namespace {

// Only the concealed tiles are checked: exactly one kind held twice, and every other kind held 0
// or 3 times. A kind held once or four times fails.
bool allTriplets(const Tiles& concealed, const Melds& melds)
{
    TileCounts c(concealed);
    int pairs = 0;
    for (Tile t : tileKinds()) {
        if (c.n[t] == 2)
            ++pairs;
        else if (c.n[t] != 0 && c.n[t] != 3)
            return false;
    }
    (void)melds;  // every meld is a pong or a kong: there are no chows
    return pairs == 1;
}

bool oneSuit(const Tiles& concealed, const Melds& melds)
{
    // Each meld adds its tile once, which is enough for a suit check.
    Tiles all = concealed;
    for (const Meld& m : melds)
        all.push_back(m.tile);
    // An empty hand, or one whose first tile is an honour, is never one suit.
    if (all.empty() || isHonour(all.front()))
        return false;
    const int suit = suitOf(all.front());
    return std::all_of(all.begin(), all.end(), [suit](Tile t) { return suitOf(t) == suit; });
}

// The kind numbers written into KongRecord; a pong gives 0.
std::uint8_t kongKind(MeldKind k)
{
    switch (k) {
    case MeldKind::DirectKong: return 1;
    case MeldKind::AddedKong: return 2;
    case MeldKind::ConcealedKong: return 3;
    case MeldKind::Pong: break;
    }
    return 0;
}

// At stake 10: a direct kong costs its discarder 20. A concealed kong costs each other seat 20, so
// the konger gets 40. An added kong costs each other seat 10. A direct kong whose fromSeat is out
// of range is paid by both others and keeps payerBit 0.
void addKongPayments(const FinishedHand& hand, Settlement& s)
{
    const int b = hand.baseStake;
    for (int konger = 0; konger < 3; ++konger) {
        for (const Meld& m : hand.melds[konger]) {
            if (!m.isKong())
                continue;
            KongRecord rec{kongKind(m.kind), m.tile, 0};
            if (m.kind == MeldKind::DirectKong && m.fromSeat >= 0 && m.fromSeat < 3) {
                rec.payerBit = seatBit(m.fromSeat);
                s.seats[m.fromSeat].kongAmount -= 2 * b;
                s.seats[konger].kongAmount += 2 * b;
            } else {
                const int each = m.kind == MeldKind::AddedKong ? b : 2 * b;
                for (int other = 0; other < 3; ++other) {
                    if (other == konger)
                        continue;
                    s.seats[other].kongAmount -= each;
                    s.seats[konger].kongAmount += each;
                }
            }
            s.seats[konger].kongs.push_back(rec);
        }
    }
}

// The doublings multiply. A seven-pairs win (4) on a kong draw by a declared winner gives 4 × 2 ×
// 2 = 16.
int handFan(const FinishedHand& hand, std::uint32_t patterns)
{
    int fan = patternFan(patterns);
    if (hand.winOnKongDraw)
        fan *= 2;
    if (hand.discardAfterKong)
        fan *= 2;
    if (hand.lastTile)
        fan *= 2;
    if (hand.declared[hand.winner])
        fan *= 2;
    return fan;
}

void addWinPayments(const FinishedHand& hand, Settlement& s)
{
    const int w = hand.winner;
    SeatSettlement& ws = s.seats[w];
    ws.huPaiKind = winPatterns(hand.concealed[w], hand.melds[w]);
    ws.won = true;
    ws.selfDrawn = hand.discarder < 0;
    ws.winOnKongDraw = hand.winOnKongDraw;
    ws.lastTile = hand.lastTile;
    ws.discardAfterKong = hand.discardAfterKong;
    // The stake is widened to 64 bits before the multiplication.
    const std::int64_t amount = std::int64_t(hand.baseStake) * handFan(hand, ws.huPaiKind);
    // A self-drawn win is paid by both others. At stake 10 and fan 2 each pays 20 and the winner
    // gets 40. A win on a discard is paid by the discarder alone.
    for (int other = 0; other < 3; ++other) {
        if (other == w || (hand.discarder >= 0 && other != hand.discarder))
            continue;
        s.seats[other].huAmount -= amount;
        ws.huAmount += amount;
    }
    if (hand.discarder >= 0)
        s.seats[hand.discarder].discardedWinner = true;
}

} // namespace

std::uint32_t winPatterns(const Tiles& concealed, const Melds& melds)
{
    std::uint32_t p = 0;
    // Seven pairs is possible only without melds. A kind held four times gives the higher pattern.
    if (melds.empty() && isSevenPairs(concealed)) {
        TileCounts c(concealed);
        const bool four = std::any_of(std::begin(c.n), std::end(c.n), [](int n) { return n == 4; });
        p = four ? kPatLongQiDui : kPatQiDui;
    } else if (allTriplets(concealed, melds)) {
        p = kPatPengPengHu;
    } else {
        p = kPatPiHu;
    }
    if (oneSuit(concealed, melds))
        p |= kPatQingYiSe;
    return p;
}

int patternFan(std::uint32_t patterns)
{
    int fan = 1;
    // The low four bits hold the base pattern, and a plain win keeps 1. One suit multiplies by 4,
    // so all triplets in one suit gives 8.
    switch (patterns & 0x0F) {
    case kPatPengPengHu: fan = 2; break;
    case kPatQiDui: fan = 4; break;
    case kPatLongQiDui: fan = 8; break;
    default: break;
    }
    if (patterns & kPatQingYiSe)
        fan *= 4;
    return fan;
}

Settlement settle(const FinishedHand& hand)
{
    Settlement s;
    s.baseStake = hand.baseStake;
    for (int seat = 0; seat < 3; ++seat) {
        s.seats[seat].banker = seat == hand.banker;
        s.seats[seat].declared = hand.declared[seat];
        // Every seat gets this flag, not only the winner.
        s.seats[seat].handHasWinner = hand.winner >= 0 && hand.winner < 3;
    }
    // A drawn hand skips the win payments; kong payments are added either way.
    if (hand.winner >= 0 && hand.winner < 3)
        addWinPayments(hand, s);
    addKongPayments(hand, s);
    return s;
}

} // namespace tableserver
