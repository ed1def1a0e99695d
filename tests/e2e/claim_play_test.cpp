// The client wired as the program, in this process, plays against the
// stand-in server over loopback on a fixed wall, beside the stand-in hall:
// the player clicks through the window model's hit testing to pong, to
// choose a concealed kong and to win.
#include "e2e_fixture.h"
#include "fixed_walls.h"

#include "app/ClientWiring.h"
#include "app/StartUp.h"
#include "client/Client.h"
#include "fake/FakeMessageBoxes.h"
#include "play/AnDaoChooser.h"
#include "platform/FilePictureStore.h"
#include "qt/QtPlatform.h"
#include "ui/Input.h"
#include "window/WindowFrame.h"

#include <stdexcept>

namespace torvelle::e2e {
namespace {

// The program's process as the test gives it: its command line, no other
// instance, its files in the test's folder; an end of the program is a fault.
class TestProcess : public Process {
public:
    TestProcess(QString commandLine, QString home) : line_(std::move(commandLine)), home_(std::move(home)) {}
    QString commandLine() const override { return line_; }
    bool previousInstance() override { return false; }
    QString appPath() const override { return home_; }
    [[noreturn]] void end() override { throw std::runtime_error("the client ended the program"); }

private:
    QString line_, home_;
};

class ClaimPlay : public TableRun {
protected:
    QtPlatform qt;
    std::unique_ptr<TestProcess> process;
    fake::FakeMessageBoxes boxes;   // what the client shows, kept for the report
    std::unique_ptr<FilePictureStore> pictures;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Client> client;

    bool hadTmp = false;
    QByteArray oldTmp;

    void TearDown() override
    {
        client.reset();
        if (hadTmp)
            qputenv("TMPDIR", oldTmp);
        else
            qunsetenv("TMPDIR");
        if (HasFailure())
            std::fprintf(stderr, "---- client boxes\n%s\n", qPrintable(boxes.texts().join('\n')));
        TableRun::TearDown();
    }

    // By default the other robot's 筒1 goes to the back of the wall: the
    // robot after the client draws it with its first kong, and the other
    // robot waits on 白板, not on 筒1.
    void startServerOnWall(const QList<std::pair<int, int>>& swaps = {{38, 83}})
    {
        QFile wall(dir.filePath("wall.txt"));
        ASSERT_TRUE(wall.open(QIODevice::WriteOnly));
        wall.write(walls::orderedWall(swaps).toLatin1());
        wall.close();
        serverPort = freePort();
        ASSERT_NE(serverPort, 0);
        server.setStandardErrorFile(dir.filePath("server.log"));
        server.start(test::serverExe(),
                     {"--port", QString::number(serverPort), "--trace", "--wall", dir.filePath("wall.txt"),
                      "--robot-discards", "1=81", "--robot-delay-ms", "20", "--start-delay-ms", "100",
                      "--turn-seconds", "15"});
        ASSERT_TRUE(server.waitForStarted(10000));
        ASSERT_TRUE(waitUntil([&] { return trace().contains("listening"); }, 10000)) << qPrintable(trace());
    }

    void startClientHere()
    {
        // Out of robot mode the client talks to the hall under its built-in
        // title: the stand-in hall holds it in the test's own temporary
        // folder, where the client looks for it too.
        hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", dir.filePath("tmp").toLocal8Bit());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", dir.filePath("tmp"));
        hall.setProcessEnvironment(env);
        hall.setProcessChannelMode(QProcess::MergedChannels);
        hall.setStandardOutputFile(dir.filePath("client.log"));
        hall.start(test::hallExe(), {"--title", QStringLiteral("Vemba山庄")});
        ASSERT_TRUE(hall.waitForStarted(10000));
        ASSERT_TRUE(waitUntil([&] { return clientOutput().contains("listening"); }, 10000));
        const QStringList fields = {"alice", "pw", "127.0.0.1", QString::number(serverPort), "E2E", "0", "", "0",
                                    "", "", "0", "", "E2E", "0", "0", "1", dir.filePath("hall")};
        process = std::make_unique<TestProcess>(fields.join('$') + '$', dir.path());
        pictures = std::make_unique<FilePictureStore>(test::picturesDir());
        Platform& b = qt.platform();
        platform = std::make_unique<Platform>(Platform{b.clock, b.timers, b.loop, b.random, b.socket, boxes,
                                                       *process, b.screen, b.sound, *pictures, b.browser, b.http,
                                                       b.plugins, b.hall});
        client = std::make_unique<Client>(*platform);
        connection::WireClient(*client);
        auto& form = client->view.MainForm;
        form.onLoad = [this] { connection::Form_Load(*client); };
        form.load();
    }

    view::MainForm& f() { return client->view.MainForm; }
    PlayerState& me() { return client->table.Players[0]; }

    void click(ui::Control& ctl) { clickIn(f().Pic1, ui::pixelOrigin(f().Pic1), ctl); }
    // A click on the middle of a control inside the box whose top-left
    // corner lies at boxOrigin in the form.
    static void clickIn(ui::Container& box, QPointF boxOrigin, ui::Control& ctl)
    {
        const QPointF o = ui::pixelOrigin(ctl) - boxOrigin;
        ui::click(box, o.x() + ctl.Width / 2, o.y() + ctl.Height / 2);
    }
    // The words of the last turn prompt the client was sent.
    QList<int> lastPromptWords() const
    {
        const QStringList lines = traceLines("^send type=6 .*seat=1 ");
        if (lines.isEmpty())
            return {};
        const QRegularExpression re(" w=(-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+)");
        const auto m = re.match(lines.last());
        QList<int> w;
        for (int i = 1; i <= 4; ++i)
            w << (m.captured(i).toInt() & 0xFFFF);
        return w;
    }
    // The kong picture whose candidate is the tile (-1: none shown).
    int gangPictureOf(int code)
    {
        for (int k = 0; k < 5; ++k)
            if (f().Gang(k).Visible && me().Hand[std::size_t(client->play.GangOptions[std::size_t(k)])].Tile == code)
                return k;
        return -1;
    }
    // The own concealed tile of the code, clicked.
    bool clickOwnTile(int code)
    {
        for (int s = me().HandStart; s < me().HandStart + me().sum; ++s)
            if (me().Hand[std::size_t(s)].Tile == code) {
                click(f().MJ_Image(me().Hand[std::size_t(s)].Img));
                return true;
            }
        return false;
    }
};

TEST_F(ClaimPlay, PongARobotsDiscardAndDiscardAfterIt)
{
    startServerOnWall();
    startClientHere();
    ASSERT_TRUE(waitUntil([&] { return client->table.CanDiscard && me().sum == 14; }, 30000))
        << "no first turn";
    ASSERT_TRUE(clickOwnTile(0x21));
    ASSERT_TRUE(waitUntil([&] { return !traceLines("^recv type=2 .*tile=").isEmpty(); }, 10000));

    // The robot throws its planned 筒1: the client holds two and is offered the pong.
    ASSERT_TRUE(waitUntil([&] { return client->play.OperState[1] == 2; }, 30000)) << "no pong offered";
    EXPECT_FALSE(traceLines("^send type=6 .*seat=1 .* w=9,").isEmpty());
    click(f().Operation(1));
    ASSERT_TRUE(waitUntil([&] { return me().MeldEnd == 6; }, 10000)) << "the pong was not confirmed";
    EXPECT_FALSE(traceLines("^recv type=7 .* w=8,").isEmpty());
    // The meld row starts at the hand's anchor (105, 564 on a screen of 1024 x 768).
    const auto& meldImg = f().MJ_Image(me().Hand[1].Img);
    const double xs = client->view.XScale;
    EXPECT_DOUBLE_EQ(meldImg.Left, me().HandLeft + 2 * (std::round(45 * xs) - 2 * xs));
    EXPECT_EQ(meldImg.Top, me().HandTop);

    // The own turn after the pong: a click discards, the server echoes it.
    ASSERT_TRUE(waitUntil([&] { return client->table.CanDiscard; }, 10000));
    const int before = traceLines("^send type=2 .*seat=1 ").size();
    ASSERT_TRUE(clickOwnTile(0x24));
    ASSERT_TRUE(waitUntil([&] { return traceLines("^send type=2 .*seat=1 ").size() > before; }, 10000));
    // No chow was offered or claimed in the run.
    EXPECT_TRUE(traceLines("^recv type=7 .* w=4,").isEmpty());
    EXPECT_FALSE(f().Operation(0).Visible);
}

// The first turn holds three concealed kongs: the kong button offers the
// three, the second is claimed, and the replacement comes from the back.
TEST_F(ClaimPlay, ConcealedKongChosenAmongThreeOnTheFirstTurn)
{
    startServerOnWall();
    startClientHere();
    ASSERT_TRUE(waitUntil([&] { return client->play.OperState[2] == 2 && me().sum == 14; }, 30000))
        << "no kong offered";
    // The prompt offers the concealed kong (the seven pairs also win) and
    // names three candidates (byte 11 in the low half of w1).
    EXPECT_FALSE(traceLines("^send type=6 .*seat=1 .* w=(32|160),3,").isEmpty());
    click(f().Operation(2));
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(f().Gang(k).Visible) << k;
    EXPECT_FALSE(f().Gang(3).Visible);
    click(f().Gang(1));
    ASSERT_TRUE(waitUntil([&] { return me().MeldEnd == 6; }, 10000)) << "the kong was not confirmed";
    EXPECT_FALSE(traceLines("^recv type=7 .* w=32,8228,8228,8228").isEmpty());
    EXPECT_EQ(me().Hand[1].Tile, 0x24);
    // The replacement tile is the wall's last one (the swapped 筒1).
    ASSERT_TRUE(waitUntil([&] { return me().sum == 11; }, 10000)) << "no replacement tile";
    bool drewIt = false;
    for (int s2 = me().HandStart; s2 < me().HandStart + me().sum; ++s2)
        drewIt = drewIt || me().Hand[std::size_t(s2)].Tile == 0x81;
    EXPECT_TRUE(drewIt);
}

// The dealt seven pairs win at once: 胡 sends the win, the server confirms
// it, reveals the robots' hands and settles the hand.
TEST_F(ClaimPlay, WinOnTheDealIsClaimedAndSettled)
{
    startServerOnWall();
    startClientHere();
    ASSERT_TRUE(waitUntil([&] { return client->play.OperState[4] == 2; }, 30000)) << "no win offered";
    click(f().Operation(4));
    ASSERT_TRUE(waitUntil([&] { return client->table.HuMask == me().SeatBit; }, 10000)) << "no win confirmed";
    EXPECT_EQ(traceLines("^recv type=7 Action .* w=128,0,0,0").size(), 1);
    ASSERT_TRUE(waitUntil([&] { return traceLines("^send type=\\d+ Settle ").size() >= 3; }, 10000));
    EXPECT_FALSE(traceLines("^send type=\\d+ ShowHands ").isEmpty());
}

// With the other robot's 筒1 swapped for one of the client's 条1, the client
// holds three 筒1: the robot's planned 筒1 offers the direct kong, 杠 claims
// it at once and the replacement comes from the back of the wall.
TEST_F(ClaimPlay, DirectKongOfARobotsDiscard)
{
    startServerOnWall({{38, 0}});
    startClientHere();
    ASSERT_TRUE(waitUntil([&] { return client->table.CanDiscard && me().sum == 14; }, 30000)) << "no first turn";
    ASSERT_TRUE(clickOwnTile(0x24));
    ASSERT_TRUE(waitUntil([&] { return (client->play.ClaimFlags & action::DirectKong) && client->play.ActState == 0; },
                          30000))
        << "no kong offered";
    EXPECT_TRUE(waitUntil([&] { return !traceLines("^send type=6 .*seat=1 .* w=25,").isEmpty(); }, 5000));
    click(f().Operation(2));
    ASSERT_TRUE(waitUntil([&] { return !traceLines("^recv type=7 Action .* w=16,").isEmpty(); }, 10000));
    EXPECT_EQ(traceLines("^recv type=7 Action .* w=16,8321,8321,8321").size(), 1);
    ASSERT_TRUE(waitUntil([&] { return me().MeldEnd == 6; }, 10000)) << "the kong was not confirmed";
    ASSERT_TRUE(waitUntil([&] { return me().sum == 11; }, 10000)) << "no replacement tile";
    // Only the back of the wall holds the last kind (tiles 80-83).
    bool fromBack = false;
    for (int s2 = me().HandStart; s2 < me().HandStart + me().sum; ++s2)
        fromBack = fromBack || me().Hand[std::size_t(s2)].Tile == 0x17;
    EXPECT_TRUE(fromBack);
}

// The fourth 筒1 lies at the back of the wall where the client's first
// kong draws it: after a pong of 筒1 and a concealed kong of 条4, the client
// holds four 条7 and the fourth 筒1, and the prompt offers both kongs.
TEST_F(ClaimPlay, ConcealedAndAddedKongOfferedTogetherTheAddedOneClaimed)
{
    startServerOnWall({{38, 80}});
    startClientHere();
    ASSERT_TRUE(waitUntil([&] { return client->table.CanDiscard && me().sum == 14; }, 30000)) << "no first turn";
    ASSERT_TRUE(clickOwnTile(0x21));
    ASSERT_TRUE(waitUntil([&] { return client->play.OperState[1] == 2; }, 30000)) << "no pong offered";
    click(f().Operation(1));
    ASSERT_TRUE(waitUntil([&] { return me().MeldEnd == 6 && client->play.OperState[2] == 2; }, 10000))
        << "no kong offered after the pong";
    click(f().Operation(2));
    const int fours = gangPictureOf(0x24);
    ASSERT_GE(fours, 0);
    click(f().Gang(fours));
    ASSERT_TRUE(waitUntil([&] { return me().MeldEnd == 9 && me().sum == 8 && client->play.OperState[2] == 2; }, 10000))
        << "no replacement tile or no kong offered after it";

    const QList<int> w = lastPromptWords();
    ASSERT_EQ(w.size(), 4);
    EXPECT_EQ(w[0] & 0x60, 0x60);
    EXPECT_EQ(w[1] & 0xFF, 1);       // byte 11: one concealed kong
    EXPECT_EQ(w[2], 0x8127);         // byte 12 the pong's 筒1, byte 13 the four 条7
    click(f().Operation(2));
    EXPECT_TRUE(f().Gang(0).Visible);
    EXPECT_TRUE(f().Gang(1).Visible);
    EXPECT_FALSE(f().Gang(2).Visible);
    const int added = gangPictureOf(0x81);
    ASSERT_GE(added, 0);
    EXPECT_GE(gangPictureOf(0x27), 0);
    click(f().Gang(added));
    ASSERT_TRUE(waitUntil([&] { return !traceLines("^send type=7 .*seat=1 .* w=64,").isEmpty(); }, 10000))
        << "the added kong was not confirmed";
    EXPECT_EQ(traceLines("^recv type=7 Action .* w=64,").size(), 1);
    EXPECT_EQ(traceLines("^recv type=7 Action .* w=32,").size(), 1);
    ASSERT_TRUE(waitUntil([&] { return me().sum == 8 && client->table.LastDiscard == 0x81; }, 10000));
    EXPECT_EQ(me().MeldEnd, 9);
}

// The client throws one of its two 筒1 and waits on it (seven pairs); the
// robot after it, dealt 发财 in place of 筒1 so that it does not wait on it,
// lays three concealed kongs, draws the swapped 筒1 and throws it as planned: the client wins on it, and after the settlement a click
// on the robot's first concealed kong turns its top tile face up, once.
TEST_F(ClaimPlay, WinOnARobotsDiscardThenTurnItsConcealedKong)
{
    startServerOnWall({{38, 83}, {37, 76}});
    startClientHere();
    ASSERT_TRUE(waitUntil([&] { return client->table.CanDiscard && me().sum == 14; }, 30000)) << "no first turn";
    ASSERT_TRUE(clickOwnTile(0x81));
    // The offer: 胡 and 过 (w0 0x81).
    ASSERT_TRUE(waitUntil([&] {
        return !traceLines("^send type=6 .*seat=1 .* w=129,").isEmpty() && client->play.ActState == 0
            && client->play.OperState[4] == 2 && f().Operation(4).Visible;
    }, 30000)) << "no win offered on the discard";
    click(f().Operation(4));
    ASSERT_TRUE(waitUntil([&] { return client->table.HuMask == me().SeatBit; }, 10000)) << "no win confirmed";
    EXPECT_EQ(traceLines("^recv type=7 Action .* w=128,").size(), 1);
    ASSERT_TRUE(waitUntil([&] { return traceLines("^send type=\\d+ Settle ").size() >= 3; }, 10000));
    EXPECT_FALSE(traceLines("^send type=\\d+ ShowHands ").isEmpty());

    TableState& t = client->table;
    ASSERT_EQ(t.SelCount, 3);
    const int img = t.SelImgs[0];
    ASSERT_GE(img, 0);
    EXPECT_EQ(t.SelTiles[0], 0x22);  // the robot's first kong, of 条2
    // The kong laid the top tile's picture; wiping it shows whether the
    // click loads it again.
    auto& top = f().MJ_Image(img);
    const int laid = top.picture().resourceId;
    EXPECT_GT(laid, 0);
    top.setPicture({});
    click(top);
    EXPECT_EQ(top.picture().resourceId, laid);
    EXPECT_EQ(t.SelImgs[0], -1);
    top.setPicture({});
    click(top);
    EXPECT_TRUE(top.picture().isNull()) << "turned twice";
}

// Dealt 条1 x3, 条456, 条789, 筒1 x2, 筒5 x2 and 筒9: throwing 筒9 waits, so
// 亮 is offered; the chooser lists the one triplet, a click on it declares
// at once with it kept face down, and the hint tile goes as the shown
// hand's discard.
TEST_F(ClaimPlay, ShownHandKeepsTheTripletChosenFaceDown)
{
    startServerOnWall({{3, 52}, {13, 16}, {14, 20}, {15, 68}, {25, 28}, {26, 32}, {27, 53}});
    startClientHere();
    ASSERT_TRUE(waitUntil([&] { return client->play.OperState[3] == 2 && me().sum == 14; }, 30000))
        << "no shown hand offered";
    EXPECT_FALSE(traceLines("^send type=6 .*seat=1 .* declare hints=").isEmpty());
    click(f().Operation(3));
    ASSERT_TRUE(play::AnDaoChooserOpen(*client));
    ASSERT_EQ(client->table.AnDaoCount, 1);
    play::AnDaoForm& chooser = client->frmAnDao.get();
    clickIn(chooser, {}, chooser.Image_pai(0));
    EXPECT_FALSE(play::AnDaoChooserOpen(*client));
    ASSERT_TRUE(waitUntil([&] { return !traceLines("^send type=\\d+ .* mode=2 ").isEmpty(); }, 10000))
        << "the declaration was not accepted";
    // One declaration naming one tile, the triplet the server accepted.
    EXPECT_EQ(traceLines("^recv type=7 Action .* w=0,0,0,0 .*list=1").size(), 1);
    EXPECT_EQ(traceLines("^recv type=7 ").size(), 1);

    ASSERT_TRUE(waitUntil([&] { return client->table.OwnLiang && client->table.CanDiscard; }, 10000))
        << "the hand was not laid down";
    int hidden = 0;
    for (int s = me().HandStart; s < me().HandStart + me().sum; ++s)
        if (me().Hand[std::size_t(s)].Tile == 0x21) {
            ++hidden;
            EXPECT_EQ(f().MJ_Image(me().Hand[std::size_t(s)].Img).picture().resourceId, 209) << s;
        }
    EXPECT_EQ(hidden, 3);
    ASSERT_TRUE(clickOwnTile(0x89));
    ASSERT_TRUE(waitUntil([&] { return !traceLines("^send type=2 .*seat=1 .* declare=1 hidden=1").isEmpty(); }, 10000))
        << "the shown hand's discard was not echoed";
    EXPECT_TRUE(waitUntil([&] { return client->table.LiangDone[0] == 1; }, 5000));
}

} // namespace
} // namespace torvelle::e2e
