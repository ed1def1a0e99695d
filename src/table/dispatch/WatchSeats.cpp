// A watcher's table: once the three user records are kept, the seats are
// set up around the watched user and every seat gets its labels.
#include "dispatch/Dispatcher.h"
#include "dispatch/TableHelpers.h"
#include "dispatch/UserInfo.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "table/Table.h"

namespace torvelle::dispatch {

void ShowSeatLabels(Table& c, int k);

namespace {

constexpr int Seats = 3;

// A watcher never draws the voices: the clips take the kind of the seat's sex.
void seatUser(Table& c, int r, const wire::UserFrame& f, const UserInfo& u)
{
    c.table.Players[r].SeatBit = f.seat();
    c.table.Players[r].Name = u.AccountName;
    c.dispatch.Users[r] = u;
    c.dispatch.Users[r].VoiceKind = u.SexByte != 0 ? 3 : 2;
}

// The table is cleared for the hand in progress, whose snapshot follows.
// The banker and the dice of a running hand are never sent to a watcher:
// until the next hand starts the wall is read from its first position.
void resetWatchedTable(Table& c)
{
    play::ClearHand(c);
    play::InitDesk(c);
    play::ResetGameData2(c);
    if (c.dispatch.HandStarted == 0) {
        c.table.WallFront = 0;
        c.table.WallBack = TileCount - 2;
    }
}

// The watched user takes seat 0, the others their seats relative to it.
void placeWatchedTable(Table& c, const std::array<UserInfo, Seats>& t)
{
    const auto& kept = c.dispatch.WatchUserFrames;
    for (int k = 0; k < Seats; ++k) {
        if (t[k].UserId != c.dispatch.Users[0].UserId)
            continue;
        seatUser(c, 0, *kept[k], t[k]);
        c.view.MainForm.img_zhuang.Visible = true;
        for (int j = 0; j < Seats; ++j)
            if (j != k)
                seatUser(c, RelSeat(c, kept[j]->rawSeat), *kept[j], t[j]);
        return;
    }
}

void showSeat(Table& c, int s)
{
    auto& m = c.view.MainForm;
    const int face = FaceNumber(c.dispatch.Users[s].FaceCode);
    const int avatar = c.view.Ids.TouResId[face].toInt();
    const QString& nick = c.dispatch.Users[s].NickName;
    if (m.Tou.exists(s))
        LoadPic(c, m.Tou(s), avatar);
    ShowSeatLabels(c, s);
    c.boards.Score.ID(s).setCaption(nick);
    LoadPic(c, c.boards.Score.Tou(s), avatar);
    c.boards.Hero.ID(s).setCaption(nick);
    LoadPic(c, c.boards.Hero.Tou(s), avatar);
    // The result board of each hand names the seats from here.
    c.dispatch.HistNames[s] = HistName{nick, QString::number(face)};
}

} // namespace

void RebuildSeats(Table& c)
{
    std::array<UserInfo, Seats> t{};
    const auto& kept = c.dispatch.WatchUserFrames;
    for (int k = 0; k < Seats; ++k)
        if (!kept[k])
            return;
    for (int k = 0; k < Seats; ++k)
        t[k].take(kept[k]->record);
    resetWatchedTable(c);
    placeWatchedTable(c, t);
    for (int s = 0; s < Seats; ++s)
        showSeat(c, s);
}

} // namespace torvelle::dispatch
