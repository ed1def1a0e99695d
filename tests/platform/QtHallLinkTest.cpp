/*
 * These tests drive QtHallLink against a QLocalServer named by hallSocketName(title). Each message
 * travels as a 16-byte record of four little-endian 32-bit fields: message, w, l and flags. Posts
 * go out as records without waiting. sendMessage blocks until an Answer record arrives, queueing
 * posted records that come first and delivering them to onMessage only after it returns. A Sent
 * record from the hall is answered with the handler's result.
 */
#include "qt/QtHallLink.h"

#include "support/TestPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <QThread>
#include <future>
#include <memory>

using namespace torvelle;

namespace {

QByteArray record(uint32_t msg, uint32_t w, int32_t l, uint32_t flags)
{
    return QtHallLink::encode(HallMessage{msg, w, l, flags});
}

// A hall that answers from its own thread, so the client may block in a
// send: it reads one sent message, first posts `before` to the client, then
// answers with `answer` (or never answers when answer is empty).
class ThreadedHall {
public:
    ThreadedHall(QString title, QByteArray before, QByteArray answer)
    {
        std::promise<void> listening;
        auto ready = listening.get_future();
        // std::promise cannot be copied, so it is moved into a shared_ptr that the by-copy lambda
        // can capture.
        auto promise = std::make_shared<std::promise<void>>(std::move(listening));
        thread_.reset(QThread::create([=, this] {
            QLocalServer server;
            QLocalServer::removeServer(hallSocketName(title));
            server.listen(hallSocketName(title));
            promise->set_value();
            if (!server.waitForNewConnection(3000))
                return;
            QLocalSocket* s = server.nextPendingConnection();
            // Reads until a full 16-byte record has arrived or a 3-second wait fails.
            while (s->bytesAvailable() < 16 && s->waitForReadyRead(3000)) {}
            received_ = s->read(16);
            s->write(before + answer);
            s->flush();
            // Keeps the connection open until the client leaves or 3 s pass.
            s->waitForDisconnected(3000);
        }));
        thread_->start();
        // The constructor waits until the server listens, so the client's connection cannot arrive
        // before the listen.
        ready.wait();
    }
    // Joins the hall thread, so the server never outlives the test.
    ~ThreadedHall() { thread_->wait(); }
    QByteArray received() const { return received_; }

private:
    std::unique_ptr<QThread> thread_;
    QByteArray received_;
};

QString uniqueTitle(const char* name)
{
    // The process id keeps socket names distinct between test runs at the same time.
    return QString::fromUtf8("Vemba山庄-") + name + "-" + QString::number(QCoreApplication::applicationPid());
}

} // namespace

TEST(QtHallLink, PostedMessageArrivesAsSixteenLittleEndianBytes)
{
    QString title = uniqueTitle("post");
    QLocalServer server;
    QLocalServer::removeServer(hallSocketName(title));
    ASSERT_TRUE(server.listen(hallSocketName(title)));

    QtHallLink link;
    EXPECT_FALSE(link.findWindow(""));
    EXPECT_FALSE(link.findWindow(title + "-absent"));
    EXPECT_TRUE(link.findWindow(title));
    link.postMessage(title, 0x303, 0x01020304, -2);
    link.postMessage("", 0x16, 0, 0);  // goes nowhere

    ASSERT_TRUE(server.waitForNewConnection(1000));
    QLocalSocket* hall = server.nextPendingConnection();
    QTRY_VERIFY_WITH_TIMEOUT(hall->bytesAvailable() >= 16, 20000);
    // 0x303 becomes 03030000 and 0x01020304 becomes 04030201. -2 becomes feffffff, and the zero
    // flags field marks a post.
    EXPECT_EQ(hall->readAll(), QByteArray::fromHex("03030000" "04030201" "feffffff" "00000000"));
    // The post to the empty title sent nothing. The two calls to findWindow and the post shared
    // one connection.
    EXPECT_FALSE(server.hasPendingConnections());  // one connection, kept
}

TEST(QtHallLink, SentMessageReturnsTheAnswerAndQueuesWhatCameMeanwhile)
{
    QString title = uniqueTitle("send");
    ThreadedHall hall(title, record(0x465, 0, 0, HallMessage::Posted),
                      record(0x112, 0, 77, HallMessage::Answer));
    QtHallLink link;
    link.attach(title);
    QList<uint32_t> delivered;
    link.onMessage = [&](uint32_t msg, uint32_t, int32_t) { delivered << msg; return 0; };

    EXPECT_EQ(link.sendMessage(title, 0x112, 0xF120, 0), 77);
    EXPECT_EQ(hall.received(), record(0x112, 0xF120, 0, HallMessage::Sent));
    // The record posted before the answer is held back and delivered from the event loop once the
    // send has returned.
    EXPECT_TRUE(delivered.isEmpty());  // not inside the send
    QTRY_COMPARE_WITH_TIMEOUT(delivered, QList<uint32_t>{0x465}, 20000);
    link.detach();
}

TEST(QtHallLink, AnswerThatNeverComesGivesZeroAfterTheTimeout)
{
    QString title = uniqueTitle("silent");
    ThreadedHall hall(title, {}, {});
    QtHallLink link;
    link.setAnswerTimeoutMs(150);
    // The link's own time passes only while it waits for bytes, so the test
    // does not hang on the machine's speed.
    int64_t now = 5000;
    link.monotonicMs = [&] { return now; };
    link.waitForBytes = [&](QLocalSocket& socket, int ms) {
        EXPECT_EQ(socket.state(), QLocalSocket::ConnectedState);
        EXPECT_GT(ms, 0);
        // Each wait adds at most 40 ms of fake time. With a 150 ms timeout the waits are 40, 40,
        // 40 and then the 30 ms that remain, ending exactly at 5150.
        now += std::min(ms, 40);
    };
    EXPECT_EQ(link.sendMessage(title, 0x112, 0xF020, 0), 0);
    EXPECT_EQ(now, 5000 + 150) << "it gives up once the 150 ms have passed, not before or after";
}

TEST(QtHallLink, SentMessageFromTheHallIsAnsweredWithTheHandlersResult)
{
    QString title = uniqueTitle("inbound");
    QLocalServer server;
    QLocalServer::removeServer(hallSocketName(title));
    ASSERT_TRUE(server.listen(hallSocketName(title)));
    QtHallLink link;
    link.onMessage = [](uint32_t msg, uint32_t w, int32_t l) { return int32_t(msg + w + l); };
    link.attach(title);
    ASSERT_TRUE(server.waitForNewConnection(1000));
    QLocalSocket* hall = server.nextPendingConnection();

    hall->write(record(0x400, 0, 0, HallMessage::Posted) + record(0x465, 1, 2, HallMessage::Sent));
    hall->flush();
    QTRY_VERIFY_WITH_TIMEOUT(hall->bytesAvailable() >= 16, 20000);
    // The posted 0x400 gets no reply. The Sent record is answered with 0x465 + 1 + 2 and zeroed w,
    // so one record is all that comes back.
    EXPECT_EQ(hall->readAll(), record(0x465, 0, 0x465 + 3, HallMessage::Answer));
}
