#pragma once
// A client at a table in the test world (the dispatch fixture's table
// window with every numbered picture): the own seat bit 2, "bob" on the
// left (bit 1), "carol" on the right (bit 4), the table reset for a hand;
// frames go through the receive ring, the receiver and the dispatcher.
#include "connection/ConnectionState.h"
#include "dispatch/dispatch_fixture.h"
#include "play/Countdowns.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "support/TestPrinters.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace torvelle::testing {

// A received frame by its fields, built with F() of the dispatch fixture.
struct Frame {
    int type = 0;
    int seat = 0;
    int b4 = 0;
    std::array<int, 4> w{};
    std::initializer_list<std::pair<int, int>> body{};
};

constexpr uint8_t Own = 2, Bob = 1, Carol = 4;

// Where the own standing hand is drawn.
constexpr int HandLeft = 19, HandTop = 564;

// Face of a tile in the player's standing hand (view 4) and lying (view 0).
inline int Standing(int tile) { return 144 + 9 * SuitIndex(static_cast<TileCode>(tile)) + Rank(static_cast<TileCode>(tile)) - 1; }
inline int Lying(int tile, int view = 0) { return 36 * view + Standing(tile) - 144; }

class PlayTest : public DispatchTest {
protected:
    TableState& t = c.table;
    view::MainForm& f = c.view.MainForm;

    PlayTest()
    {
        seatTable();
        c.conn.HandRunning = True;  // logged in, the link stands
        c.dispatch.Users[1].NickName = QStringLiteral("bob");
        c.dispatch.Users[2].NickName = QStringLiteral("carol");
        play::ClearHand(c);
        play::InitDesk(c);
        play::ResetGameData(c);
        for (int i = 1; i <= 6; ++i)
            c.play.SoundFile[static_cast<std::size_t>(i)] = QStringLiteral("s%1.wav").arg(i);
    }

    // Delivers a received frame through the receive ring, the receiver and
    // the dispatcher.
    void receive(const Frame& s) { feed(F(s.type, s.seat, s.b4, s.w, s.body)); }

    // The frames the player's actions sent.
    QList<MsgFrame> sentFrames() { return queued(); }

    // The own turn's countdown runs out on the next tick's countdown step.
    void ownTimeout()
    {
        c.play.OwnPrompt = True;
        c.play.ActState = 0;
        c.play.ClaimSent = False;
        c.play.CountDown = 0;
        connection::ArmJob(c.conn, connection::TurnCountdown);
        w.advance(1000);
        play::StepTurnCountdown(c);
    }

    ui::Image& img(int i) { return f.MJ_Image(i); }
    // Where tile image i stands among the tile images: in front of all
    // others, or behind all others.
    std::ptrdiff_t zOf(int i)
    {
        const auto& order = f.Pic1.controls();
        return std::find(order.begin(), order.end(), &img(i)) - order.begin();
    }
    bool inFront(int i)
    {
        for (int j = 0; j < TileCount; ++j)
            if (j != i && zOf(j) > zOf(i)) return false;
        return true;
    }
    bool atBack(int i)
    {
        for (int j = 0; j < TileCount; ++j)
            if (j != i && zOf(j) < zOf(i)) return false;
        return true;
    }
    int pictureOf(int i) { return img(i).picture().resourceId - 201; }
    const TileSlot& slot(int seat, int s) { return t.Players[static_cast<std::size_t>(seat)].Hand[static_cast<std::size_t>(s)]; }

    // Own concealed hand of the given codes at slots 4.., images 0.. placed
    // in a row at the hand anchor.
    void giveOwnHand(std::initializer_list<int> tiles, int firstImg = 0)
    {
        PlayerState& me = t.Players[0];
        int s = me.HandStart, im = firstImg;
        for (int tile : tiles) {
            me.Hand[static_cast<std::size_t>(s)] = {SlotConcealed, static_cast<TileCode>(tile), static_cast<int16_t>(im)};
            img(im).Move(me.HandLeft + 48 * s, me.HandTop, 48, 78);
            ++s; ++im;
        }
        me.sum = me.sum2 = static_cast<int16_t>(tiles.size());
    }

    // The own concealed part: codes and standing images slot by slot from
    // HandStart, in a row at the hand anchor.
    void expectOwnHand(const std::vector<std::pair<int, int>>& tileImg)
    {
        const PlayerState& me = t.Players[0];
        ASSERT_EQ(me.sum, int(tileImg.size()));
        for (std::size_t i = 0; i < tileImg.size(); ++i) {
            const int s = me.HandStart + int(i);
            const auto [tile, im] = tileImg[i];
            SCOPED_TRACE(::testing::Message() << "slot " << s);
            EXPECT_EQ(slot(0, s).Tile, tile);
            EXPECT_EQ(slot(0, s).Img, im);
            EXPECT_EQ(pictureOf(im), Standing(tile));
            EXPECT_EQ(img(im).Left, HandLeft + 48 * s);
            EXPECT_EQ(img(im).Top, HandTop);
            EXPECT_EQ(img(im).Width, 48);
            EXPECT_EQ(img(im).Height, 78);
        }
    }
};

} // namespace torvelle::testing
