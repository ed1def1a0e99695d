// The chat box: Enter and the send button, the 800 ms lock, whispers chosen
// by a click on a face, Backspace into the whisper prefix.
#include "chat_table_fixture.h"

#include "chat/ChatBox.h"
#include "input/ButtonBar.h"
#include "support/ExpectFaults.h"

namespace torvelle::testing {
namespace {

// The eight leading bytes that every sent chat frame is expected to carry.
const QByteArray kHead = QByteArray::fromHex("0000001300000200");

class ChatBoxTest : public ChatTableTest {
protected:
    // Sends through button 0 or through the Enter key, so each case can be checked both ways.
    void send(bool withButton) { withButton ? view::AnNiu_Click(c, 0) : enter(); }
};

TEST_F(ChatBoxTest, EnterSendsTheOwnLineAndLocksFor800Ms)
{
    type(QStringLiteral("go"));
    enter();
    const MsgFrame fr = sentOne();
    EXPECT_EQ(bytes(fr, 0, 7), kHead);
    // Bytes 8..15 stay zero for a public line; bytes 10..11 hold the whisper seat, as the
    // face-click test shows.
    EXPECT_EQ(bytes(fr, 8, 15), QByteArray(8, '\0'));
    EXPECT_EQ(bytes(fr, 16, 28), QByteArray::fromHex("B0A2C3F7CBB5B5C03A20676F00"));
    EXPECT_EQ(fr[217], 0);
    EXPECT_EQ(box().text(), "");
    EXPECT_TRUE(f.TimerChat.enabled());
    EXPECT_FALSE(c.view.ChatReady);

    // Too fast: refused in the history only, the text kept for later.
    w.advance(700);
    type(QStringLiteral("y"));
    enter();
    EXPECT_TRUE(queued().isEmpty());
    EXPECT_EQ(history().last(), QStringLiteral("（发送消息太快！）"));
    EXPECT_EQ(c.chat.Talk->Text1.topIndex(), c.chat.Talk->Text1.ListCount() - 1);
    EXPECT_EQ(f.Sysmsg(0).ListCount(), 0);
    EXPECT_EQ(box().text(), "y");
    // Another 100 ms makes 800 ms since the send, which frees the lock and stops its timer.
    w.advance(100);
    EXPECT_TRUE(c.view.ChatReady);
    EXPECT_FALSE(f.TimerChat.enabled());
    enter();
    EXPECT_EQ(textOf(sentOne()), gbk::encode(QStringLiteral("阿明说道: y")));
}

TEST_F(ChatBoxTest, ALineTheFullRingRefusesStaysInTheBox)
{
    // Two faults are expected, one per pass, from sending into the full ring.
    test::ExpectFaults expect(2);
    for (bool withButton : {false, true}) {
        SCOPED_TRACE(withButton);
        c.chat.WhisperPrefix = QStringLiteral("你对老王说: ");
        c.chat.WhisperSeat = 1;
        box().setText(QStringLiteral("你对老王说: hi"));
        fillSendRing();
        send(withButton);
        // The refused line adds no frame, so only the 511 put there by fillSendRing are taken,
        // which leaves room for the retry.
        EXPECT_EQ(queued().size(), 511);
        EXPECT_EQ(box().text(), QStringLiteral("你对老王说: hi"));
        EXPECT_EQ(c.chat.WhisperPrefix, QStringLiteral("你对老王说: "));
        EXPECT_TRUE(c.view.ChatReady);
        send(withButton);
        EXPECT_EQ(textOf(sentOne()), gbk::encode(QStringLiteral("阿明对老王说: hi")));
        EXPECT_EQ(box().text(), "");
        // Waiting out the lock keeps the second pass from being refused as too fast.
        w.advance(800);
    }
}

TEST_F(ChatBoxTest, SpectatorsAndStoppedTablesSendNothingWithEnter)
{
    // In watch mode Enter is ignored and leaves the text and the lock as they were.
    c.conn.WatchMode = True;
    type(QStringLiteral("hi"));
    enter();
    EXPECT_TRUE(queued().isEmpty());
    EXPECT_TRUE(c.view.ChatReady);
    EXPECT_EQ(box().text(), "hi");
    view::AnNiu_Click(c, 0);   // the button still sends
    EXPECT_EQ(textOf(sentOne()), gbk::encode(QStringLiteral("阿明说道: hi")));

    c.conn.WatchMode = False;
    // With the hand stopped, Enter sends nothing, and typing does not clear the 101 history lines
    // as it does at a running table.
    c.conn.HandRunning = False;
    for (int i = 0; i < 101; ++i)
        c.chat.Talk->Text1.AddItem(QStringLiteral("x"));
    type(QStringLiteral("a"));
    enter();
    EXPECT_TRUE(queued().isEmpty());
    EXPECT_EQ(c.chat.Talk->Text1.ListCount(), 101);
}

TEST_F(ChatBoxTest, BlankLinesAndTheBarePrefixSendNothing)
{
    struct Case { const char* text; bool target; bool sent; const char* line; };
    // Blank text without a target sends nothing. With a target, spaces go out as a public line
    // with seat word 0. The bare prefix, even padded with spaces, sends nothing.
    for (const Case& k : {Case{"", false, false, ""}, Case{"   ", false, false, ""},
                          Case{"   ", true, true, "阿明说道:    "}, Case{"你对小红说: ", true, false, ""},
                          Case{" 你对小红说:  ", true, false, ""}}) {
        SCOPED_TRACE(k.text);
        c.chat.WhisperPrefix = k.target ? QStringLiteral("你对小红说: ") : QString();
        c.chat.WhisperSeat = k.target ? 4 : 0;
        c.view.ChatReady = True;
        box().setText(QString::fromUtf8(k.text));
        enter();
        const QList<MsgFrame> sent = queued();
        ASSERT_EQ(sent.size(), k.sent ? 1 : 0);
        if (k.sent) {
            EXPECT_EQ(textOf(sent[0]), gbk::encode(QString::fromUtf8(k.line)));
            EXPECT_EQ(sent[0].word(1), 0);
        }
        // Every case empties the box and takes the lock, whether a frame went out or not.
        EXPECT_EQ(box().text(), "");
        EXPECT_FALSE(c.view.ChatReady);
        // The prefix survives only when a target was set and nothing was sent.
        EXPECT_EQ(c.chat.WhisperPrefix.isEmpty(), !k.target || k.sent);
    }
}

TEST_F(ChatBoxTest, AFaceClickStartsAWhisperThatGoesToThatSeatOnly)
{
    box().setText(QStringLiteral("ok"));
    // Face 2 is the right-hand seat, bit 4, nicknamed 小红. The prefix goes before the kept text,
    // and the caret lands at the end, after the 7 prefix characters and "ok".
    chat::Tou_Click(c, 2);
    EXPECT_EQ(box().text(), QStringLiteral("你对小红说: ok"));
    EXPECT_EQ(box().selStart(), 9);
    EXPECT_EQ(f.ActiveControl, &f.Chat);
    EXPECT_EQ(c.chat.WhisperSeat, 4);
    EXPECT_EQ(c.chat.WhisperKeptText, "ok");
    enter();
    const MsgFrame fr = sentOne();
    EXPECT_EQ(bytes(fr, 10, 11), QByteArray::fromHex("0004"));
    EXPECT_EQ(bytes(fr, 16, 32), QByteArray::fromHex("B0A2C3F7B6D4D0A1BAECCBB53A206F6B00"));
    // Sending clears the prefix but leaves WhisperSeat at 4, yet the next line still goes out with
    // seat 0.
    EXPECT_EQ(c.chat.WhisperPrefix, "");
    EXPECT_EQ(c.chat.WhisperSeat, 4);
    // The next line goes to everybody.
    w.advance(800);
    type(QStringLiteral("x"));
    enter();
    EXPECT_EQ(sentOne().word(1), 0);

    // Another face replaces the target and keeps the typed text.
    box().setText(QString());
    chat::Tou_Click(c, 2);
    ui::typeText(f, QStringLiteral("ok"));
    chat::Tou_Click(c, 1);
    EXPECT_EQ(box().text(), QStringLiteral("你对老王说: ok"));
    EXPECT_EQ(c.chat.WhisperSeat, 1);
}

TEST_F(ChatBoxTest, FaceClicksThatStartNoWhisper)
{
    struct Case { int seat; bool running; const char* nick; };
    for (const Case& k : {Case{0, true, "小红"}, Case{3, true, "小红"}, Case{2, false, "小红"}, Case{2, true, ""}}) {
        SCOPED_TRACE(k.seat);
        c.conn.HandRunning = k.running ? True : False;
        c.dispatch.Users[2].NickName = QString::fromUtf8(k.nick);
        box().setText(QStringLiteral("ok"));
        chat::Tou_Click(c, k.seat);
        EXPECT_EQ(box().text(), "ok");
        EXPECT_EQ(c.chat.WhisperPrefix, "");
    }
}

TEST_F(ChatBoxTest, BackspaceIntoThePrefixDropsItAndKeepsTheText)
{
    // Carets 3 and 7 lie inside or at the end of the 7-character prefix, so Backspace drops the
    // whole prefix. Caret 9 follows "ab" and deletes only "b".
    for (int caret : {3, 7, 9}) {
        SCOPED_TRACE(caret);
        box().setText(QString());
        chat::Tou_Click(c, 2);
        ui::typeText(f, QStringLiteral("ab"));
        box().setSelStart(caret);
        key(8);
        if (caret == 9) {
            EXPECT_EQ(box().text(), QStringLiteral("你对小红说: a"));
            EXPECT_EQ(c.chat.WhisperPrefix, QStringLiteral("你对小红说: "));
            continue;
        }
        EXPECT_EQ(box().text(), "ab");
        // After the prefix is dropped, the caret sits at the end of the kept text.
        EXPECT_EQ(box().selStart(), 2);
        EXPECT_EQ(c.chat.WhisperPrefix, "");
        EXPECT_EQ(c.chat.WhisperSeat, 0);
        EXPECT_EQ(c.chat.WhisperKeptText, "");
    }
}

TEST_F(ChatBoxTest, TextTypedBeforeThePrefixStaysWithIt)
{
    for (bool button : {false, true}) {
        SCOPED_TRACE(button);
        c.view.ChatReady = True;
        c.chat.WhisperPrefix = QStringLiteral("你对小红说: ");
        c.chat.WhisperSeat = 4;
        // Text typed ahead of the prefix is joined after it when sent, so "ok", then the prefix,
        // then "hi" goes out as the whisper line ending "okhi".
        box().setText(QStringLiteral("ok你对小红说: hi"));
        send(button);
        const MsgFrame fr = sentOne();
        EXPECT_EQ(textOf(fr), gbk::encode(QStringLiteral("阿明对小红说: okhi")));
        EXPECT_EQ(fr.word(1), 4);
    }
    c.chat.WhisperPrefix = QStringLiteral("你对小红说: ");
    box().setText(QStringLiteral("ok你对小红说: hi"));
    // A face click joins the two pieces the same way behind the new prefix.
    chat::Tou_Click(c, 1);
    EXPECT_EQ(box().text(), QStringLiteral("你对老王说: okhi"));
}

TEST_F(ChatBoxTest, LongLinesAreCutAndForeignCharactersBecomeQuestionMarks)
{
    for (bool button : {false, true}) {
        SCOPED_TRACE(button);
        c.view.ChatReady = True;
        box().setText(QString(100, QChar(u'啊')));
        send(button);
        // The 6-character name prefix plus 94 double-byte characters make 198 GBK bytes, which
        // fits the field read from byte 16 to 215; the rest of the 100 is cut.
        EXPECT_EQ(textOf(sentOne()), gbk::encode(QStringLiteral("阿明说道: ") + QString(94, QChar(u'啊'))));
        c.view.ChatReady = True;
        box().setText(QStringLiteral("a☃b"));
        send(button);
        // A character that GBK cannot encode is sent as one question mark.
        EXPECT_EQ(textOf(sentOne()).right(3), QByteArray("a?b"));
    }
    // Typing with more than 100 history lines empties the history.
    for (int i = 0; i < 101; ++i)
        c.chat.Talk->Text1.AddItem(QStringLiteral("x"));
    // Typing with 101 history lines clears the history; with exactly 100 lines it is kept.
    type(QStringLiteral("q"));
    EXPECT_EQ(c.chat.Talk->Text1.ListCount(), 0);
    for (int i = 0; i < 100; ++i)
        c.chat.Talk->Text1.AddItem(QStringLiteral("x"));
    type(QStringLiteral("q"));
    EXPECT_EQ(c.chat.Talk->Text1.ListCount(), 100);
}

} // namespace
} // namespace torvelle::testing
