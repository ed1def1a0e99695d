/*
 * Switches the table between the ordinary look and the match-room look and applies room standings.
 * G_MatchType 2 or more selects the match room, with its own background, the scaled match box, and
 * score and place labels in place of cash and level. GetRoomMatchType looks up a room's type among
 * the loaded definitions. MsgDecode_47 stores the decoded standings, shows the box number and
 * clears the three seats.
 */
#include "match/RoomMode.h"

#include "client/Client.h"
#include "ui/CompactImage.h"
#include "view/Pictures.h"
#include "view/Scale.h"
#include "view/ScaledPictures.h"
#include "wire/MatchRunFrames.h"

namespace torvelle::match {

namespace {

constexpr int MatchRoomCloth = 777;
constexpr double MatchBoxLeft = 105, MatchBoxTop = 654, MatchBoxWidth = 526, MatchBoxHeight = 34;
constexpr double MatchBoxFontSize = 10.5;
constexpr std::size_t HeartbeatJob = 8;

void showSeatLabels(Client& c, bool matchRoom)
{
    auto& f = c.view.MainForm;
    // For each of three seats, labels not created for that seat are skipped.
    for (int seat = 0; seat < 3; ++seat) {
        for (auto* label : {&f.lbl_score, &f.lbl_sort})
            if (label->exists(seat))
                (*label)(seat).Visible = matchRoom;
        for (auto* label : {&f.Cash, &f.Level})
            if (label->exists(seat))
                (*label)(seat).Visible = !matchRoom;
    }
}

// The match box shows at the table's scale, as the stake strip in its place
// does: its place and size, and its labels shrunk from their design places.
void scaleMatchBox(Client& c)
{
    auto& f = c.view.MainForm;
    // Design places are multiplied by XScale and YScale; the font follows the vertical scale only,
    // so YScale 0.8 gives 8.4.
    const double sx = c.view.XScale, sy = c.view.YScale;
    view::PlaceScaled(c.view, f.pic_matchinfo, MatchBoxLeft, MatchBoxTop);
    view::SizeScaled(c.view, f.pic_matchinfo, MatchBoxWidth, MatchBoxHeight);
    // Time left, sign-ups and the box's number, in the box's units.
    const QRectF labels[] = {{96, 10, 105, 17}, {285, 10, 49, 17}, {420, 10, 49, 17}};
    for (int i = 0; i < 3; ++i) {
        if (!f.lbl_matchinfo.exists(i))
            continue;
        const QRectF& r = labels[i];
        f.lbl_matchinfo(i).Move(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy);
        f.lbl_matchinfo(i).FontSize = MatchBoxFontSize * sy;
    }
}

} // namespace

// Scans slots from 1, bounded by both AllMatchNum and the vector size; the first MId equal to
// roomId gives its type, and 1, below the match-room threshold of 2, when none matches.
int GetRoomMatchType(Client& c, int roomId)
{
    const MatchState& m = c.match;
    for (int i = 1; i <= m.AllMatchNum && i < int(m.AllMatch.size()); ++i)
        if (m.AllMatch[std::size_t(i)].MId == roomId)
            return m.AllMatch[std::size_t(i)].MType;
    return 1;
}

void ShowMainFormByMatchType(Client& c)
{
    auto& f = c.view.MainForm;
    const bool matchRoom = c.dispatch.G_MatchType >= 2;
    if (matchRoom) {
        const ui::Picture cloth = view::GetResPic(c.platform.pictures, MatchRoomCloth, view::kPictureType);
        // A missing cloth picture leaves the current background in place.
        if (!cloth.isNull()) {
            ui::Picture shown = view::ScaledPicture(c.view, cloth);
            shown.image = ui::CompactImage(shown.image);
            f.Pic1.Picture = shown;
        }
        scaleMatchBox(c);
    } else {
        // Leaving the match room clears and hides the match time label.
        f.lbl_matchtime.setCaption(QString());
        f.lbl_matchtime.Visible = false;
    }
    f.Pic_prize.Visible = !matchRoom;
    f.pic_matchinfo.Visible = matchRoom;
    showSeatLabels(c, matchRoom);
}

void MsgDecode_47(Client& c, const MsgFrame& frame)
{
    const auto msg = wire::DecodeRoomStandings(frame);
    if (!msg)
        return;
    // In a match room the heartbeat soft-timer job is flagged off and the keep-alive timer
    // disabled.
    if (c.dispatch.G_MatchType >= 2) {
        c.conn.SoftTimers[HeartbeatJob].Flag = False;
        c.conn.TimerKeepAlive.setEnabled(false);
    }
    for (std::size_t k = 0; k < msg->standings.size(); ++k) {
        const wire::RoomStanding& s = msg->standings[k];
        c.match.TableMatchUsers[k] = {s.username, s.score, s.place};
    }
    auto& f = c.view.MainForm;
    if (f.lbl_matchinfo.exists(2))
        f.lbl_matchinfo(2).setCaption(QString::number(msg->number));
    // The frame count and each seat's bit and name are cleared for all three seats.
    c.dispatch.UserFrameCount = 0;
    for (std::size_t seat = 0; seat < 3; ++seat) {
        c.table.Players[seat].SeatBit = 0;
        c.conn.SeatNames[seat].clear();
    }
}

} // namespace torvelle::match
