#pragma once
// The chat at a seated table: own "alice" (bit 2, "阿明"), "bob" on the left
// (bit 1, "老王"), "carol" on the right (bit 4, "小红"), a hand running,
// gold 5000, the clock at 10,000 ms and the phrase file beside the program.
// Frames the chat sends are taken from the send ring.
#include "chat/ChatReception.h"
#include "play/play_fixture.h"
#include "ui/Input.h"
#include "wire/Gbk.h"

#include <gtest/gtest.h>

namespace torvelle::testing {

inline const QString kChatIni = QStringLiteral("[Phrase1]\r\nnum=3\r\n1=大家好\r\n3=再见\r\n"
                                               "[Phrase2]\r\nnum=4\r\n1=你好\r\n2=慢点\r\n3=快点吧\r\n4=打得好\r\n");

class ChatTableTest : public PlayTest {
protected:
    ChatTableTest()
    {
        chat::WireChat(c);
        c.dispatch.Users[0].NickName = QStringLiteral("阿明");
        c.dispatch.Users[1].NickName = QStringLiteral("老王");
        c.dispatch.Users[2].NickName = QStringLiteral("小红");
        c.dispatch.Users[0].Gold = 5000;
        c.dispatch.TableActive = True;
        w.process().writeFile(QStringLiteral("chat.ini"), gbk::encode(kChatIni));
        w.clock().setTickMs(10000);
        queued();
    }

    ui::TextBox& box() { return f.Chat; }
    void type(const QString& text) { box().SetFocus(); ui::typeText(f, text); }
    void key(int ascii)
    {
        box().SetFocus();
        ui::keyPress(f, ascii);
    }
    void enter() { key(13); }
    // The one frame the last action sent (a failure when it is not one).
    MsgFrame sentOne()
    {
        const QList<MsgFrame> sent = queued();
        EXPECT_EQ(sent.size(), 1);
        return sent.isEmpty() ? MsgFrame{} : sent[0];
    }
    static QByteArray bytes(const MsgFrame& fr, int from, int to)
    {
        return QByteArray(reinterpret_cast<const char*>(fr.data()) + from, to - from + 1);
    }
    // The text from byte 16, up to its zero.
    static QByteArray textOf(const MsgFrame& fr) { return gbk::cutAtZero(bytes(fr, 16, 215)); }
    QStringList history() { return c.chat.Talk->Text1.items(); }
};

} // namespace torvelle::testing
