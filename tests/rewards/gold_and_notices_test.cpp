// The server's gold change (91) and its prize-pool and reward notices (95)
// as the dispatcher hands them to the match branches.
#include "play/play_fixture.h"

#include "chat/ChatWindows.h"
#include "wire/ServerMessages.h"

#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

class GoldAndNotices : public PlayTest {
protected:
    rewards::RewardsState& r = c.rewards;

    // Encodes a server notice (95) with this sub-type and text and feeds it through the
    // dispatcher.
    void notice(int subtype, const QString& text) { feed(wire::EncodeServerNotice({subtype, text})); }
    // The last line of the chat history, or an empty string when there is none.
    QString lastHistoryLine()
    {
        auto& h = c.chat.Talk->Text1;
        return h.ListCount() ? h.List(h.ListCount() - 1) : QString();
    }
};

TEST_F(GoldAndNotices, GoldChangesShowInTheLabelAndTheSystemMessages)
{
    c.dispatch.Users[0].Gold = 1000;
    // Both %D and %d are filled with the size of the change, not the new total: +500 on 1000 shows
    // 500 twice while the label shows 1500.
    feed(wire::EncodeMyGold({500, QStringLiteral("你获得了%D金币，共%d")}));
    EXPECT_EQ(c.dispatch.Users[0].Gold, 1500);
    EXPECT_EQ(f.Cash(0).caption(), QStringLiteral("1500金币"));
    EXPECT_EQ(lastHistoryLine(), QStringLiteral("你获得了500金币，共500"));

    // Gold does not go below 0: 1000 - 4000 leaves 0, while the text still shows 4000.
    feed(wire::EncodeMyGold({-4000, QStringLiteral("扣除%d")}));
    EXPECT_EQ(c.dispatch.Users[0].Gold, 0);
    EXPECT_EQ(f.Cash(0).caption(), QStringLiteral("0金币"));
    EXPECT_EQ(lastHistoryLine(), QStringLiteral("扣除4000"));

    const int lines = c.chat.Talk->Text1.ListCount();
    // 2^53 is still held exactly, and a change with no text adds no history line.
    feed(wire::EncodeMyGold({9007199254740992.0, {}}));   // 2^53, no text
    EXPECT_EQ(c.dispatch.Users[0].Gold, 9007199254740992.0);
    EXPECT_EQ(c.chat.Talk->Text1.ListCount(), lines);
}

TEST_F(GoldAndNotices, ThePrizePoolIsShownFirstThenRolled)
{
    // The first pool value is only stored. The label rolls only when a later value differs, and
    // rolling resets PopupStep to 0.
    notice(1, QStringLiteral("12345"));
    EXPECT_EQ(r.PopupValue, 12345);
    EXPECT_FALSE(r.PrizeLabelOn);
    notice(1, QStringLiteral("12345"));
    EXPECT_FALSE(r.PrizeLabelOn);   // the same value again: no roll
    r.PopupStep = 3;
    notice(1, QStringLiteral("12346"));
    EXPECT_EQ(r.PopupValue, 12346);
    EXPECT_TRUE(r.PrizeLabelOn);
    EXPECT_EQ(r.PopupStep, 0);
    // Text that is not a whole number leaves both the value and the label as they were.
    for (const char* bad : {"abc", "12x", ""}) {
        notice(1, QString::fromUtf8(bad));
        EXPECT_EQ(r.PopupValue, 12346) << bad;
        EXPECT_TRUE(r.PrizeLabelOn) << bad;
    }
}

TEST_F(GoldAndNotices, ARewardSetsTheAmountAndTheJade)
{
    struct Case { const char* text; double amount; bool digits; const char* jade; };
    // Reward text is four fields split on ';': the second is the amount and the fourth the jade.
    // An amount of 1000 or more is shown with digits and keeps the label on; 999 stores 0 and
    // turns both off.
    const Case cases[] = {
        {"x;1500;y;12", 1500, true, "12"},
        {"x;999;y;0", 0, false, "0"},
        {"x;1000;y;0", 1000, true, "0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        r.AmountDigits = False;
        r.PrizeLabelOn = True;
        notice(7, QString::fromUtf8(k.text));
        EXPECT_EQ(r.AmountValue, k.amount);
        EXPECT_EQ(bool(r.AmountDigits), k.digits);
        EXPECT_EQ(bool(r.PrizeLabelOn), k.digits);
        EXPECT_EQ(r.JadeAmount, QString::fromUtf8(k.jade));
    }
    // Too few fields, or a non-numeric amount or jade, leave the amount untouched.
    for (const char* bad : {"x;1500;y", "x;abc;y;1", "x;1500;y;z"}) {
        r.AmountValue = 7;
        notice(7, QString::fromUtf8(bad));
        EXPECT_EQ(r.AmountValue, 7) << bad;
    }
}

TEST_F(GoldAndNotices, TickerGreetingAndWealthNotices)
{
    auto& ticker = f.moveWord1;
    // The newest message queued on the ticker, or an empty one if none is queued.
    const auto lastTicker = [&ticker] { return ticker.queued().isEmpty() ? ui::TickerMessage{} : ticker.queued().back(); };
    struct Case { const char* text; uint32_t color; const char* shown; qint32 tickerColor; };
    // A leading XX<digit>XX tag is stripped, XX elsewhere is kept, and colour 0 becomes the
    // ticker's default. The shown text also goes to the history.
    const Case cases[] = {
        {"XX3XX比赛开始", 0xFF8000, "比赛开始", 0xFF8000},
        {"比赛XX开始", 255, "比赛XX开始", 255},
        {"比赛开始", 0, "比赛开始", ui::moveWord::DefaultColor},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        wire::ServerNotice n{6, QString::fromUtf8(k.text), k.color};
        MsgFrame frame = wire::EncodeServerNotice(n);
        feed(frame);
        EXPECT_EQ(lastTicker().text, QString::fromUtf8(k.shown));
        EXPECT_EQ(lastTicker().foreColor, k.tickerColor);
        EXPECT_EQ(lastHistoryLine(), QString::fromUtf8(k.shown));
    }
    // The colour is the header's red, green and blue bytes.
    feed(F(95, 0, 0, {0x0000, 0x80FF}, {{16, 6}, {18, 'h'}, {19, 'i'}}));
    EXPECT_EQ(lastTicker().foreColor, 0xFF8000);
    EXPECT_EQ(lastTicker().text, QStringLiteral("hi"));

    // In the greeting, each XX…XX span is replaced by Torvelle.
    notice(5, QStringLiteral("欢迎来到XX游戏XX，XX游戏XX祝您好运"));
    EXPECT_EQ(lastHistoryLine(), QStringLiteral("欢迎来到Torvelle，Torvelle祝您好运"));
    // A wealth notice (8) sets both the label and PropLine; a system notice (3) goes to the
    // history.
    notice(8, QStringLiteral("财富榜第3名"));
    EXPECT_EQ(f.lbwealth.caption(), QStringLiteral("财富榜第3名"));
    EXPECT_EQ(c.dispatch.PropLine, QStringLiteral("财富榜第3名"));
    notice(3, QStringLiteral("系统维护"));
    EXPECT_EQ(lastHistoryLine(), QStringLiteral("系统维护"));
    // A sub-type with its top bit set is outside the protocol.
    const int lines = c.chat.Talk->Text1.ListCount();
    // Bytes 16 and 17 together make the sub-type, so 0x80 at byte 17 sets its top bit, and the
    // history gains no line.
    feed(F(95, 0, 0, {}, {{16, 3}, {17, 0x80}, {18, 'x'}}));
    EXPECT_EQ(c.chat.Talk->Text1.ListCount(), lines);
}

} // namespace
} // namespace torvelle::testing
