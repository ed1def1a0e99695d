#include "props/PrizeWinners.h"

#include "table/Table.h"
#include "view/ControlPictures.h"
#include "view/Scale.h"
#include "view/ScaledPictures.h"

namespace torvelle::rewards {

namespace {

constexpr int Newest = 9;
constexpr int BigSlots = 3;

// Files a big prize: a slot with its key ends the filing; the first slot
// with a smaller key that is empty or of the same kind takes it.
void fileBigPrize(PrizeListState& s, const PrizeWinner& big)
{
    for (int j = 1; j <= BigSlots; ++j) {
        PrizeWinner& slot = s.BigPrizes[std::size_t(j)];
        if (slot.WinKey == big.WinKey)
            return;
        if (slot.WinKey < big.WinKey && (slot.WinKey == 0 || slot.WinKind == big.WinKind)) {
            slot = big;
            return;
        }
    }
}

bool isBig(const PrizeWinner& w) { return w.WinKind != OrdinaryWin && w.WinKey > 0; }

// Inserts the record among the newest at its key's place. Returns whether
// it went in (false: known already, or all nine are newer) and leaves in
// `spare` the record pushed out of the visible rows (or the record itself).
bool insertNewest(PrizeListState& s, const PrizeWinner& rec, PrizeWinner& spare)
{
    auto& list = s.PrizeWinners;
    for (int i = 1; i <= Newest; ++i) {
        if (list[std::size_t(i)].WinKey == rec.WinKey)
            return false;
        if (list[std::size_t(i)].WinKey < rec.WinKey) {
            for (int c = Newest; c >= i + 1; --c) {
                if (list[std::size_t(c - 1)].WinKey <= 0)
                    continue;
                if (c == Newest - s.BigPrizeCount)
                    spare = list[std::size_t(c)];
                list[std::size_t(c)] = list[std::size_t(c - 1)];
            }
            list[std::size_t(i)] = rec;
            return true;
        }
    }
    spare = rec;
    return false;
}

} // namespace

void AddPrizeWinner(PrizeListState& s, const PrizeWinner& rec)
{
    PrizeWinner spare;
    const bool taken = insertNewest(s, rec, spare);
    if (!isBig(spare))
        return;
    fileBigPrize(s, spare);
    s.BigPrizeCount = 0;
    for (int j = 1; j <= BigSlots; ++j)
        s.BigPrizeCount += s.BigPrizes[std::size_t(j)].WinKey > 0;
    if (s.BigPrizeCount == 0 || taken)
        return;
    const PrizeWinner& hidden = s.PrizeWinners[std::size_t(Newest + 1 - s.BigPrizeCount)];
    if (isBig(hidden))
        fileBigPrize(s, PrizeWinner(hidden));
}

void InitPrizeList(Table& c)
{
    PrizeListState& s = c.rewards.PrizeList;
    s.PrizeColStep = {120, 130, 105, 140, 120, 90};
    s.PrizeLeft = 60;
    s.PrizeTop = 60;
    s.PrizeRowHeight = 20;
    auto& panel = c.view.MainForm.Pic_prizesort;
    view::PlaceScaled(c.view, panel, 150, 200);
    view::SizeScaled(c.view, panel, 718, 293);
    panel.Visible = false;
    s.PrizeRefresh = False;
    s.PrizeFirstOpen = True;
    s.PrizeWinners.fill(PrizeWinner{});
    s.BigPrizes.fill(PrizeWinner{});
    s.BigPrizeCount = 0;
}

} // namespace torvelle::rewards
