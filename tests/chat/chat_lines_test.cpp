// Received chat lines: the own name shown as "你", the history and the
// two-line ticker, the blink of the chat button, plug-in frames.
#include "chat_fixture.h"

#include "fake/FakePropPlugin.h"

#include "chat/SysMessages.h"
#include "props/PropBridge.h"

namespace torvelle::testing {
namespace {

// Seat 1 is not the own seat bit 2, so the button blinks at 8, and the own nickname Al is shown as
// 你.
TEST_F(ChatTest, ALineFromTheLeftSeatGoesToHistoryAndTickerAndBlinks)
{
    receive({.seat = 1, .text = QStringLiteral("Bob说道: hi Al")});
    EXPECT_EQ(history(), QStringList{QStringLiteral("Bob说道: hi 你")});
    EXPECT_EQ(ticker(), (QStringList{QStringLiteral("Bob说道: hi 你"), QStringLiteral("-")}));
    EXPECT_EQ(c.play.ChatBlink, 8);
}

TEST_F(ChatTest, ABytePairThatNamesNoCharacterShowsOneQuestionMark)
{
    MsgFrame f = chatFrame({.seat = 1});
    // A lead byte followed by a byte that forms no GBK character shows as a single '?', with both
    // bytes used up together.
    for (auto [at, b] : {std::pair{16, 0x81}, {17, 0x20}, {18, 0x41}})
        f[at] = uint8_t(b);
    receive(f);
    EXPECT_EQ(history(), QStringList{"?A"});
}

TEST_F(ChatTest, ALineFromTheOwnSeatSetsNoBlink)
{
    // Seat 2 matches the own seat bit, so there is no blink.
    receive({.seat = 2, .text = QStringLiteral("Al说道: hi")});
    EXPECT_EQ(history(), QStringList{QStringLiteral("你说道: hi")});
    EXPECT_EQ(c.play.ChatBlink, 0);
}

TEST(OwnNameAsYou, ReplacesTheTaggedNameAndTheFirstPlainName)
{
    struct Case {
        const char16_t* line;
        const char16_t* tag;
        const char16_t* nick;
        const char16_t* shown;
    };
    // The bracketed tag form is replaced wherever it occurs. The plain nickname is replaced only
    // at the start of the line and only in the same case. With tag and nickname both empty, both
    // "[]" are replaced.
    const Case cases[] = {
        {u"[雀友]Al说道: x", u"雀友", u"Al", u"你说道: x"},
        {u"Al说道: Al", u"雀友", u"Al", u"你说道: Al"},
        {u"系统提示 Al", u"雀友", u"Al", u"系统提示 Al"},
        {u"系统提示 [雀友]Al 来了", u"雀友", u"Al", u"系统提示 你 来了"},
        {u"[]说道: [] x", u"", u"", u"你说道: 你 x"},
        {u"al说道", u"", u"Al", u"al说道"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(chat::OwnNameAsYou(QString::fromUtf16(k.line), QString::fromUtf16(k.tag),
                                     QString::fromUtf16(k.nick)),
                  QString::fromUtf16(k.shown))
            << QString::fromUtf16(k.line).toStdString();
}

TEST_F(ChatTest, ALongLineWrapsInTheHistoryAndIsCutInTheTicker)
{
    const QString text(120, QLatin1Char('a'));
    receive({.seat = 1, .text = text});
    ASSERT_EQ(history().size(), 3);
    EXPECT_TRUE(history()[1].startsWith(QLatin1Char(' ')));
    EXPECT_TRUE(history()[2].startsWith(QLatin1Char(' ')));
    EXPECT_EQ(c.chat.Talk->Text1.topIndex(), 0);   // the three lines fit on the first page
    // The ticker keeps only the first 45 characters, while the history wraps the whole text into
    // three lines.
    EXPECT_EQ(ticker()[0], text.left(45));
}

TEST_F(ChatTest, TheTickerFillsBothLinesThenMovesTheNewerUp)
{
    receive({.seat = 1, .text = QStringLiteral("one")});
    receive({.seat = 1, .text = QStringLiteral("two")});
    EXPECT_EQ(ticker(), (QStringList{"one", "two"}));
    receive({.seat = 1, .text = QStringLiteral("three")});
    // With both ticker slots full, the older line drops out and the newer one moves to the first
    // slot.
    EXPECT_EQ(ticker(), (QStringList{"two", "three"}));
    EXPECT_EQ(history(), (QStringList{"one", "two", "three"}));
}

TEST_F(ChatTest, AnEmptyLineTakesATickerLineButNoHistoryLine)
{
    receive({.seat = 1, .text = QString()});
    EXPECT_TRUE(history().isEmpty());
    // An empty line still takes a ticker slot, as an empty string.
    EXPECT_EQ(ticker(), (QStringList{"", "-"}));
}

TEST_F(ChatTest, FilteredWordsAreCutEveryTimeButOnlyInTheirOwnCase)
{
    receive({.seat = 1, .text = QStringLiteral("a傻逼b傻逼c FUCK fuck")});
    // Every occurrence of a filtered word is removed, but the upper-case form is not matched and
    // stays.
    EXPECT_EQ(history(), QStringList{QStringLiteral("abc FUCK ")});
}

TEST_F(ChatTest, WithoutASeatEveryKindFromAnotherSeatIsALine)
{
    // Seat bit 0 means no seat, so an emoticon frame from another seat is shown as its text and
    // sets no emoticon flag.
    c.table.Players[0].SeatBit = 0;
    receive({.seat = 4, .kind = 3, .number = 5, .text = QStringLiteral("x"), .sender = "bob"});
    EXPECT_EQ(history(), QStringList{"x"});
    EXPECT_FALSE(c.play.DBQS_flag);
}

TEST_F(ChatTest, PluginFramesReachThePluginOnlyAndNeverTheDisplays)
{
    MsgFrame f = chatFrame({.seat = 1, .text = QStringLiteral("prop")});
    // Bytes 238..239 hold a big-endian word. Both 272 and 260 route the frame to the plug-in's
    // Rec_MSG; with no plug-in loaded, the frame is dropped.
    f[238] = 0x01;
    f[239] = 0x10;   // 272, big-endian
    receive(f);      // no plug-in: dropped
    fake::FakePropPlugin prop;
    w.plugins().install(prop);
    c.conn.HandRunning = True;
    ASSERT_TRUE(rewards::InitGameDll(c));
    receive(f);
    f[239] = 0x04;   // 260
    receive(f);
    EXPECT_EQ(prop.callsOf("Rec_MSG"), (QStringList{"Rec_MSG 19", "Rec_MSG 19"}));
    EXPECT_TRUE(history().isEmpty());
    EXPECT_EQ(ticker(), (QStringList{"-", "-"}));
    EXPECT_EQ(c.play.ChatBlink, 0);
}

TEST_F(ChatTest, SystemLinesSkipBlanksAndLeaveTheCallersTextCut)
{
    QString blank = QStringLiteral("   ");
    // Blank system text adds nothing and leaves the caller's string as it was. Longer text gives
    // two history lines and is cut in place to 45 characters in the caller's string.
    chat::AddSysMsg(c, blank);
    EXPECT_TRUE(history().isEmpty());
    EXPECT_EQ(blank, QStringLiteral("   "));
    QString text(60, QLatin1Char('s'));
    chat::AddSysMsg(c, text);
    ASSERT_EQ(history().size(), 2);
    EXPECT_TRUE(history()[1].startsWith(QLatin1Char(' ')));
    EXPECT_EQ(text, QString(45, QLatin1Char('s')));
    EXPECT_EQ(ticker()[0], text);
}

} // namespace
} // namespace torvelle::testing
