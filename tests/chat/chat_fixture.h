#pragma once
// A seated player in the test world with the chat wired into the receiver;
// chat frames arrive on the socket and are taken by the receive job.
#include "chat/ChatReception.h"
#include "connection/NetErrors.h"
#include "connection/Receiver.h"
#include "fake/FakeWorld.h"
#include "client/Client.h"
#include "wire/Gbk.h"
#include "wire/MsgFrame.h"
#include "support/TestPrinters.h"

#include <gtest/gtest.h>

namespace torvelle::testing {

struct ChatSpec {
    int seat = 1;
    int kind = 0;
    int number = 0;
    QString text = {};
    QByteArray sender = {};   // bytes 217..
};

inline MsgFrame chatFrame(const ChatSpec& s)
{
    MsgFrame f;
    f[3] = 19;
    f[6] = static_cast<uint8_t>(s.seat);
    f.setWord(0, s.kind);
    f.setWord(3, s.number);
    FrameWriter(f, 16).gbk(s.text);
    FrameWriter(f, 217).bytes(s.sender);
    return f;
}

class ChatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection::WireSocketEvents(c);
        chat::WireChat(c);
        c.table.Players[0].SeatBit = 2;   // seat bit 1 is on the left, 4 on the right
        c.table.Players[0].Name = QStringLiteral("al");
        c.table.Players[1].Name = QStringLiteral("bob");
        c.table.Players[2].Name = QStringLiteral("carol");
        c.dispatch.Users[0].NickName = QStringLiteral("Al");
        c.view.MainForm.Visible = true;   // the table window is up, as after start-up
    }

    void receive(const MsgFrame& f)
    {
        w.socket().deliver(f.toByteArray());
        connection::RecvFrame(c);
    }
    void receive(const ChatSpec& s) { receive(chatFrame(s)); }

    QStringList history() { return c.chat.Talk->Text1.items(); }
    QStringList ticker()
    {
        QStringList lines;
        for (int i = 0; i < 2; ++i)
            lines << (c.view.MainForm.Sysmsg(i).ListCount() ? c.view.MainForm.Sysmsg(i).List(0) : QStringLiteral("-"));
        return lines;
    }

    fake::FakeWorld w;
    Client c{w.platform()};
};

} // namespace torvelle::testing
