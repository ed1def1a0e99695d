#pragma once
// A whole table on loopback: the stand-in game server (its trace kept), the
// stand-in hall and the real client it starts, headless and in robot mode.
// Optionally the client reaches the server through a relay that the test
// can cut, as a network that drops the link would.
#include "fixed_walls.h"
#include "support/TestOutput.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace torvelle::e2e {

// A TCP relay on a loopback port: each connection is joined to a new
// connection to the target port; drop() cuts the joined pair. Bytes pass in
// whole 272-byte frames.
class Relay : public QObject {
public:
    static constexpr int kFrameBytes = 272;
    using FramePick = std::function<bool(const QByteArray& frame)>;

    static int frameType(const QByteArray& frame) { return quint8(frame[3]); }
    static int frameSeat(const QByteArray& frame) { return quint8(frame[6]) & 0x0F; }

    explicit Relay(quint16 target) : target_(target)
    {
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
    }
    bool listen(quint16 port) { return server_.listen(QHostAddress::LocalHost, port); }
    int connections() const { return connections_; }
    void drop()
    {
        if (down_) down_->abort();
        if (up_) up_->abort();
        holding_ = false;
    }
    // A link that breaks right after the client frame that `sent` picks has
    // reached the server: nothing more passes either way, and the link is
    // dropped when the server's frame that `answered` picks comes back (so
    // the server has handled the frame before it sees the link end).
    void cutAfter(FramePick sent, FramePick answered)
    {
        cutSent_ = std::move(sent);
        cutAnswered_ = std::move(answered);
    }

private:
    void accept()
    {
        while (QTcpSocket* down = server_.nextPendingConnection()) {
            ++connections_;
            auto* up = new QTcpSocket(down);
            auto toServer = std::make_shared<QByteArray>();
            auto toClient = std::make_shared<QByteArray>();
            down_ = down;
            up_ = up;
            QObject::connect(down, &QTcpSocket::readyRead, up, [this, down, up, toServer] {
                *toServer += down->readAll();
                passUp(up, *toServer);
            });
            QObject::connect(up, &QTcpSocket::connected, up, [this, up, toServer] { passUp(up, *toServer); });
            QObject::connect(up, &QTcpSocket::readyRead, down, [this, down, up, toClient] {
                *toClient += up->readAll();
                passDown(down, *toClient);
            });
            QObject::connect(up, &QTcpSocket::disconnected, down, [down] { down->disconnectFromHost(); });
            QObject::connect(down, &QTcpSocket::disconnected, down, [down] { down->deleteLater(); });
            up->connectToHost(QHostAddress::LocalHost, target_);
        }
    }

    static QByteArray takeFrame(QByteArray& pending)
    {
        const QByteArray frame = pending.left(kFrameBytes);
        pending.remove(0, kFrameBytes);
        return frame;
    }

    void passUp(QTcpSocket* up, QByteArray& pending)
    {
        while (up->state() == QAbstractSocket::ConnectedState && pending.size() >= kFrameBytes) {
            const QByteArray frame = takeFrame(pending);
            if (holding_)
                continue;
            up->write(frame);
            if (cutSent_ && cutSent_(frame)) {
                cutSent_ = nullptr;
                holding_ = true;
            }
        }
    }

    void passDown(QTcpSocket* down, QByteArray& pending)
    {
        while (pending.size() >= kFrameBytes) {
            const QByteArray frame = takeFrame(pending);
            if (!holding_) {
                down->write(frame);
            } else if (cutAnswered_ && cutAnswered_(frame)) {
                cutAnswered_ = nullptr;
                drop();
                return;
            }
        }
    }

    QTcpServer server_;
    quint16 target_;
    QPointer<QTcpSocket> down_;
    QPointer<QTcpSocket> up_;
    int connections_ = 0;
    FramePick cutSent_;
    FramePick cutAnswered_;
    bool holding_ = false;
};

class TableRun : public ::testing::Test {
protected:
    static constexpr int kHandTimeoutMs = 240000;

    QTemporaryDir dir;
    QProcess server;
    QProcess hall;
    quint16 serverPort = 0;
    quint16 clientPort = 0;  // the port on the client's command line
    quint16 adPort = 0;      // where the stand-in server serves its pages (0: none)
    std::unique_ptr<Relay> relay;
    QString shots;
    bool propsOn = false;    // the command line lets the client start its prop plug-in

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath("hall/site1"));
        QDir().mkpath(dir.filePath("tmp"));
        QFile catalog(dir.filePath("hall/site1/iteminfo.xml"));
        ASSERT_TRUE(catalog.open(QIODevice::WriteOnly));
        catalog.write("<root><download res=\"http://127.0.0.1/res/\"/></root>");
        catalog.close();
        // The client's own program folder (its history file lands there),
        // with the generated pictures of the build.
        QDir().mkpath(home());
        const QString exeDir = QFileInfo(test::clientExe()).absolutePath();
        QFile::link(exeDir + "/pictures", home() + "/pictures");
        // The shipped prop plug-in, used when the command line allows it.
        QDir().mkpath(home() + "/plugin/tools");
        QFile::link(exeDir + "/plugin/tools/PropDll.so", home() + "/plugin/tools/PropDll.so");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        shots = QDir(test::outputDir()).filePath(QStringLiteral("e2e-%1").arg(info->name()));
        QDir(shots).removeRecursively();
    }

    void TearDown() override
    {
        for (QProcess* p : {&hall, &server})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        // The client logs its contained faults here (turned on in startClient).
        EXPECT_FALSE(clientOutput().contains(QStringLiteral("contained fault"))) << "the client contained a fault";
        if (HasFailure()) {
            std::fprintf(stderr, "---- server trace (tail)\n%s\n---- hall and client\n%s\n",
                         qPrintable(trace().right(6000)), qPrintable(clientOutput().right(6000)));
        }
    }

    // A port that the client's command line can carry (a 16-bit signed
    // number) and that nothing listens on.
    static quint16 freePort()
    {
        static quint16 next = quint16(20000 + (QCoreApplication::applicationPid() * 37) % 10000);
        for (int tries = 0; tries < 500; ++tries) {
            const quint16 port = next;
            next = next >= 32000 ? 20000 : quint16(next + 1);
            QTcpServer probe;
            if (probe.listen(QHostAddress::LocalHost, port))
                return port;
        }
        return 0;
    }

    // Runs the event loop until the condition holds or the time is up.
    static bool waitUntil(const std::function<bool()>& done, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done() || clock.elapsed() > ms)
                loop.quit();
        });
        poll.start(100);
        if (!done())
            loop.exec();
        return done();
    }

    // extra: more options of the stand-in server.
    void startServer(int seed, const QStringList& extra = {})
    {
        serverPort = freePort();
        ASSERT_NE(serverPort, 0);
        server.setStandardErrorFile(dir.filePath("server.log"));
        const QStringList args = {"--port", QString::number(serverPort), "--seed", QString::number(seed), "--trace",
                                  "--robot-delay-ms", "20", "--start-delay-ms", "100", "--turn-seconds", "3",
                                  // The robot client plays every turn on time-out: it must not
                                  // hide the table as a player who stepped away would.
                                  "--timeout-limit", "0"};
        server.start(test::serverExe(), args + extra);
        ASSERT_TRUE(server.waitForStarted(10000));
        ASSERT_TRUE(waitUntil([&] { return trace().contains("listening"); }, 10000)) << qPrintable(trace());
        clientPort = serverPort;
    }

    void startRelay()
    {
        relay = std::make_unique<Relay>(serverPort);
        clientPort = freePort();
        ASSERT_TRUE(relay->listen(clientPort));
    }

    QString home() const { return dir.filePath("home"); }

    // Writes a wall (tile codes in hex) into the test's folder: its path.
    QString wallFile(const QString& name, const char* tiles)
    {
        const QString path = dir.filePath(name + ".wall");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
        f.write(tiles);
        return path;
    }

    // The hall starts the client in robot mode for a number of hands.
    void startClient(int hands = 1)
    {
        const QString title = QStringLiteral("E2E hall %1").arg(serverPort);
        const QStringList fields = {"alice", "pw", "127.0.0.1", QString::number(clientPort), "E2E",
                                    "0", "", "0", "", "", "1", title, "E2E robot", propsOn ? "1" : "0", "0",
                                    "1", dir.filePath("hall")};
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", dir.filePath("tmp"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TORVELLE_SHOTS_DIR", shots);
        env.insert("TORVELLE_EXIT_AFTER_HANDS", QString::number(hands));
        env.insert("TORVELLE_HOME", home());
        env.insert("QT_LOGGING_RULES", "torvelle.*.warning=true");
        // The advertisement pages come from loopback: the stand-in server's
        // pages when it serves them, else a port where nothing answers.
        env.insert("TORVELLE_AD_HOST", QStringLiteral("http://127.0.0.1:%1").arg(adPort ? adPort : 1));
        hall.setProcessEnvironment(env);
        hall.setProcessChannelMode(QProcess::MergedChannels);
        hall.setStandardOutputFile(dir.filePath("client.log"));
        hall.setStandardInputFile(QProcess::nullDevice());
        hall.start(test::hallExe(), {"--title", title, "--client", test::clientExe(),
                                       fields.join('$') + '$'});
        ASSERT_TRUE(hall.waitForStarted(10000));
    }

    // The play command's shop (scripts/table-run.sh): the catalogue in the
    // hall, the served pictures in goods/, two of them in the hall already.
    // Its bag for --bag.
    QString writePlayGoods()
    {
        QProcess bash;
        bash.setWorkingDirectory(test::sourceDir());
        bash.start("bash", {"-c", "source scripts/table-run.sh && write_goods \"$0\" \"$1\" \"$2\"", dir.path(),
                            test::picturesDir(), QString::number(adPort)});
        EXPECT_TRUE(bash.waitForFinished(30000));
        EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
        return QString::fromUtf8(bash.readAllStandardOutput());
    }

    bool waitForClientEnd()
    {
        return waitUntil([&] { return hall.state() == QProcess::NotRunning; }, kHandTimeoutMs);
    }

    // The server on seed 7 with the given options and the wall where a robot
    // wins after a kong, every seat playing first; the client plays the
    // hand. True once the client has ended (with exit code 0 expected).
    bool playKongWinHand(QStringList options)
    {
        options << "--wall" << wallFile("kong-win", walls::kKongWinLater) << "--robot-discards"
                << walls::kKongWinLaterDiscards[0] << "--robot-discards" << walls::kKongWinLaterDiscards[1];
        startServer(7, options);
        startClient();
        if (!waitForClientEnd())
            return false;
        EXPECT_EQ(hall.exitCode(), 0);
        return true;
    }

    QString readFile(const QString& name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString trace() const { return readFile("server.log"); }
    QString clientOutput() const { return readFile("client.log"); }

    // Lines of the trace matching the pattern, before line `end` (-1: all).
    QStringList traceLines(const QString& pattern, int end = -1) const
    {
        const QRegularExpression re(pattern);
        const QStringList lines = trace().split('\n');
        QStringList out;
        for (int i = 0; i < lines.size() && (end < 0 || i < end); ++i)
            if (re.match(lines[i]).hasMatch())
                out << lines[i];
        return out;
    }
    int traceIndex(const QString& pattern, int from = 0) const
    {
        const QStringList lines = trace().split('\n');
        const QRegularExpression re(pattern);
        for (int i = from; i < lines.size(); ++i)
            if (re.match(lines[i]).hasMatch())
                return i;
        return -1;
    }
    // Message boxes the client showed (it writes each to standard error).
    QStringList boxes() const
    {
        QStringList out;
        for (const QString& line : clientOutput().split('\n'))
            if (line.startsWith("torvelle: "))
                out << line;
        return out;
    }
};

} // namespace torvelle::e2e
