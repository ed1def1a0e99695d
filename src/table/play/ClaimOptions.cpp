/*
 * Finds the own hand's chow and kong candidates when the claim bar asks for them. For a chow, the
 * hand is sorted, SuitRange finds the discard suit's run, and ChowPairs lists the slots pairing
 * with the discard. For a kong, candidates come from the prompt's flags and offer. A single
 * candidate is claimed at once. Several are drawn as Chi or Gang pictures under a green countdown
 * of half a turn. ChiOptions and GangOptions keep the chosen slot indices, which the claim display
 * reads later.
 */
#include "play/ClaimOptions.h"

#include "play/ClaimSenders.h"
#include "play/Claims.h"
#include "play/HandSort.h"
#include "play/TileImages.h"
#include "table/Table.h"
#include "view/ControlPictures.h"
#include "view/TurnClock.h"

#include <vector>

namespace torvelle::play {
namespace {

using connection::TurnCountdown;

const TileSlot& Slot(const PlayerState& p, int s) { return p.Hand[static_cast<std::size_t>(s)]; }

// Bits 4 to 7 of the tile code; the low four bits are the rank.
int SuitBit(TileCode t) { return (t >> 4) & 15; }

// A choice picture shows the standing face of a tile.
void ShowChoiceTile(Table& c, ui::Image& im, TileCode tile)
{
    bool ok = false;
    const int id = c.view.Ids.MJResId[static_cast<std::size_t>(TileEntry(tile, 4))].toInt(&ok);
    if (ok)
        view::LoadResPic(c.platform.pictures, id, view::kPictureType, im);
}

void PlaceChoice(ui::Image& im, double left, double top, double w, double h)
{
    im.Move(left, top, w, h);
    im.Visible = true;
    im.ZOrder(0);
    im.Enabled = true;
}

void HideOperations(Table& c, std::initializer_list<int> which)
{
    for (int k : which)
        if (c.view.MainForm.Operation.exists(k))
            c.view.MainForm.Operation(k).Visible = false;
}

// Half a turn for the choice, shown in green.
void StartChoiceCountdown(Table& c)
{
    auto& f = c.view.MainForm;
    // Integer halving, so a 15-second turn gives 7.
    c.play.CountDown = static_cast<int16_t>(c.play.TurnSeconds / 2);
    c.conn.SoftTimers[TurnCountdown].Flag = True;
    c.conn.SoftTimers[TurnCountdown].Count = 0;
    c.play.TurnStamp = c.platform.clock.secondsSinceMidnight();
    f.Number.ForeColor = 0xFF00;
    view::ShowClockSeconds(f, c.play.CountDown);
}

// The concealed range of the discard's suit: [first, last], or first -1.
std::pair<int, int> SuitRange(const PlayerState& me, int suitBit)
{
    const int e = me.HandStart + me.sum;
    int first = -1;
    for (int k = me.HandStart; k < e && ValidSlot(k); ++k) {
        if (SuitBit(Slot(me, k).Tile) != suitBit)
            continue;
        first = k;
        if (suitBit != suit::Honours || Rank(Slot(me, k).Tile) >= 5)
            break;
    }
    if (first < 0)
        return {-1, -1};
    int last = first;
    while (last + 1 < e && ValidSlot(last + 1)
           && (suitBit == suit::Honours || SuitBit(Slot(me, last + 1).Tile) == suitBit))
        ++last;
    return {first, last};
}

// Counts ranks in the run, and prefix sums make lastOf(r) the last slot of rank r. For example, a
// run from slot 4 with ranks 2, 3, 3, 5 and a discard of rank 4 gives pairs (4, 6) for 2-3 and (6,
// 7) for 3-5, so out is [4, 6, 6, 7]. Ranks outside 1 to 9 are not counted.
std::vector<int> ChowPairs(const PlayerState& me, int discard)
{
    const auto [first, last] = SuitRange(me, SuitBit(static_cast<TileCode>(discard)));
    std::vector<int> out;
    if (first < 0)
        return out;
    std::array<int, 12> cnt{}, pos{};
    for (int k = first; k <= last; ++k) {
        const int r = Rank(Slot(me, k).Tile);
        if (r >= 1 && r <= 9) ++cnt[static_cast<std::size_t>(r)];
    }
    for (int r = 1; r <= 9; ++r)
        pos[static_cast<std::size_t>(r)] = pos[static_cast<std::size_t>(r - 1)] + cnt[static_cast<std::size_t>(r)];
    auto has = [&](int r) { return r >= 1 && r <= 9 && cnt[static_cast<std::size_t>(r)] > 0; };
    auto lastOf = [&](int r) { return first + pos[static_cast<std::size_t>(r)] - 1; };
    const int r = discard & 15;
    const std::array<std::pair<int, int>, 3> tests{{{r - 2, r - 1}, {r - 1, r + 1}, {r + 1, r + 2}}};
    for (auto [a, b] : tests)
        if (has(a) && has(b)) { out.push_back(lastOf(a)); out.push_back(lastOf(b)); }
    return out;
}

// Hides and disables buttons 1 to 5, then draws one 0.8-scale picture per slot index. Slots sit
// two to a row, and each row rises above the previous one, so four entries fill two rows.
void OfferChows(Table& c, const std::vector<int>& pairs)
{
    auto& f = c.view.MainForm;
    for (int k = 1; k <= 5; ++k)
        if (f.Operation.exists(k)) { f.Operation(k).Visible = false; f.Operation(k).Enabled = false; }
    const double w = 0.8 * c.table.TileW[0], h = 0.8 * c.table.TileH[0];
    for (int k = 0; k < int(pairs.size()) && f.Chi.exists(k); ++k) {
        ui::Image& im = f.Chi(k);
        ShowChoiceTile(c, im, Slot(c.table.Players[0], pairs[static_cast<std::size_t>(k)]).Tile);
        PlaceChoice(im, f.Operation(1).Left + (k % 2) * w, f.Operation(0).Top - 0.8 * (k / 2) * h, w, h);
    }
    StartChoiceCountdown(c);
}

constexpr int KongPictures = 5;

// Returns the first concealed slot k holding the tile with k+tail still in range. For tail 2, slot
// k+2 must hold it too.
int FirstSlotOf(const PlayerState& me, int tile, int tail)
{
    for (int k = me.HandStart; k <= me.HandStart + me.sum - 1 - tail && ValidSlot(k + tail); ++k)
        if (Slot(me, k).Tile == tile && (tail != 2 || Slot(me, k + 2).Tile == tile))
            return k;
    return -1;
}

std::vector<int> KongCandidates(Table& c)
{
    const PlayerState& me = c.table.Players[0];
    const wire::KongOffer& offer = c.play.PromptKongs;
    const int flags = c.play.ClaimFlags;
    std::vector<int> out;
    auto add = [&](int slot) { if (slot >= 0) out.push_back(slot); };
    if (flags & action::AddedKong)
        add(FirstSlotOf(me, offer.added, 0));
    if (flags & action::DirectKong)
        add(FirstSlotOf(me, c.table.LastDiscard, 2));
    if (flags & action::ConcealedKong)
        for (uint8_t tile : offer.concealed)
            add(FirstSlotOf(me, tile, 3));
    return out;
}

// A single candidate goes out under every kong kind the prompt offers, in
// the order direct, concealed, added; the server takes the one that fits.
void SendOfferedKongs(Table& c, int slot)
{
    const int flags = c.play.ClaimFlags;
    if (flags & action::DirectKong) SendZhiGang(c, slot);
    if (flags & action::ConcealedKong) SendAnGang(c, slot);
    if (flags & action::AddedKong) SendXuGang(c, slot);
}

} // namespace

void FindChiOptions(Table& c, int discard)
{
    SetTileSize(c, 0, 48, 78);
    SetTileSize(c, 1, 35, 66);
    SetTileSize(c, 2, 37, 50);
    SetTileSize(c, 3, 35, 66);
    PlayerState& me = c.table.Players[0];
    SortHand(c, 0, me.sum);
    me.SpecialCount = 0;
    const std::vector<int> pairs = ChowPairs(me, discard);
    c.play.ChiOptions = {};
    for (std::size_t i = 0; i < pairs.size() && i < c.play.ChiOptions.size(); ++i)
        c.play.ChiOptions[i] = static_cast<int16_t>(pairs[i]);
    // Two entries are exactly one pair, which is claimed at once; an empty result changes nothing
    // more.
    if (pairs.size() == 2) {
        HideOperations(c, {0});
        SendChi(c, pairs[0], pairs[1]);
    } else if (pairs.size() > 2) {
        OfferChows(c, pairs);
    }
}

void FindGangOptions(Table& c)
{
    auto& f = c.view.MainForm;
    const std::vector<int> found = KongCandidates(c);
    c.play.GangOptions = {};
    // Five pictures: candidates past them are not offered.
    const int shown = std::min<int>(int(found.size()), KongPictures);
    for (int k = 0; k < shown; ++k) {
        c.play.GangOptions[static_cast<std::size_t>(k)] = static_cast<int16_t>(found[static_cast<std::size_t>(k)]);
        if (f.Gang.exists(k))
            ShowChoiceTile(c, f.Gang(k), Slot(c.table.Players[0], found[static_cast<std::size_t>(k)]).Tile);
    }
    if (found.size() == 1) {
        HideOperations(c, {2});
        SendOfferedKongs(c, c.play.GangOptions[0]);
        return;
    }
    // Leaves only button 2 of the bar; the kong pictures take its place.
    HideOperations(c, {0, 1, 3, 4, 5});
    const double w = 0.8 * c.table.TileW[0], h = 0.8 * c.table.TileH[0];
    for (int k = 0; k < shown && f.Gang.exists(k); ++k)
        PlaceChoice(f.Gang(k), f.Operation(3).Left, f.Operation(0).Top - 0.8 * k * h, w, h);
    StartChoiceCountdown(c);
}

} // namespace torvelle::play
