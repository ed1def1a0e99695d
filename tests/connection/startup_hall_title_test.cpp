// Which hall window start-up talks to: the built-in title until field 12 is
// read, field 12 while the window is first shown, then the built-in title
// again outside robot mode; a robot without a hall title never touches a hall.
#include "startup_fixture.h"

#include "connection/HallWindow.h"

using namespace torvelle;
using namespace torvelle::testing;

namespace {

const QString kOther = QStringLiteral("OtherHall");

TEST_F(StartTest, EarlyFailuresRestoreTheHallUnderTheBuiltInTitle)
{
    w.hall().setPresent(kOther);
    EXPECT_TRUE(start(line({{4, "40000"}, {12, kOther}})));
    ASSERT_EQ(w.hall().outgoing().size(), 1);
    EXPECT_EQ(w.hall().outgoing()[0].title, kHall);
    EXPECT_EQ(w.hall().outgoing()[0].wParam, hallmsg::ScRestore);
}

TEST_F(StartTest, FieldTwelveIsTheHallWhileTheWindowIsFirstShown)
{
    w.hall().setPresent(kOther);
    ASSERT_FALSE(start(line({{12, kOther}})));
    ASSERT_EQ(w.hall().outgoing().size(), 1);
    EXPECT_EQ(w.hall().outgoing()[0].title, kOther);
    EXPECT_EQ(w.hall().outgoing()[0].wParam, hallmsg::ScMinimize);
    EXPECT_EQ(conn.HallTitle, kHall);
    EXPECT_FALSE(conn.RobotMode);
}

TEST_F(StartTest, RobotWithoutAHallTitleNeverCallsOrEndsThroughTheHall)
{
    ASSERT_FALSE(start(line({{11, "1"}, {12, ""}, {13, "Bot-1"}})));
    EXPECT_TRUE(conn.RobotMode);
    EXPECT_EQ(conn.HallTitle, "");
    w.hall().setPresent(kHall, false);
    w.hall().clearOutgoing();
    EXPECT_NO_THROW(connection::RestoreHall(c));
    EXPECT_NO_THROW(connection::MinimizeHall(c));
    EXPECT_NO_THROW(connection::PostToHall(c, 0x465));
    EXPECT_TRUE(w.hall().outgoing().isEmpty());
    EXPECT_FALSE(w.process().ended());
}

} // namespace
