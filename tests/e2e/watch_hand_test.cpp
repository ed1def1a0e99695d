// Two watchers follow a hand that the robot-mode client plays on a fixed
// wall: one from before the deal, one joining after the player's third
// discard. Each watcher reports every deal, draw, discard and claim; what it
// reports must match the frames the server's trace shows it was sent.
#include "e2e_fixture.h"
#include "fixed_walls.h"

#include <QImage>
#include <QMap>

namespace torvelle::e2e {
namespace {

// Holds a client's link until open(), then joins it to the server: a client
// started early logs in at the moment the test chooses.
class Gate : public QObject {
public:
    explicit Gate(quint16 target) : target_(target)
    {
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            down_ = server_.nextPendingConnection();
            if (open_)
                join();
        });
    }
    bool listen(quint16 port) { return server_.listen(QHostAddress::LocalHost, port); }
    void open()
    {
        open_ = true;
        if (down_)
            join();
    }

private:
    void join()
    {
        auto* up = new QTcpSocket(down_);
        QPointer<QTcpSocket> down = down_;
        QObject::connect(up, &QTcpSocket::connected, up, [up, down] {
            if (!down)
                return;
            up->write(down->readAll());
            QObject::connect(down, &QTcpSocket::readyRead, up, [up, down] { up->write(down->readAll()); });
        });
        QObject::connect(up, &QTcpSocket::readyRead, down, [up, down] { down->write(up->readAll()); });
        QObject::connect(up, &QTcpSocket::disconnected, down, [down] { down->disconnectFromHost(); });
        up->connectToHost(QHostAddress::LocalHost, target_);
    }

    QTcpServer server_;
    quint16 target_;
    QPointer<QTcpSocket> down_;
    bool open_ = false;
};

struct Count {
    int sum = 0, melds = 0;
    friend bool operator==(const Count&, const Count&) = default;
};

class WatchHand : public TableRun {
protected:
    QProcess watcherA, watcherB;

    ~WatchHand() override
    {
        for (QProcess* p : {&watcherA, &watcherB})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
    }

    QString folder(const QString& name) const { return dir.filePath("watch-" + name); }

    // A watcher of its own: its hall, temporary and program folders; the
    // player's command line with its account and the watched id (the
    // player's, 1000, unless another seat's is given) after the last "$".
    void startWatcher(QProcess& p, const QString& name, const QString& account, quint16 port, int watched = 1000)
    {
        const QString root = folder(name);
        QDir().mkpath(root + "/hall/site1");
        QDir().mkpath(root + "/tmp");
        QDir().mkpath(root + "/home");
        QFile::copy(dir.filePath("hall/site1/iteminfo.xml"), root + "/hall/site1/iteminfo.xml");
        QFile::link(QFileInfo(test::clientExe()).absolutePath() + "/pictures", root + "/home/pictures");
        const QString title = QStringLiteral("E2E watcher %1 %2").arg(name).arg(serverPort);
        const QStringList fields = {account, "pw", "127.0.0.1", QString::number(port), "E2E",
                                    "0", "", "0", "", "", "1", title, "E2E robot", "0", "0", "1", root + "/hall"};
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", root + "/tmp");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TORVELLE_SHOTS_DIR", QDir(shots).filePath("watch-" + name));
        env.insert("TORVELLE_EXIT_AFTER_HANDS", "1");
        env.insert("TORVELLE_HOME", root + "/home");
        env.insert("QT_LOGGING_RULES", "torvelle.*.warning=true");
        env.insert("TORVELLE_AD_HOST", "http://127.0.0.1:1");
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setStandardOutputFile(root + "/client.log");
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(test::hallExe(), {"--title", title, "--client", test::clientExe(), fields.join('$') + '$' + QString::number(watched)});
        ASSERT_TRUE(p.waitForStarted(10000));
    }

    QString watcherOutput(const QString& name) const
    {
        QFile f(folder(name) + "/client.log");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Each report of the watcher: "<message> seat <bit> sum <n> melds <m>".
    QStringList reports(const QString& name) const
    {
        static const QRegularExpression re(R"(^torvelle-run: watch (\w+ seat \d+ sum -?\d+ melds \d+)$)");
        QStringList out;
        for (const QString& line : watcherOutput(name).split('\n'))
            if (const auto m = re.match(line); m.hasMatch())
                out << m.captured(1);
        return out;
    }

    // The same reports worked out from the frames the trace shows were sent
    // to the watcher: the snapshot's counts, then deal +4, draw +1, discard
    // -1, chow or pong -2, direct kong -3, concealed kong -4, added kong -1,
    // a meld for each chow, pong and direct or concealed kong.
    QStringList expectedReports(const QString& account) const
    {
        static const QRegularExpression frame(
            R"(^send@(\w+) type=(\d+) \w+ seat=(\d+) b4=\d+ w=(-?\d+),.*?(?:faceup=\[([^\]]*)\] concealed=\[([^\]]*)\])?$)");
        QMap<int, Count> seats;
        QStringList out;
        int snapshots = 0;
        auto report = [&](const char* what, int bit) {
            out << QStringLiteral("%1 seat %2 sum %3 melds %4").arg(QLatin1String(what)).arg(bit)
                       .arg(seats[bit].sum).arg(seats[bit].melds);
        };
        for (const QString& line : trace().split('\n')) {
            const auto m = frame.match(line);
            if (!m.hasMatch() || m.captured(1) != account)
                continue;
            const int type = m.captured(2).toInt(), bit = m.captured(3).toInt() & 15, w0 = m.captured(4).toInt();
            switch (type) {
            case 4: seats.clear(); break;
            case 1: seats[bit].sum += 4; report("deal", bit); break;
            case 5: seats[bit].sum += 1; report("draw", bit); break;
            case 2: seats[bit].sum -= 1; report("discard", bit); break;
            case 7: {
                const int taken = w0 == 4 || w0 == 8 ? 2 : w0 == 16 ? 3 : w0 == 32 ? 4 : w0 == 64 ? 1 : 0;
                seats[bit].sum -= taken;
                seats[bit].melds += (w0 == 4 || w0 == 8 || w0 == 16 || w0 == 32) ? 1 : 0;
                report("claim", bit);
                break;
            }
            case 40: {
                const QStringList up = m.captured(5).split(',', Qt::SkipEmptyParts);
                seats[bit].sum = int(m.captured(6).split(',', Qt::SkipEmptyParts).size());
                seats[bit].melds = 0;
                for (int i = 0; i < up.size();) {
                    int run = 1;
                    while (i + run < up.size() && up[i + run] == up[i]) ++run;
                    seats[bit].melds += run / 3;
                    i += run;
                }
                // The watched seat (bit 1), then the left (4) and right (2).
                if (++snapshots == 3)
                    for (int b : {1, 4, 2})
                        report("rebuilt", b);
                break;
            }
            default: break;
            }
        }
        return out;
    }

    void expectShot(const QString& name, const QString& file = QStringLiteral("hand-1.png"))
    {
        const QImage shot(QDir(shots).filePath("watch-" + name + '/' + file));
        EXPECT_GE(shot.width(), 800) << qPrintable(name + '/' + file);
    }

    void waitForAll(std::initializer_list<QProcess*> watchers)
    {
        ASSERT_TRUE(waitForClientEnd()) << "the player did not finish the hand in time";
        for (QProcess* p : watchers) {
            ASSERT_TRUE(waitUntil([&] { return p->state() == QProcess::NotRunning; }, 90000)) << "a watcher did not end";
            EXPECT_EQ(p->exitCode(), 0);
        }
    }
};

TEST_F(WatchHand, TwoWatchersFollowTheHandFrameByFrame)
{
    startServer(7, {"--watchers", "1", "--wall", wallFile("kong-win", walls::kKongWinLater),
                    "--robot-discards", walls::kKongWinLaterDiscards[0],
                    "--robot-discards", walls::kKongWinLaterDiscards[1]});
    startClient();
    ASSERT_TRUE(waitUntil([&] { return !traceLines("^recv type=18 .*account=alice$").isEmpty(); }, 30000));
    startWatcher(watcherA, "A", "wendy", serverPort);
    // The second watcher's client starts now and logs in after the player's
    // second discard (the robot on the right has konged after the first),
    // while the player's third turn runs.
    Gate gate(serverPort);
    const quint16 gatePort = freePort();
    ASSERT_TRUE(gate.listen(gatePort));
    startWatcher(watcherB, "B", "walter", gatePort);
    ASSERT_TRUE(waitUntil([&] { return traceLines("^recv type=2 ").size() >= 2; }, 60000)) << "no second discard";
    gate.open();

    const auto tell = [&] {
        for (const QString& name : {QStringLiteral("A"), QStringLiteral("B")})
            std::fprintf(stderr, "---- watcher %s\n%s\n", qPrintable(name), qPrintable(watcherOutput(name).right(4000)));
    };
    ASSERT_TRUE(waitForClientEnd()) << "the player did not finish the hand in time";
    for (QProcess* p : {&watcherA, &watcherB})
        ASSERT_TRUE(waitUntil([&] { return p->state() == QProcess::NotRunning; }, 90000)) << (tell(), "a watcher did not end");
    EXPECT_EQ(watcherA.exitCode(), 0);
    EXPECT_EQ(watcherB.exitCode(), 0);

    // The watchers were sent no seat names and no turn prompts.
    EXPECT_TRUE(traceLines("^send@\\w+ type=(3|6|10|11) ").isEmpty());
    // The deals and draws they saw carried no tiles.
    EXPECT_TRUE(traceLines(R"(^send@\w+ type=(1|5) .* w=0,0,0,0 )").size()
                == traceLines(R"(^send@\w+ type=(1|5) )").size());

    // The reports of the first hand, against the frames sent (a watcher
    // may end before it has read the next hand's first frames).
    const QStringList a = reports("A"), b = reports("B");
    const QStringList wantA = expectedReports("wendy"), wantB = expectedReports("walter");
    EXPECT_GE(a.size(), 20);
    EXPECT_EQ(a, wantA.mid(0, a.size()));
    EXPECT_TRUE(b.value(0).startsWith("rebuilt")) << qPrintable(b.value(0));
    EXPECT_GE(b.size(), 5);
    EXPECT_EQ(b, wantB.mid(0, b.size()));
    // Claims watched: the first watcher saw the kong and the win, the
    // second the win.
    EXPECT_GE(a.filter(QRegularExpression("^claim")).size(), 2);
    EXPECT_FALSE(b.filter(QRegularExpression("^claim")).isEmpty());

    if (HasFailure())
        tell();
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B")}) {
        SCOPED_TRACE(qPrintable(name));
        expectShot(name);
        const QString out = watcherOutput(name);
        EXPECT_FALSE(out.contains("contained fault")) << qPrintable(out.right(3000));
        EXPECT_FALSE(out.contains("\ntorvelle: ")) << qPrintable(out.right(3000));
    }
}

// One watcher watches the player, another the robot on the player's right
// (user id 1001). That robot pongs the player's first discard and adds the
// fourth tile to its pong later: the first watcher's table is pictured at
// its right seat's draw, discard, pong and kong, the second's shows the
// kong on its own seat's latest pong.
TEST_F(WatchHand, TheRightSeatsPongAndAddedKongArePicturedMidHand)
{
    startServer(7, {"--watchers", "2", "--wall", wallFile("pong-kong", walls::kPongThenAddedKong), "--wall-reserve",
                    "30", "--robot-discards", walls::kPongThenAddedKongDiscards});
    startClient();
    ASSERT_TRUE(waitUntil([&] { return !traceLines("^recv type=18 .*account=alice$").isEmpty(); }, 30000));
    startWatcher(watcherA, "A", "wendy", serverPort);
    startWatcher(watcherB, "C", "wanda", serverPort, 1001);
    waitForAll({&watcherA, &watcherB});

    const QStringList a = reports("A"), robot = reports("C");
    EXPECT_EQ(a, expectedReports("wendy").mid(0, a.size()));
    EXPECT_EQ(robot, expectedReports("wanda").mid(0, robot.size()));
    // The robot (bit 2) pongs, then adds its kong, as both watchers report.
    for (const QStringList& seen : {a, robot}) {
        const QStringList claims = seen.filter(QRegularExpression("^claim seat 2 "));
        ASSERT_GE(claims.size(), 2) << qPrintable(seen.join('\n'));
        EXPECT_EQ(claims[0], "claim seat 2 sum 11 melds 1");
        EXPECT_EQ(claims[1], "claim seat 2 sum 10 melds 1");
    }
    for (const char* file : {"watch-right-draw.png", "watch-right-discard.png", "watch-right-claim-1.png",
                             "watch-right-claim-2.png", "hand-1.png"})
        expectShot("A", QLatin1String(file));
    expectShot("C");
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("C")}) {
        const QString out = watcherOutput(name);
        EXPECT_FALSE(out.contains("contained fault")) << qPrintable(out.right(3000));
        EXPECT_FALSE(out.contains("\ntorvelle: ")) << qPrintable(out.right(3000));
    }
}

} // namespace
} // namespace torvelle::e2e
