#pragma once
// A client at a table in the test world: the own seat bit 2, "bob" on the
// left (bit 1), "carol" on the right (bit 4), the table reset for a hand,
// every numbered picture available, frames fed through the dispatcher.
#include "connection/ConnectionState.h"
#include "dispatch/Dispatcher.h"
#include "platform/fake/FakeWorld.h"
#include "play/HandReset.h"
#include "play/TableLayout.h"
#include "shared/Client.h"
#include "support/TestPrinters.h"
#include "view/Pictures.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace torvelle::testing {

struct Frame {
    int type = 0;
    int seat = 0;
    int b4 = 0;
    std::array<int, 4> w{};
    std::initializer_list<std::pair<int, int>> body{};
};

inline MsgFrame F(const Frame& s)
{
    MsgFrame f;
    f[3] = static_cast<uint8_t>(s.type);
    f[6] = static_cast<uint8_t>(s.seat);
    f[7] = static_cast<uint8_t>(s.b4);
    for (int i = 0; i < 4; ++i)
        f.setWord(i, s.w[static_cast<std::size_t>(i)]);
    for (auto [at, v] : s.body)
        f[static_cast<std::size_t>(at)] = static_cast<uint8_t>(v);
    return f;
}

constexpr uint8_t Own = 2, Bob = 1, Carol = 4;

class PlayTest : public ::testing::Test {
protected:
    fake::FakeWorld w;
    Client c{w.platform()};
    TableState& t = c.table;
    view::MainForm& f = c.view.MainForm;

    PlayTest()
    {
        QImage img(2, 2, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        for (int id = 101; id < 1900; ++id)
            w.pictures().put(id, png);
        view::InitResIds(c.view.Ids, 1.0);
        for (int i = 0; i < TileCount; ++i)
            if (!f.MJ_Image.exists(i)) f.MJ_Image.Load(i);
        loadUpTo(f.Operation, 5);
        loadUpTo(f.Speak, 2);
        loadUpTo(f.tsSpeak, 2);
        loadUpTo(f.imgTing, 3);
        loadUpTo(f.imgsezi, 1);
        loadUpTo(f.OK, 2);
        loadUpTo(f.img_vip, 2);
        t.Players[0].SeatBit = Own;
        t.Players[1].SeatBit = Bob;
        t.Players[2].SeatBit = Carol;
        c.dispatch.Users[1].NickName = QStringLiteral("bob");
        c.dispatch.Users[2].NickName = QStringLiteral("carol");
        play::ClearHand(c);
        play::InitDesk(c);
        play::ResetGameData(c);
        for (int i = 1; i <= 6; ++i)
            c.play.SoundFile[static_cast<std::size_t>(i)] = QStringLiteral("s%1.wav").arg(i);
    }

    template <class T> static void loadUpTo(ui::ControlArray<T>& arr, int last)
    {
        for (int i = 0; i <= last; ++i)
            if (!arr.exists(i)) arr.Load(i);
    }

    // Delivers a received frame to the dispatcher as the receiver does.
    void receive(const Frame& s)
    {
        const MsgFrame frame = F(s);
        c.conn.RawFrame = frame;
        MsgHead h;
        h.type = static_cast<int16_t>(s.type);
        h.seat = frame.seat();
        h.b4 = frame.b4();
        h.w0 = static_cast<int16_t>(frame.word(0) & 0xFF);
        h.w1 = static_cast<int16_t>(frame.word(1) & 0xFF);
        h.w2 = static_cast<int16_t>(frame.word(2) & 0xFF);
        h.w3 = static_cast<int16_t>(frame.word(3) & 0xFF);
        c.conn.MsgHead = h;
        dispatch::MsgDecode(c, c.conn.MsgHead);
    }

    QList<MsgFrame> sentFrames()
    {
        QList<MsgFrame> out;
        MsgFrame fr;
        while (c.conn.SendRing.takeFrame(fr))
            out.append(fr);
        return out;
    }

    ui::Image& img(int i) { return f.MJ_Image(i); }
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
};

} // namespace torvelle::testing
