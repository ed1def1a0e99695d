#pragma once
// A client in the test world, and frames built the way the server sends
// them: F(type) with the header fields and body bytes by offset.
#include "connection/ConnectionState.h"
#include "fake/FakeWorld.h"
#include "client/Client.h"
#include "wire/MsgFrame.h"
#include "support/TestPrinters.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace torvelle::testing {

struct FrameSpec {
    int type = 0;
    int seat = 0;
    int b4 = 0;
    std::array<int, 4> w{};
    std::initializer_list<std::pair<int, int>> body{};
};

// A received frame: byte 3 the type, byte 6 the seat, byte 7 b4, the words
// big-endian at 8..15, body bytes by offset, every other byte 0.
inline MsgFrame F(const FrameSpec& s)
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

inline QByteArray bytesOf(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(static_cast<char>(v));
    return b;
}

// The bytes of a frame from `from` for n bytes.
inline QByteArray slice(const MsgFrame& f, int from, int n)
{
    return f.toByteArray().mid(from, n);
}

class ConnTest : public ::testing::Test {
protected:
    fake::FakeWorld w;
    Client c{w.platform()};
    connection::ConnectionState& conn = c.conn;

    // Every whole frame waiting in the send ring, taken out in order.
    QList<MsgFrame> drainSendRing()
    {
        QList<MsgFrame> out;
        MsgFrame f;
        while (conn.SendRing.takeFrame(f))
            out.append(f);
        return out;
    }
    MsgFrame onlySentFrame()
    {
        const auto frames = drainSendRing();
        EXPECT_EQ(frames.size(), 1);
        return frames.isEmpty() ? MsgFrame{} : frames.front();
    }
};

} // namespace torvelle::testing
