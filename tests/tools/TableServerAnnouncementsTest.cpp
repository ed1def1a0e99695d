// The stand-in server's announcements: the ticker notice at every hand start
// and the robots' emoticons after a pong or a win.
#include "Announcements.h"
#include "TableGame.h"

#include "wire/ServerMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace tableserver;

namespace {

TEST(Announcements, NoticeFrameOnlyWhenANoticeIsSet)
{
    Announcements a;
    // With no notice set, no frame is built.
    EXPECT_FALSE(a.handStartNotice());
    a.notice = QStringLiteral("比赛即将开始");
    const auto f = a.handStartNotice();
    ASSERT_TRUE(f);
    // The notice frame has type 93, and decoding it gives back the same text.
    EXPECT_EQ(f->type(), 93);
    EXPECT_EQ(torvelle::wire::DecodeMarqueeNotice(*f).text, a.notice);
}

TEST(Announcements, EmoticonsFollowPongsAndWinsWhenTurnedOn)
{
    namespace act = torvelle::action;
    Announcements a;
    // Emoticons are off by default, so even a pong yields nothing.
    EXPECT_FALSE(a.claimEmoticon(1, QStringLiteral("bob"), act::Pong));
    a.emoticons = true;
    // With emoticons on, none of these actions produces a frame.
    for (int action : {act::Chow, act::DirectKong, act::ConcealedKong, act::AddedKong, act::Pass})
        EXPECT_FALSE(a.claimEmoticon(1, QStringLiteral("bob"), action)) << action;
    std::vector<int> numbers;
    for (int i = 0; i < 19; ++i) {
        // Pong and win alternate for seat 2. Seat 2 is sent as seat bit 4, that is 1 << 2.
        const auto f = a.claimEmoticon(2, QStringLiteral("carol"), i % 2 ? act::Win : act::Pong);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->type(), 19);
        const torvelle::wire::ChatLine chat = torvelle::wire::DecodeChatLine(*f);
        EXPECT_EQ(chat.kind, 3);
        EXPECT_EQ(chat.seatBit, 4);
        EXPECT_EQ(chat.senderName, QStringLiteral("carol"));
        numbers.push_back(chat.number);
    }
    // Numbers run from 1 to 18 on the first 18 frames, then wrap to 1 on the 19th.
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers[17], 18);
    EXPECT_EQ(numbers[18], 1);
}

TEST(Announcements, EveryHandStartCarriesTheNotice)
{
    ManualScheduler scheduler;
    std::vector<Frame> sent;
    GameOptions options{7, 0, 0, 8, 10};
    options.announce.notice = QStringLiteral("welcome");
    TableGame game{options, scheduler, [&sent](const Frame& f) { sent.push_back(f); }};
    Frame login{};
    // A hand-built login frame: type byte at 3, byte 14 set to 1, account at 16.
    login[3] = 18;
    login[14] = 1;
    std::memcpy(&login[16], "alice", 5);
    game.onClientFrame(login);
    // Running one scheduled job starts the first hand.
    scheduler.runOne();   // the first hand starts
    const auto start = std::find_if(sent.begin(), sent.end(), [](const Frame& f) { return f.type() == 4; });
    ASSERT_NE(start, sent.end());
    ASSERT_NE(start + 1, sent.end());
    // The notice frame follows the hand-start frame (type 4) directly.
    EXPECT_EQ((start + 1)->type(), 93);
    EXPECT_EQ(torvelle::wire::DecodeMarqueeNotice(*(start + 1)).text, QStringLiteral("welcome"));
}

} // namespace
