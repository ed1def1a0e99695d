#include "app/RunControl.h"

#include "app/TournamentShots.h"

#include "widgets/Desktop.h"
#include "chat/Emoticons.h"
#include "client/Client.h"
#include "match/ListPanel.h"
#include "match/MatchDetail.h"
#include "platform/Process.h"
#include "rewards/GoodsWindow.h"
#include "wire/MessageType.h"
#include "wire/ServerMessages.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <cstdio>
#include <utility>

namespace torvelle {

namespace {

QString signedAmount(double v)
{
    return (v > 0 ? QStringLiteral("+") : QString()) + QString::number(v, 'f', 0);
}

// The hands the history file beside the program holds.
int historyHands(const Process& process)
{
    QFile file(appFile(process, QStringLiteral("\\info.qx")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int hands = 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("[juNum:"))
            ++hands;
    return hands;
}

} // namespace

RunControl::RunControl(Client& c, widgets::Desktop& desktop) : c_(c), desktop_(desktop) {}

RunControl::~RunControl() = default;

void RunControl::install()
{
    shotsDir_ = qEnvironmentVariable("TORVELLE_SHOTS_DIR");
    exitAfter_ = qEnvironmentVariableIntValue("TORVELLE_EXIT_AFTER_HANDS");
    if (qEnvironmentVariableIntValue("TORVELLE_OPEN_EMOTICONS") == 1)
        openAndCloseEmoticons();
    if (shotsDir_.isEmpty() && exitAfter_ <= 0)
        return;
    if (!shotsDir_.isEmpty())
        QDir().mkpath(shotsDir_);
    c_.tableEvents.handSettled.listen([this](const HandSettled&) { handSettled(); });
    c_.tableEvents.tableRebuilt.listen([this](const TableRebuilt&) { tableRebuilt(); });
    c_.events.chatReceived.listen([this](const connection::ReceivedChat& chat) {
        if (chat.kind == 3)
            emoticonsPlaying();
    });
    // Spectator mode is read from the command line later, at load.
    c_.tableEvents.tileTaken.listen([this](const TileTaken& e) { watchLine(e.count == 1 ? "draw" : "deal", e.seat); });
    c_.tableEvents.tileDiscarded.listen([this](const TileDiscarded& e) { watchLine("discard", e.seat); });
    c_.tableEvents.claimMade.listen([this](const ClaimMade& e) { watchLine("claim", e.seat); });
    c_.tableEvents.matchFrame.listen([this](const MatchFrameReceived& e) {
        if (e.frame.type() == TypeByte(MsgType::MarqueeNotice))
            noticeQueued();
        else if (e.frame.type() == TypeByte(MsgType::Notice) && wire::DecodeServerNotice(e.frame).subtype == 1)
            prizePoolArrived();
    });
    c_.chat.sysLineAdded.listen([](const chat::SysLineAdded& e) {
        writeLine(QStringLiteral("torvelle-run: system line: ") + e.text);
    });
    c_.matchEvents.stripCaption.listen([](const match::StripCaptionChanged& e) {
        writeLine(QStringLiteral("torvelle-run: match strip caption: ") + e.caption);
    });
    tournament_ = std::make_unique<TournamentShots>(
        // The panels lie on the table: the result window would hide them.
        c_, shotsDir_, [this](const QString& path) { writeShot(path, false); }, &RunControl::writeLine);
    tournament_->install();
    matchWatch_.setInterval(100);
    connect(&matchWatch_, &QTimer::timeout, this, &RunControl::matchListReady);
    matchWatch_.start();
    exitWatch_.setInterval(100);
    connect(&exitWatch_, &QTimer::timeout, this, &RunControl::checkExit);
    shotWatch_.setInterval(100);
    connect(&shotWatch_, &QTimer::timeout, this, &RunControl::shotWhenScoreShows);
}

void RunControl::handSettled()
{
    ++hands_;
    chestsSeen_ = false;
    // A minimised table shows no result window for this hand: nothing to
    // wait for. With the prop plug-in the window comes after the chests.
    linePending_ = !shotsDir_.isEmpty() && (c_.rewards.ScoreFormDue || c_.play.ScoreWait);
    pendingLine_ = c_.rewards.ScoreFormDue ? handLine() : QString();
    if (linePending_)
        shotWatch_.start();
    else
        writeLine(handLine());
    if (exitAfter_ > 0 && hands_ >= exitAfter_)
        exitWatch_.start();
}

// The hand's summary: the seats' amounts as the settlement has set them
// (once the result window is due; the next hand clears them).
QString RunControl::handLine() const
{
    QStringList seats;
    for (std::size_t i = 0; i < 3; ++i)
        seats << c_.table.Players[i].Name + QLatin1Char(' ') + signedAmount(c_.table.HandAmount[i]);
    return QStringLiteral("torvelle-run: hand %1 settled: %2; history %3 hands")
        .arg(hands_)
        .arg(seats.join(", "))
        .arg(historyHands(c_.platform.process));
}

// The chests are reported while they are shown; the hand's picture is
// taken once the result window has come up over the table.
void RunControl::shotWhenScoreShows()
{
    if (c_.play.ChestPicking && !chestsSeen_) {
        chestsSeen_ = true;
        writeLine(QStringLiteral("torvelle-run: chests shown for hand %1: %2")
                      .arg(hands_)
                      .arg(c_.view.MainForm.LbProp.caption().simplified()));
    }
    if (pendingLine_.isEmpty() && (c_.rewards.ScoreFormDue || c_.boards.Score.Visible))
        pendingLine_ = handLine();
    if (!c_.boards.Score.Visible)
        return;
    shotWatch_.stop();
    const QString path = QDir(shotsDir_).filePath(QStringLiteral("hand-%1.png").arg(hands_));
    writeShot(path);
    writeLine(std::exchange(pendingLine_, QString()) + QStringLiteral("; screenshot ") + path);
    linePending_ = false;
    if (hands_ == 1)
        shopShot();
}

// The emoticon picker opened by its chat button two seconds after the start
// (the table is up by then), and closed by it a second later.
void RunControl::openAndCloseEmoticons()
{
    QTimer::singleShot(2000, this, [this] {
        chat::imgword1_Click(c_);
        QTimer::singleShot(1000, this, [this] {
            chat::imgword1_Click(c_);
            writeLine(QStringLiteral("torvelle-run: emoticon picker opened and closed"));
        });
    });
}

// After the first hand: the goods window opened over the table, then closed.
void RunControl::shopShot()
{
    rewards::Bank_Click(c_);
    const QString path = QDir(shotsDir_).filePath(QStringLiteral("shop-1.png"));
    writeShot(path);
    rewards::Bank_Click(c_);
    writeLine(QStringLiteral("torvelle-run: shop screenshot ") + path);
}

// Once the match list shows a row and the strip is up: its pictures, and the
// sign-up pressed when the server signs nobody up by itself.
void RunControl::matchListReady()
{
    const auto& m = c_.match;
    auto& f = c_.view.MainForm;
    if (!m.MatchUIReady || m.CurMatchShowNum < 1 || !f.ImgShowMatch.Visible)
        return;
    matchWatch_.stop();
    if (!shotsDir_.isEmpty())
        matchShots();
    if (m.AutoSignSecs == 0 && f.ImgSign.Visible && f.ImgSign.Enabled) {
        writeLine(QStringLiteral("torvelle-run: match sign-up pressed for %1").arg(f.LblShowName.caption()));
        match::ImgSign_Click(c_);
    }
}

// The table with the strip, then the list panel opened over it (it grows
// to its place before the picture is taken) and closed again.
void RunControl::matchShots()
{
    auto& f = c_.view.MainForm;
    const QString strip = QDir(shotsDir_).filePath(QStringLiteral("match-strip.png"));
    writeShot(strip);
    writeLine(QStringLiteral("torvelle-run: match strip screenshot ") + strip);
    match::ImgShowMatch_MouseDown(c_);
    if (!f.Pic_matchDetail.Visible)
        return;
    const QString panel = QDir(shotsDir_).filePath(QStringLiteral("match-panel.png"));
    writeShot(panel);
    writeLine(QStringLiteral("torvelle-run: match panel screenshot ") + panel);
    match::ImgShowMatch_MouseDown(c_);
}

// After a reconnection: the own concealed tiles as the rebuilt table holds
// them, and a picture of the table.
void RunControl::tableRebuilt()
{
    const PlayerState& me = c_.table.Players[0];
    QStringList tiles;
    for (int k = me.HandStart; k < me.HandStart + me.sum && k < HandSlots; ++k)
        if (k >= 0)
            tiles << QStringLiteral("0x%1").arg(me.Hand[std::size_t(k)].Tile, 2, 16, QLatin1Char('0'));
    if (c_.conn.WatchMode)
        for (const PlayerState& p : c_.table.Players)
            watchLine("rebuilt", p.SeatBit);
    QString line = QStringLiteral("torvelle-run: table rebuilt: concealed %1").arg(tiles.join(','));
    if (!shotsDir_.isEmpty()) {
        const QString path = QDir(shotsDir_).filePath(QStringLiteral("rebuilt-%1.png").arg(++rebuilds_));
        writeShot(path);
        line += QStringLiteral("; screenshot ") + path;
    }
    writeLine(line);
}

// After a received emoticon: the seats whose emoticon plays.
void RunControl::emoticonsPlaying()
{
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& e = c_.chat.Emoticons[i];
        if (e.FrameCount() > 0 && e.Action() == 1)
            writeLine(QStringLiteral("torvelle-run: emoticon playing at seat %1 (%2), %3 frames")
                          .arg(i).arg(c_.table.Players[i].Name).arg(e.FrameCount()));
    }
}

// A watcher's line: the message, the seat (its bit) and what the seat holds
// now: concealed tiles and melds.
void RunControl::watchLine(const char* message, uint8_t seatBit)
{
    if (!c_.conn.WatchMode)
        return;
    for (int r = 0; r < 3; ++r) {
        const PlayerState& p = c_.table.Players[std::size_t(r)];
        if (seatBit == 0 || p.SeatBit != (seatBit & 15))
            continue;
        const int melds = (p.MeldEnd - (r == 0 ? 3 : 4)) / 3;
        writeLine(QStringLiteral("torvelle-run: watch %1 seat %2 sum %3 melds %4")
                      .arg(QLatin1String(message)).arg(p.SeatBit).arg(p.sum).arg(melds));
        if (r == 2 && !shotsDir_.isEmpty())
            watchShot(QLatin1String(message));
        return;
    }
}

// The watched table in the middle of a hand, as the right seat plays.
void RunControl::watchShot(const QString& message)
{
    QString name = QStringLiteral("watch-right-%1.png").arg(message);
    if (message == QLatin1String("claim"))
        name = QStringLiteral("watch-right-claim-%1.png").arg(++rightClaims_);
    else if (message == QLatin1String("deal"))
        return;
    const QString path = QDir(shotsDir_).filePath(name);
    if (!QFile::exists(path))
        writeShot(path, false);
}

void RunControl::noticeQueued()
{
    const auto queued = c_.view.MainForm.moveWord1.queued();
    if (!queued.isEmpty())
        writeLine(QStringLiteral("torvelle-run: ticker notice: ") + queued.last().text);
}

// The prize pool as its labels show it once the notice is handled.
void RunControl::prizePoolArrived()
{
    QString shown;
    const auto& labels = c_.view.MainForm.Lb_prize;
    for (int i = labels.lbound(); labels.count() > 0 && i <= labels.ubound(); ++i)
        if (labels.exists(i) && labels(i).Visible)
            shown += labels(i).caption();
    writeLine(QStringLiteral("torvelle-run: prize pool shown: ") + shown);
}

void RunControl::writeLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// The table window with the result boards drawn over it where they stand.
void RunControl::writeShot(const QString& path, bool boards)
{
    desktop_.syncViews();
    QWidget* table = desktop_.viewOf(c_.view.MainForm);
    if (!table)
        return;
    QPixmap shot = table->grab();
    if (!boards) {
        shot.save(path);
        return;
    }
    QPainter painter(&shot);
    const ui::Form* goods = c_.shop.FrmGoods.peek();
    for (const ui::Form* board : {static_cast<const ui::Form*>(&c_.boards.Score),
                                  static_cast<const ui::Form*>(&c_.boards.Hero), goods}) {
        if (!board)
            continue;
        QWidget* view = desktop_.viewOf(*board);
        if (view && board->Visible && view->isVisible())
            painter.drawPixmap(view->pos() - table->pos(), view->grab());
    }
    painter.end();
    shot.save(path);
}

// Ends the program once the next-hand request has been queued and written
// and the goods pictures' downloads have ended.
void RunControl::checkExit()
{
    const auto& conn = c_.conn;
    if (conn.SoftTimers[connection::ReadyCountdown].Flag || !conn.SendRing.empty() || linePending_
        || (tournament_ && tournament_->pending()))
        return;
    const auto* goods = c_.shop.FrmGoods.peek();
    if (goods && goods->Timer1.enabled())
        return;
    exitWatch_.stop();
    c_.platform.process.end();
}

} // namespace torvelle
