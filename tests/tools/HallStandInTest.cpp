// The stand-in hall against the client's side of the hall link.
#include "HallServer.h"
#include "platform/qt/QtHallLink.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QUuid>

using namespace torvelle;

TEST(HallStandIn, LogsTheClientAnswersRestoreAndSendsItsMessages)
{
    const QString title = "Hall-" + QUuid::createUuid().toString(QUuid::Id128);
    hall::HallServer server(title);
    QStringList log;
    server.log = [&](const QString& line) { log << line; };
    ASSERT_TRUE(server.listen());

    QtHallLink link;
    QList<uint32_t> arrived;
    link.onMessage = [&](uint32_t msg, uint32_t, int32_t) {
        arrived << msg;
        return 0;
    };
    ASSERT_TRUE(link.findWindow(title));
    link.attach(title);
    QTRY_COMPARE_WITH_TIMEOUT(server.clients(), 1, 2000);

    EXPECT_EQ(link.sendMessage(title, hallmsg::SysCommand, hallmsg::ScRestore, 0), 1);
    EXPECT_EQ(link.sendMessage(title, hallmsg::SysCommand, hallmsg::ScMinimize, 0), 1);
    link.postMessage(title, 0x303, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(server.received().size(), 3, 2000);
    EXPECT_TRUE(log.filter("restore").size() == 1);
    EXPECT_TRUE(log.filter("minimise").size() == 1);
    EXPECT_EQ(server.received()[2].message, 0x303u);

    for (const char* cmd : {"send 0x16", "send 0x303", "send 0x400", "send 0x465"})
        EXPECT_TRUE(server.command(cmd));
    EXPECT_FALSE(server.command("shout 1"));
    QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 4, 2000);
    EXPECT_EQ(arrived, (QList<uint32_t>{0x16, 0x303, 0x400, 0x465}));
    link.detach();
}
