#pragma once
// A seated client in the test world, and frames fed through the receiver
// and the dispatcher the way the tick's receive job does it.
#include "connection/Receiver.h"
#include "dispatch/Dispatcher.h"
#include "fake/FakeWorld.h"
#include "match/MatchMessages.h"
#include "match/RoomMode.h"
#include "props/PropBridge.h"
#include "client/Client.h"
#include "support/PlainPictures.h"
#include "fake/FakePropPlugin.h"
#include "view/Pictures.h"
#include "view/TableControls.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace torvelle::testing {

using L1 = QLatin1String;

// A received frame: byte 3 type, byte 6 seat, byte 7 b4, words w0..w3
// big-endian at 8..15, body bytes by offset.
inline MsgFrame F(int type, int seat = 0, int b4 = 0, std::array<int, 4> w = {},
                  std::initializer_list<std::pair<int, int>> body = {})
{
    MsgFrame f;
    f[3] = static_cast<uint8_t>(type);
    f[6] = static_cast<uint8_t>(seat);
    f[7] = static_cast<uint8_t>(b4);
    for (int i = 0; i < 4; ++i)
        f.setWord(i, w[static_cast<std::size_t>(i)]);
    for (auto [at, v] : body)
        f[static_cast<std::size_t>(at)] = static_cast<uint8_t>(v);
    return f;
}

inline void PutText(MsgFrame& f, int at, const QByteArray& bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        f[static_cast<std::size_t>(at + i)] = static_cast<uint8_t>(bytes[i]);
}

class DispatchTest : public ::testing::Test {
protected:
    fake::FakeWorld w;
    Client c{w.platform()};
    view::MainForm& m = c.view.MainForm;

    DispatchTest()
    {
        PutPlainPictures(w.pictures());
        w.hall().setPresent(QStringLiteral("Vemba山庄"));
        c.view.AdHost = QStringLiteral("http://127.0.0.1:1");
        view::InitResIds(c.view.Ids, 1.0);
        view::InitSeatControls(c);
        view::InitTableControls(c);
        for (int i = 0; i < 3; ++i)
            if (!m.img_vip.exists(i)) m.img_vip.Load(i);
        for (int i = 0; i < 3; ++i)
            if (!m.Picture_ani.exists(i)) m.Picture_ani.Load(i);
        match::WireMatch(c);
    }

    // A running plug-in (PropState 1) that records its calls.
    fake::FakePropPlugin& runProp()
    {
        w.plugins().install(prop_);
        c.rewards.PropObj = w.plugins().create();
        c.rewards.PropState = 1;
        prop_.calls.clear();   // a replaced instance's "released"
        return prop_;
    }
    fake::FakePropPlugin prop_;

    int pictureOf(const ui::Image& i) const { return i.picture().resourceId; }

    // The player sits at seat bit 2, "bob" (bit 1) left of him... by the
    // seat rule: rel 1 = bit 1, rel 2 = bit 4.
    void seatTable()
    {
        auto& p = c.table.Players;
        p[0].Name = "alice"; p[0].SeatBit = 2;
        p[1].Name = "bob";   p[1].SeatBit = 1;
        p[2].Name = "carol"; p[2].SeatBit = 4;
    }

    // Feeds the frame through the receive ring, the receiver and MsgDecode.
    void feed(const MsgFrame& f)
    {
        for (uint8_t b : f.bytes)
            c.conn.RecvRing.putByte(b);
        if (const auto taken = connection::RecvFrame(c))
            dispatch::MsgDecode(c, *taken);
    }
    // Frames the senders queued.
    QList<MsgFrame> queued()
    {
        QList<MsgFrame> out;
        MsgFrame fr;
        while (c.conn.SendRing.takeFrame(fr))
            out.append(fr);
        return out;
    }
    // Fills the send ring up to the frame it refuses (frames of type 24).
    void fillSendRing()
    {
        while (c.conn.SendRing.appendFrame(F(24))) {
        }
    }
    bool feedEnds(const MsgFrame& f)
    {
        try { feed(f); } catch (const fake::ProgramEnded&) { return true; }
        return false;
    }
};

} // namespace torvelle::testing
