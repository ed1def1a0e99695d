// The chat's windows over the table: the history window and its keys, the
// quick-phrase window with its file, tabs and sending, the emoticon picker
// with its pages and sending, and the speech bubbles' shape and places.
#include "chat_table_fixture.h"

#include "chat/ChatBox.h"
#include "chat/Emoticons.h"
#include "chat/HistoryWindow.h"
#include "chat/QuickPhrases.h"
#include "chat/SpeechBubbles.h"
#include "chat/SysMessages.h"
#include "input/TableKeys.h"
#include "support/ExpectFaults.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>

namespace torvelle::testing {
namespace {

// Tests of the chat windows, run against a table fixture. Tests drive clicks, key presses, mouse
// moves and double-clicks through the window objects. They then check positions in twips, picture
// resource ids, visibility and the frames queued for sending. Before any test body runs, the
// fixture puts the table at the origin at full size and registers a generated balloon design for
// three seats. small() switches to the reduced scale, and tests that compare both scales unload a
// window so the next get() lays it out again. Timed rules are checked by moving the fake clock
// with w.advance.
class ChatWindowsTest : public ChatTableTest {
protected:
    ChatWindowsTest()
    {
        f.Move(0, 0);
        f.Pic1.Move(0, 0, 15360, 11520);
        // Seat 0 gets 174 by 92 pixels and the other seats 208 by 104. The bubble test expects
        // boxes of 2610 by 1380 and 3120 by 1560 twips, which is 174×15 by 92×15 and 208×15 by
        // 104×15.
        for (int seat = 0; seat < 3; ++seat)
            w.pictures().putDesign(QStringLiteral("balloon%1").arg(seat), balloon(seat == 0 ? QSize(174, 92) : QSize(208, 104)));
    }
    // A white body inside a magenta border of 4 pixels.
    static QByteArray balloon(QSize size)
    {
        QImage img(size, QImage::Format_RGB32);
        // The whole image starts magenta, so only the 4-pixel frame keeps that colour once the
        // inner pixels are painted white. SpeakRegion treats this colour as the key, so the frame
        // falls outside a bubble's shape.
        img.fill(QColor(255, 0, 255));
        for (int y = 4; y < size.height() - 4; ++y)
            for (int x = 4; x < size.width() - 4; ++x)
                img.setPixel(x, y, qRgb(255, 255, 255));
        // putDesign takes encoded bytes, so the image is saved as PNG into an in-memory buffer
        // rather than handed over as a QImage.
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        return png;
    }
    void small()
    {
        // 0.78125 is 12000/15360 and also 9000/11520, the ratio of the small form to the full
        // picture set in the constructor. Call this before the window under test is built.
        c.view.XScale = c.view.YScale = 0.78125;
        f.Move(0, 0, 12000, 9000);
        f.Pic1.Move(0, 0, 12000, 9000);
    }
    // The tests rely on get() building a fresh window after Unload(), which rereads the phrase
    // file and lays out again at the current scale.
    chat::QuickPhraseWindow& phrases() { return c.chat.huifu.get(); }
    chat::EmoticonPicker& picker() { return c.chat.frmBiaoqing.get(); }
    // The row is selected before the double-click, because the handler sends whatever row is
    // selected.
    void dblClick(ui::ListBox& list, int row)
    {
        list.setListIndex(row);
        list.onDblClick();
    }
    // Pictures are compared by resource id, so hover, pressed and disabled states are told apart
    // without looking at pixels.
    int pic(const ui::Image& img) { return img.picture().resourceId; }
};

TEST_F(ChatWindowsTest, TheHistoryWindowAtBothScalesOpensAndClosesOverTheTable)
{
    f.Lbchat.onClick();
    auto& talk = c.chat.Talk.get();
    // At full scale the window has a fixed place over the table, and its list is inset in pixels
    // inside it.
    EXPECT_EQ(QRectF(talk.Left, talk.Top, talk.Width, talk.Height), QRectF(4608, 7262.4, 4755, 2550));
    EXPECT_EQ(QRectF(talk.Text1.Left, talk.Text1.Top, talk.Text1.Width, talk.Text1.Height), QRectF(13, 24, 290, 132));
    EXPECT_TRUE(talk.Visible);
    EXPECT_EQ(talk.owner(), &f);
    // This item must survive the close and reopen below, which shows that hiding leaves the window
    // loaded.
    talk.Text1.AddItem(QStringLiteral("kept"));
    f.Lbchat.onClick();
    EXPECT_FALSE(talk.Visible);
    f.Lbchat.onClick();
    // Label1 is a second way to close the window besides a second click on Lbchat.
    talk.Label1.onClick();
    EXPECT_FALSE(talk.Visible);
    EXPECT_EQ(talk.Text1.items(), QStringList{"kept"});

    // The window is unloaded so the next get() lays it out at the small scale.
    c.chat.Talk.Unload();
    small();
    f.Lbchat.onClick();
    auto& again = c.chat.Talk.get();
    EXPECT_EQ(QRectF(again.Left, again.Top, again.Width, again.Height), QRectF(3600, 5700, 3720, 2010));
    // At the small scale the list is sized from the background picture, 30 by 35 pixels smaller
    // than it, rather than from fixed numbers.
    EXPECT_EQ(QRectF(again.Text1.Left, again.Text1.Top, again.Text1.Width, again.Text1.Height),
              QRectF(14, 18.5, again.Pic1.Width - 30, again.Pic1.Height - 35));
    EXPECT_EQ(again.Picture.get(), again.Pic1.Picture.get());
}

TEST_F(ChatWindowsTest, AltThenCInTheHistoryHidesItAndANewDeskToo)
{
    struct Case { std::vector<int> keys; bool hidden; };
    // Key 18 then 67 closes the window in either order, and a repeated 18 does no harm. Another
    // key between them (88) breaks the pair, so the window stays open.
    for (const Case& k : {Case{{18, 67}, true}, Case{{67, 18}, true}, Case{{18, 18, 67}, true},
                          Case{{18, 88, 67}, false}}) {
        view::ShowTalkOverTable(c);
        auto& talk = c.chat.Talk.get();
        for (int key : k.keys)
            talk.Text1.onKeyDown(key, 0);
        EXPECT_EQ(!talk.Visible, k.hidden);
        if (k.hidden) {
            // A completed pair leaves both slots of the key state back at zero.
            EXPECT_EQ(c.view.AltCState, (std::array<int16_t, 2>{0, 0}));
        }
        // The state is reset by hand so that a half-entered pair cannot carry into the next case.
        c.view.AltCState = {0, 0};
    }
    view::ShowTalkOverTable(c);
    // Laying a new desk hides the history window as well.
    play::InitDesk(c);
    EXPECT_FALSE(c.chat.Talk->Visible);
}

// Lines enough for three pages: the window opens on the newest full page
// and its list holds the keys, so Alt, C closes it without a click first;
// at the small scale too.
TEST_F(ChatWindowsTest, TheHistoryOpensOnItsLastFullPageAndTakesAltCAtOnce)
{
    for (bool smallScreen : {false, true}) {
        SCOPED_TRACE(smallScreen ? "small" : "large");
        c.chat.Talk.Unload();
        if (smallScreen)
            small();
        auto& talk = c.chat.Talk.get();
        // Thirty lines give about three pages, so the newest full page is not the first page.
        for (int i = 0; i < 30; ++i)
            chat::ShowLine(c, QStringLiteral("line %1").arg(i), chat::ChatLineWidth);
        talk.Text1.setTopIndex(0);   // read from the start the last time
        f.Lbchat.onClick();
        ASSERT_TRUE(talk.Visible);
        const int rows = talk.Text1.visibleRows();
        EXPECT_GT(rows, 3);
        EXPECT_EQ(talk.Text1.topIndex(), talk.Text1.ListCount() - rows);
        EXPECT_EQ(talk.Text1.List(talk.Text1.topIndex() + rows - 1), QStringLiteral("line 29"));
        EXPECT_TRUE(talk.Text1.hasScrollBar());
        // The keys go to the window rather than to Text1.
        ui::keyDown(talk, 18);
        ui::keyDown(talk, 67);
        EXPECT_FALSE(talk.Visible);
        talk.Text1.Clear();
    }
}

TEST_F(ChatWindowsTest, ThePhraseWindowLoadsBothListsAndItsLayout)
{
    auto& w = phrases();
    // An empty entry stays as a blank row, so List1 has three rows and the later rows keep their
    // indexes.
    EXPECT_EQ(w.List1.items(), (QStringList{"大家好", "", "再见"}));
    EXPECT_EQ(w.List2.items(), (QStringList{"你好", "慢点", "快点吧", "打得好"}));
    // List2 is the tab shown on opening, and both tab pictures start unhovered with Tag "0".
    EXPECT_TRUE(w.List2.Visible);
    EXPECT_FALSE(w.List1.Visible);
    EXPECT_EQ(std::make_pair(pic(w.Picture1), pic(w.Picture2)), std::make_pair(1876, 1878));
    EXPECT_EQ(std::make_pair(w.Picture1.Tag, w.Picture2.Tag), std::make_pair(QString("0"), QString("0")));
    EXPECT_EQ(QSizeF(w.Width, w.Height), QSizeF(4755, 2550));
    EXPECT_EQ(QRectF(w.List1.Left, w.List1.Top, w.List1.Width, w.List1.Height), QRectF(195, 330, 4365, 2145));

    c.chat.huifu.Unload();
    small();
    auto& s = phrases();
    // The small layout is not a plain scaling of the large one: 4755 × 0.78125 would be about
    // 3715, yet the width is 4800.
    EXPECT_EQ(QSizeF(s.Width, s.Height), QSizeF(4800, 2730));
    EXPECT_EQ(QRectF(s.List2.Left, s.List2.Top, s.List2.Width, s.List2.Height), QRectF(180, 330, 4350, 2355));
    EXPECT_EQ(s.List2.FontSize, 12);
    // The tabs stand whole above the lists.
    EXPECT_LE(s.Picture1.Top + s.Picture1.Height, s.List2.Top);
}

// The phrase window frames itself with its own background at each scale,
// one as large as the window, not with the history window's.
TEST_F(ChatWindowsTest, ThePhraseWindowHasABackgroundOfItsOwnSizeAtBothScales)
{
    // Each design has its own pixel size, so the size of the background tells which design the
    // window took.
    w.pictures().putDesign(QStringLiteral("talk-small"), balloon({248, 134}));
    w.pictures().putDesign(QStringLiteral("huifu"), balloon({317, 170}));
    w.pictures().putDesign(QStringLiteral("huifu-small"), balloon({320, 182}));
    for (bool smallScreen : {false, true}) {
        c.chat.huifu.Unload();
        if (smallScreen)
            small();
        auto& s = phrases();
        // At 15 twips per pixel the large 4755 by 2550 window needs 317 by 170 pixels, the huifu
        // design. The small 4800 by 2730 window needs 320 by 182, the huifu-small design.
        EXPECT_EQ(s.Picture->image.size(), QSize(qRound(s.Width / 15), qRound(s.Height / 15))) << smallScreen;
    }
}

TEST_F(ChatWindowsTest, ABrokenPhraseFileGivesTheListsItHolds)
{
    // The 4 KB of random bytes come from a fixed seed, so a failure repeats with the same input.
    QByteArray noise(4096, '\0');
    QRandomGenerator rng(7);
    for (char& b : noise)
        b = char(rng.bounded(256));
    struct Case { QByteArray file; int list1; int list2; };
    const QByteArray tail = "[Phrase2]\r\nnum=1\r\n1=ok\r\n";
    // An empty file, noise, or a count that is not a number gives empty lists. A count of " 3x"
    // reads as 3, so List1 has three rows from one entry. Counts of 99999, 1E9 and -1 empty that
    // section, while the [Phrase2] section after it still loads its one line.
    for (const Case& k : {Case{{}, 0, 0}, Case{noise, 0, 0}, Case{"[Phrase1]\r\nnum=abc\r\n1=x\r\n", 0, 0},
                          Case{"[Phrase1]\r\nnum= 3x\r\n1=x\r\n" + tail, 3, 1},
                          Case{"[Phrase1]\r\nnum=99999\r\n1=x\r\n" + tail, 0, 1},
                          Case{"[Phrase1]\r\nnum=1E9\r\n" + tail, 0, 1},
                          Case{"[Phrase1]\r\nnum=-1\r\n" + tail, 0, 1}}) {
        SCOPED_TRACE(k.file.left(30).toStdString());
        w.process().writeFile(QStringLiteral("chat.ini"), k.file);
        // The window is unloaded after each write so the next phrases() reads the new file.
        c.chat.huifu.Unload();
        EXPECT_EQ(phrases().List1.ListCount(), k.list1);
        EXPECT_EQ(phrases().List2.ListCount(), k.list2);
    }
    // writeFile returns the file's path, which is removed so the window opens with no phrase file
    // at all.
    QFile::remove(w.process().writeFile(QStringLiteral("chat.ini"), {}));
    c.chat.huifu.Unload();
    chat::imgword2_Click(c);
    EXPECT_TRUE(phrases().Visible);
    // A double-click on the empty list queues no frame.
    phrases().List2.onDblClick();
    EXPECT_TRUE(queued().isEmpty());
}

TEST_F(ChatWindowsTest, ADoubleClickSendsThePhraseWithItsNumber)
{
    chat::imgword2_Click(c);
    // Text typed in the box is dropped when a phrase is sent.
    box().setText(QStringLiteral("typed"));
    dblClick(phrases().List2, 1);
    MsgFrame fr = sentOne();
    // The header and then the text from byte 16 are checked byte for byte, and the sender's name
    // is checked from byte 217.
    EXPECT_EQ(bytes(fr, 0, 15), QByteArray::fromHex("00000013000002000002000000610002"));
    EXPECT_EQ(bytes(fr, 16, 30), QByteArray::fromHex("B0A2C3F7CBB5B5C03A20C2FDB5E300"));
    EXPECT_EQ(bytes(fr, 217, 222), QByteArray("alice\0", 6));
    EXPECT_FALSE(phrases().Visible);
    // After the send the window closes, focus goes back to the chat box and the box is emptied.
    EXPECT_EQ(f.ActiveControl, &f.Chat);
    EXPECT_EQ(box().text(), "");

    // No lock: reopened, the next phrase goes 100 ms later.
    w.advance(100);
    chat::imgword2_Click(c);
    // Picture2 switches the window to List1 before the row is picked.
    phrases().Picture2.onClick();
    dblClick(phrases().List1, 0);
    fr = sentOne();
    EXPECT_EQ(std::make_tuple(fr.word(0), fr.word(2), fr.word(3)), std::make_tuple(1, 0, 1));

    // A whisper while the prefix stands in the box, public once it is cut out.
    chat::Tou_Click(c, 1);
    dblClick(phrases().List2, 1);
    fr = sentOne();
    // Bytes 10 and 11 hold word 1, here 1, the seat passed to Tou_Click.
    EXPECT_EQ(bytes(fr, 10, 11), QByteArray::fromHex("0001"));
    EXPECT_EQ(bytes(fr, 16, 34), QByteArray::fromHex("B0A2C3F7B6D4C0CFCDF5CBB53A20C2FDB5E300"));
    EXPECT_EQ(c.chat.WhisperPrefix, "");
    chat::Tou_Click(c, 1);
    // Replacing the box text removes the prefix from it, so the phrase goes out public with word 1
    // equal to 0.
    box().setText(QStringLiteral("x"));
    dblClick(phrases().List2, 1);
    EXPECT_EQ(sentOne().word(1), 0);

    // With HandRunning false nothing is sent, and the window stays open.
    c.conn.HandRunning = False;
    chat::imgword2_Click(c);
    dblClick(phrases().List2, 1);
    EXPECT_TRUE(queued().isEmpty());
    EXPECT_TRUE(phrases().Visible);
}

TEST_F(ChatWindowsTest, ThePhraseButtonOpensSwitchesAndCloses)
{
    view::ShowTalkOverTable(c);
    picker().Show();
    chat::imgword2_Click(c);
    auto& w = phrases();
    // Opening the phrase window hides both the history window and the picker.
    EXPECT_FALSE(c.chat.Talk->Visible);
    EXPECT_FALSE(picker().Visible);
    EXPECT_EQ(QPointF(w.Left, w.Top), QPointF(4608, 7262.4));
    EXPECT_TRUE(w.List2.Visible);
    w.Picture1.onMouseMove(0, 0, 1, 1);
    w.Picture2.onMouseMove(0, 0, 1, 1);
    // Hovering over each tab swaps in its hovered picture id.
    EXPECT_EQ(std::make_pair(pic(w.Picture1), pic(w.Picture2)), std::make_pair(1877, 1879));
    // Clicking Picture2 shows List1 and puts both tabs back to their unhovered ids.
    w.Picture2.onClick();
    EXPECT_TRUE(w.List1.Visible);
    EXPECT_EQ(std::make_pair(pic(w.Picture1), pic(w.Picture2)), std::make_pair(1876, 1878));
    chat::imgword2_Click(c);   // back to list 2, still open
    EXPECT_TRUE(w.Visible);
    EXPECT_TRUE(w.List2.Visible);
    chat::imgword2_Click(c);
    EXPECT_FALSE(w.Visible);

    // Tag "0" marks the button as unhovered; a mouse move sets it to "1" and swaps the picture.
    f.imgword2.Tag = QStringLiteral("0");
    f.imgword2.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(f.imgword2.Tag, "1");
    EXPECT_EQ(pic(f.imgword2), 666);
    w.List2.setListIndex(1);
    // The tooltip follows the selected row.
    EXPECT_EQ(w.List2.ToolTipText, QStringLiteral("慢点"));

    small();
    chat::imgword2_Click(c);
    // The window was already built, yet opening it after small() still moves it to the small-scale
    // place.
    EXPECT_EQ(QPointF(w.Left, w.Top), QPointF(3240, 4680));
}

TEST_F(ChatWindowsTest, ThePickerPagesThroughTheEighteenEmoticons)
{
    auto& p = picker();
    EXPECT_EQ(QSizeF(p.Width, p.Height), QSizeF(5235, 3225));
    EXPECT_EQ(pic(p.Img_dd), 767);
    EXPECT_EQ(p.Lbl_Dcp.caption(), "1");
    EXPECT_EQ(pic(p.Cmd_Dpp), 772);
    // On page 1 the previous-page button is disabled.
    EXPECT_FALSE(p.Cmd_Dpp.Enabled);
    EXPECT_EQ(pic(p.Cmd_Dnp), 773);
    p.Cmd_Dnp.onClick();
    p.Cmd_Dnp.onClick();
    // Two clicks reach page 3, the last, where the next-page button shows a disabled picture and
    // refuses hover.
    EXPECT_EQ(p.Lbl_Dcp.caption(), "3");
    EXPECT_EQ(std::make_pair(pic(p.Cmd_Dpp), pic(p.Cmd_Dnp)), std::make_pair(769, 776));
    EXPECT_FALSE(p.Cmd_Dnp.Enabled);
    // Slot 1 on page 3 has both a surface and a drawn buffer.
    EXPECT_TRUE(p.DBQ[1]->surface() && !p.ucAni_DBQ(1).buffer().isNull());
    p.Cmd_Dnp.onMouseMove(0, 0, 1, 1);   // disabled: no hover
    EXPECT_EQ(pic(p.Cmd_Dnp), 776);
    p.Cmd_Dpp.onClick();
    EXPECT_EQ(p.Lbl_Dcp.caption(), "2");
    EXPECT_EQ(std::make_pair(pic(p.Cmd_Dpp), pic(p.Cmd_Dnp)), std::make_pair(769, 773));
    p.Cmd_Dpp.onMouseMove(0, 0, 1, 1);
    p.Cmd_Dnp.onMouseMove(0, 0, 1, 1);
    // On page 2 both buttons are enabled, and hovering sets their hovered ids and Tag "1".
    EXPECT_EQ(std::make_pair(pic(p.Cmd_Dpp), pic(p.Cmd_Dnp)), std::make_pair(771, 775));
    EXPECT_EQ(p.Cmd_Dpp.Tag, "1");
    // A move over the picker's own body clears both hovers, restoring the ids and Tag "0".
    p.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(std::make_pair(pic(p.Cmd_Dpp), pic(p.Cmd_Dnp)), std::make_pair(769, 773));
    EXPECT_EQ(p.Cmd_Dnp.Tag, "0");
}

TEST_F(ChatWindowsTest, TheEmoticonButtonPlacesThePickerAndHidesTheOthers)
{
    view::ShowTalkOverTable(c);
    chat::imgword2_Click(c);
    chat::imgword1_Click(c);
    EXPECT_FALSE(c.chat.Talk->Visible);
    EXPECT_FALSE(phrases().Visible);
    auto& p = picker();
    // The picker opens 666 twips higher than the phrase window (7262.4 − 6596.4).
    EXPECT_EQ(QPointF(p.Left, p.Top), QPointF(4608, 6596.4));
    EXPECT_EQ(pic(p.Img_dd), 768);
    // The Img_dd button shows a different id (768) and is disabled while the picker is open.
    EXPECT_FALSE(p.Img_dd.Enabled);
    EXPECT_EQ(p.owner(), &f);
    chat::imgword1_Click(c);
    EXPECT_FALSE(p.Visible);
    f.imgword1.Tag = QStringLiteral("0");
    f.imgword1.onMouseMove(0, 0, 1, 1);
    EXPECT_EQ(std::make_pair(f.imgword1.Tag, pic(f.imgword1)), std::make_pair(QString("1"), 662));
    small();
    chat::imgword1_Click(c);
    EXPECT_EQ(QPointF(p.Left, p.Top), QPointF(3240, 4253.4375));
}

TEST_F(ChatWindowsTest, AnEmoticonCostsGoldAndWaitsSevenSeconds)
{
    chat::imgword1_Click(c);
    // Exactly 1000 gold is refused and 1001 is accepted, so the gold must be above 1000.
    c.dispatch.Users[0].Gold = 1000;
    picker().ucAni_DBQ.onClick(4);
    EXPECT_TRUE(queued().isEmpty());
    EXPECT_EQ(history().last(), QStringLiteral("您的金币低于1000，不能发送表情!"));
    EXPECT_EQ(f.Sysmsg(0).List(0), QStringLiteral("您的金币低于1000，不能发送表情!"));
    // A refusal does not start the seven-second wait.
    EXPECT_FALSE(c.play.DBQ_click_time.isSet());

    c.dispatch.Users[0].Gold = 1001;
    c.chat.WhisperPrefix = QStringLiteral("你对老王说: ");   // not in the box: still a whisper
    c.chat.WhisperSeat = 1;
    picker().ucAni_DBQ.onClick(4);
    const MsgFrame fr = sentOne();
    // Word 1 is the whisper seat 1, and word 3 is 5 for slot 4; slot 0 later gives 1, so word 3 is
    // the slot plus one on page 1.
    EXPECT_EQ(bytes(fr, 8, 15), QByteArray::fromHex("0003000100000005"));
    EXPECT_EQ(fr[16], 0);
    EXPECT_EQ(bytes(fr, 217, 222), QByteArray("alice\0", 6));
    EXPECT_EQ(c.chat.WhisperPrefix, "");
    const auto& own = f.ucAni_BBQS(0);
    // The sender's own seat plays the emoticon at once, at a fixed place.
    EXPECT_EQ(QRectF(own.Left, own.Top, own.Width, own.Height), QRectF(510, 441, 65, 65));
    EXPECT_TRUE(c.play.DBQS_flag);
    EXPECT_EQ(c.play.DBQS_Num, 0);
    EXPECT_FALSE(picker().Visible);

    chat::imgword1_Click(c);
    // A click 6900 ms after the send is refused and the picker stays open, while a click at 7000
    // ms goes through.
    w.advance(6900);
    picker().ucAni_DBQ.onClick(0);
    EXPECT_TRUE(queued().isEmpty());
    EXPECT_TRUE(picker().Visible);
    w.advance(100);
    picker().ucAni_DBQ.onClick(0);
    EXPECT_EQ(sentOne().word(3), 1);

    // Page 3 holds two: the third player sends nothing, yet the wait starts.
    w.advance(7000);
    chat::imgword1_Click(c);
    picker().Cmd_Dnp.onClick();
    picker().Cmd_Dnp.onClick();
    picker().ucAni_DBQ.onClick(2);
    EXPECT_TRUE(queued().isEmpty());
    // The click time is the current tick even though nothing was sent.
    EXPECT_EQ(c.play.DBQ_click_time, TickStamp(w.clock().tickMs()));
}

TEST_F(ChatWindowsTest, TheEmoticonWaitHoldsAcrossTheClocksWraps)
{
    const auto send = [this] {
        if (!picker().Visible)
            chat::imgword1_Click(c);
        picker().ucAni_DBQ.onClick(0);
        return queued().size();
    };
    for (uint32_t wrap : {0x80000000u, 0u}) {   // 2^31 and 2^32 ms
        SCOPED_TRACE(wrap);
        // The first send is 3000 ms before the wrap, so the second send at +7000 falls 4000 ms
        // past it. The elapsed time must therefore count across the wrap.
        w.clock().setTickMs(wrap - 3000);
        EXPECT_EQ(send(), 1);
        w.advance(6900);
        EXPECT_EQ(send(), 0);
        w.advance(100);
        EXPECT_EQ(send(), 1);
        // Sent past the wrap: the next wait holds as well.
        w.advance(6900);
        EXPECT_EQ(send(), 0);
    }
}

TEST_F(ChatWindowsTest, AnEmoticonTheFullRingRefusesStartsNoWait)
{
    // The test expects exactly one fault, from the refused append to the full ring.
    test::ExpectFaults expect(1);
    c.chat.WhisperPrefix = QStringLiteral("你对老王说: ");
    c.chat.WhisperSeat = 1;
    chat::imgword1_Click(c);
    fillSendRing();
    picker().ucAni_DBQ.onClick(0);
    // The ring already held 511 frames and still does, so the emoticon was not added.
    EXPECT_EQ(queued().size(), 511);
    EXPECT_FALSE(c.play.DBQ_click_time.isSet());
    // A refused send leaves the whisper prefix, the display flag and the picker as they were.
    EXPECT_EQ(c.chat.WhisperPrefix, QStringLiteral("你对老王说: "));
    EXPECT_FALSE(c.play.DBQS_flag);
    EXPECT_TRUE(picker().Visible);
    // No wait was started, so a second click right away is sent and closes the picker.
    picker().ucAni_DBQ.onClick(0);
    EXPECT_EQ(sentOne().word(3), 1);
    EXPECT_FALSE(picker().Visible);
}

TEST(SpeakRegion, RunsOfEachRowWithoutTheLastColumn)
{
    QImage img(10, 4, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 255));
    // The inner rectangle covers x 2 to 9 and y 1 to 2, which is 8 columns wide.
    for (int y = 1; y <= 2; ++y)
        for (int x = 2; x <= 9; ++x)
            img.setPixel(x, y, qRgb(10, 20, 30));
    qint32 key = 0;
    // The region is 7 wide, not 8, because the run in the last column (x = 9) is left out. With a
    // key of 0, the key comes back as the magenta fill.
    EXPECT_EQ(chat::SpeakRegion(img, key), QRegion(QRect(2, 1, 7, 2)));
    EXPECT_EQ(key, 0xFF00FF);
    qint32 given = 0x1E140A;   // the inner colour as the key: the magenta is kept
    // With the inner colour as the key, the region is the 9 by 4 area without that column, minus
    // the inner rectangle.
    EXPECT_EQ(chat::SpeakRegion(img, given), QRegion(QRect(0, 0, 9, 4)) - QRegion(QRect(2, 1, 7, 2)));
}

TEST_F(ChatWindowsTest, BubblesStandBesideTheirSeatsAboveEverything)
{
    struct Case { int seat; QRectF box; QPointF label; QPointF shown; };
    for (const Case& k : {Case{0, {-2610, 8550, 2610, 1380}, {260, 180}, {1500, 8550}},
                          Case{1, {-3520, 1347.2, 3120, 1560}, {570, 580}, {650, 1347.2}},
                          Case{2, {10775, 1347.2, 3120, 1560}, {370, 580}, {10775, 1347.2}}}) {
        SCOPED_TRACE(k.seat);
        chat::SpeakBox* b = chat::ShowSpeakBox(c, k.seat);
        ASSERT_NE(b, nullptr);
        // Before showMe, the boxes of seats 0 and 1 have a negative Left, and seat 2's box is
        // right of the table.
        EXPECT_EQ(QRectF(b->Left, b->Top, b->Width, b->Height), k.box);
        EXPECT_EQ(QPointF(b->labPhrase.Left, b->labPhrase.Top), k.label);
        EXPECT_TRUE(b->TopMost);
        // The box is top-most and has no owner, so it stands above every window.
        EXPECT_EQ(b->owner(), nullptr);
        EXPECT_FALSE(QRegion(b->Shape).isEmpty());
        // The corner pixel lies in the magenta frame, outside the shape.
        EXPECT_FALSE(QRegion(b->Shape).contains(QPoint(0, 0)));
        b->showMe(chat::BubbleTable(c), k.seat, QStringLiteral("x"), 210, 8, 4, 2000);
        EXPECT_EQ(QPointF(b->Left, b->Top), k.shown);
        // A seat of 3 leaves the box where the valid seat put it.
        b->showMe(chat::BubbleTable(c), 3, QStringLiteral("x"), 210, 8, 4, 2000);
        EXPECT_EQ(QPointF(b->Left, b->Top), k.shown);
    }
    chat::SpeakBox* b = chat::ShowSpeakBox(c, 1);
    b->SetFormAlpha(50);
    // Opacity values outside the range (-2, 300) are ignored, and the last good value, 50, stays.
    for (int bad : {-2, 300}) {
        b->SetFormAlpha(bad);
        EXPECT_EQ(b->Opacity, 50);
    }
}

} // namespace
} // namespace torvelle::testing
