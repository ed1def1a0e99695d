// The client wired as the program wires it: start-up builds the table from
// the other subsystems, and a login anew from the hall starts at an empty
// table.
#include "startup_fixture.h"

#include "app/ClientWiring.h"
#include "play/HandDisplays.h"

using namespace torvelle;
using namespace torvelle::testing;
using namespace torvelle::connection;

namespace {

class WiredClientTest : public StartTest {
protected:
    void SetUp() override
    {
        WireClient(c);
        ASSERT_FALSE(start());
        w.socket().accept();
    }

    // The own seat holds a whole hand of 14 concealed tiles.
    void holdFullHand()
    {
        auto& me = c.table.Players[0];
        me.SeatBit = 1;
        me.HandStart = 0;
        me.sum = 14;
        for (int k = 0; k < 14; ++k)
            me.Hand[std::size_t(k)] = TileSlot{SlotConcealed, TileCode(0x21 + k % 9), int16_t(k)};
    }
};

} // namespace

TEST_F(WiredClientTest, StartUpBuildsTheTableAndConnectsTheSubsystems)
{
    EXPECT_TRUE(mf().MJ_Image.exists(0));
    EXPECT_TRUE(mf().MJ_Image.exists(83));
    EXPECT_FALSE(c.events.chatReceived.empty());
    EXPECT_FALSE(c.events.reconnectNeeded.empty());
    EXPECT_FALSE(c.events.linkState.empty());
    EXPECT_FALSE(c.tableEvents.matchFrame.empty());
}

// The hall asks for a login while the last hand is still on the table: the
// first deal of the new seat must find empty hand slots instead of ending
// the program.
TEST_F(WiredClientTest, ConnectRequestClearsTheLastHandBeforeTheNextDeal)
{
    holdFullHand();
    w.hall().receive(0x16);
    EXPECT_EQ(c.table.Players[0].sum, 0);
    EXPECT_EQ(c.table.Players[0].Hand[0].Tile, 0);

    c.table.Players[0].SeatBit = 1;
    bool ended = false;
    try {
        play::MoPai(c, 1, 4, {0x21, 0x22, 0x23, 0x24});
    } catch (const fake::ProgramEnded&) {
        ended = true;
    }
    EXPECT_FALSE(ended);
    EXPECT_EQ(c.table.Players[0].sum, 4);
}
