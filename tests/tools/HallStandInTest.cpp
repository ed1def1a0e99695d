// The stand-in hall against the client's side of the hall link.
#include "HallServer.h"
#include "qt/QtHallLink.h"

#include <gtest/gtest.h>

#include <QLocalSocket>
#include <QTest>
#include <QUuid>

using namespace torvelle;

// The server's log lines are collected here so the test can count restore and minimise entries
// once both commands are answered.
TEST(HallStandIn, LogsTheClientAnswersRestoreAndSendsItsMessages)
{
    // A fresh UUID in the title gives each run its own hall title and so its own socket name from
    // hallSocketName.
    const QString title = "Hall-" + QUuid::createUuid().toString(QUuid::Id128);
    hall::HallServer server(title);
    QStringList log;
    server.log = [&](const QString& line) { log << line; };
    ASSERT_TRUE(server.listen());

    QtHallLink link;
    QList<uint32_t> arrived;
    // Records every message number the server pushes to the link, in arrival order, and ignores
    // the two other arguments.
    link.onMessage = [&](uint32_t msg, uint32_t, int32_t) {
        arrived << msg;
        return 0;
    };
    ASSERT_TRUE(link.findWindow(title));
    link.attach(title);
    // Waits for the link to be the server's one client before the raw socket connects.
    QTRY_COMPARE_WITH_TIMEOUT(server.clients(), 1, 20000);

    // Restore and minimise are sent and answered 1 (a raw connection here:
    // the link's own send waits in a way only another process can answer).
    QLocalSocket raw;
    raw.connectToServer(hallSocketName(title));
    ASSERT_TRUE(raw.waitForConnected(2000));
    for (uint32_t command : {hallmsg::ScRestore, hallmsg::ScMinimize})
        raw.write(hall::HallServer::encode({hallmsg::SysCommand, command, 0, HallMessage::Sent}));
    // Each answer is 16 bytes, so 32 buffered bytes means both answers have arrived.
    QTRY_COMPARE_WITH_TIMEOUT(raw.bytesAvailable(), qint64(32), 20000);
    const QByteArray answers = raw.readAll();
    for (int i = 0; i < 2; ++i) {
        // The answers are read at offsets 0 and 16.
        const HallMessage a = hall::HallServer::decode(answers.constData() + 16 * i);
        EXPECT_EQ(a, (HallMessage{hallmsg::SysCommand, 0, 1, HallMessage::Answer}));
    }
    link.postMessage(title, 0x303, 0, 0);
    // Three received messages: the two commands from the raw socket, then this post at index 2.
    QTRY_COMPARE_WITH_TIMEOUT(server.received().size(), 3, 20000);
    EXPECT_EQ(log.filter("restore").size(), 1);
    EXPECT_EQ(log.filter("minimise").size(), 1);
    EXPECT_EQ(server.received()[2].message, 0x303u);
    raw.disconnectFromServer();

    // Each send command is accepted and pushes its number to the attached link, which must then
    // see the four numbers in this order.
    for (const char* cmd : {"send 0x16", "send 0x303", "send 0x400", "send 0x465"})
        EXPECT_TRUE(server.command(cmd));
    // An unknown verb is refused.
    EXPECT_FALSE(server.command("shout 1"));
    QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 4, 20000);
    EXPECT_EQ(arrived, (QList<uint32_t>{0x16, 0x303, 0x400, 0x465}));
    link.detach();
}
