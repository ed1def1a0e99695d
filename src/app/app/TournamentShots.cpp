/*
 * Takes the tournament pictures as a small state machine. Match frames, heard through tableEvents,
 * report places and record the champion, and the first live ranking starts a 100 ms timer when a
 * pictures directory is set. Each tick of step moves the stage from RankingDue through RankingOpen
 * to ListDue: it opens the ranking panel, pictures it and closes it, then opens, pictures and
 * closes the match list once the champion is seen. pending() is true from the first stage until
 * Done.
 */
#include "app/TournamentShots.h"

#include "client/Client.h"
#include "match/ListPanel.h"
#include "match/RankingPanel.h"
#include "wire/MessageType.h"

#include <QDir>
#include <utility>

namespace torvelle {

TournamentShots::TournamentShots(Client& c, QString shotsDir, Write shot, Write line)
    : c_(c), shotsDir_(std::move(shotsDir)), shot_(std::move(shot)), line_(std::move(line))
{
}

void TournamentShots::install()
{
    // Heard after the match messages' own handling.
    c_.tableEvents.matchFrame.listen([this](const MatchFrameReceived& e) { frameHandled(e.frame); });
    watch_.setInterval(100);
    connect(&watch_, &QTimer::timeout, this, &TournamentShots::step);
}

void TournamentShots::frameHandled(const MsgFrame& f)
{
    if (f.type() == TypeByte(MsgType::LiveRank)) {
        reportPlace("live");
        // Only the first live ranking starts the watch; later ones only report a place. With no
        // directory the stage stays None.
        if (stage_ == Stage::None && !shotsDir_.isEmpty()) {
            stage_ = Stage::RankingDue;
            watch_.start();
        }
    } else if (f.type() == TypeByte(MsgType::FinalRank)) {
        reportPlace("final");
    } else if (f.type() == TypeByte(MsgType::Champion)) {
        championSeen_ = true;
    }
}

void TournamentShots::reportPlace(const char* which)
{
    const auto& info = c_.view.MainForm.LblSortInfo;
    if (!info.exists(0) || !info.exists(1))
        return;
    line_(QStringLiteral("torvelle-run: match %1 place %2 score %3")
              .arg(QLatin1String(which), info.at(0).caption(), info.at(1).caption()));
}

void TournamentShots::step()
{
    auto& f = c_.view.MainForm;
    switch (stage_) {
    case Stage::RankingDue:
        // A champion seen before the panel opens skips the ranking picture: the stage goes to
        // ListDue and this tick returns.
        if (championSeen_)
            stage_ = Stage::ListDue;
        if (!f.ImgShowSort.Visible || !f.ImgShowSort.Enabled || championSeen_)
            return;
        // The panel grows while events run: this step is not taken twice.
        stage_ = Stage::RankingOpen;
        if (!f.Pic_sortDetail.Visible)
            match::ImgShowSort_MouseDown(c_);
        return;
    case Stage::RankingOpen:
        // The run's end stops the ranking's slices: the picture shows what came.
        if (rankingIn() || championSeen_)
            rankingShot();
        return;
    case Stage::ListDue:
        if (championSeen_)
            listShot();
        return;
    default: watch_.stop();
    }
}

// Every sign-up has its ranking row.
bool TournamentShots::rankingIn() const
{
    const auto& m = c_.match;
    const int entry = match::SortedMatch(c_);
    // The entry must be a valid index of CurMatch other than 0. Row 0 of SortList is not counted,
    // so a CSignNum of 3 needs a SortList of at least 4.
    if (entry <= 0 || entry >= int(m.CurMatch.size()))
        return false;
    const match::MatchItem& e = m.CurMatch[std::size_t(entry)];
    return e.CSignNum > 0 && int(e.SortList.size()) - 1 >= e.CSignNum;
}

void TournamentShots::rankingShot()
{
    auto& f = c_.view.MainForm;
    const QString path = QDir(shotsDir_).filePath(QStringLiteral("ranking.png"));
    shot_(path);
    const int entry = match::SortedMatch(c_);
    const int rows = entry > 0 ? int(c_.match.CurMatch[std::size_t(entry)].SortList.size()) - 1 : 0;
    line_(QStringLiteral("torvelle-run: match ranking screenshot %1; %2 rows, page %3")
              .arg(path)
              .arg(rows)
              .arg(f.LblshowPage.exists(1) && f.LblshowPage.at(1).Visible ? f.LblshowPage.at(1).caption()
                                                                          : QStringLiteral("1/1")));
    if (f.Pic_sortDetail.Visible)
        match::ImgCloseList_Click(c_, 1);
    stage_ = Stage::ListDue;
}

void TournamentShots::listShot()
{
    auto& f = c_.view.MainForm;
    // ListOpening keeps pending() true while the list is opened. The watch stops first so step
    // does not run again, and the second ImgShowMatch_MouseDown closes the list.
    stage_ = Stage::ListOpening;
    watch_.stop();
    match::ImgShowMatch_MouseDown(c_);
    if (f.Pic_matchDetail.Visible) {
        const QString path = QDir(shotsDir_).filePath(QStringLiteral("list.png"));
        shot_(path);
        line_(QStringLiteral("torvelle-run: match list screenshot %1; %2").arg(path, f.LblShowName.caption()));
        match::ImgShowMatch_MouseDown(c_);
    } else {
        line_(QStringLiteral("torvelle-run: match list did not open"));
    }
    stage_ = Stage::Done;
}

} // namespace torvelle
