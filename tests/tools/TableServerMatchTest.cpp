// The stand-in server's matches: the frames after a login and the answers
// to the client's time request and sign-ups.
#include "MatchService.h"
#include "TableClock.h"
#include "wire/MatchMessages.h"
#include "wire/Md5.h"

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>

namespace tableserver {
namespace {

namespace wire = torvelle::wire;

TEST(MatchService, ALoginGetsTheFileTheScheduleAndTheClock)
{
    // The three schedule numbers come back as the auto-sign seconds (300), the start of the one
    // listed match as an offset from the fixed clock (1700000000 + 120 = 1700000120), and the room
    // base (500).
    MatchService s({300, 120, 500}, QStringLiteral("http://127.0.0.1:9/f/match.xml"), [] { return 1700000000; });
    const std::vector<Frame> out = s.afterLogin();
    ASSERT_EQ(out.size(), 5u);
    std::vector<int> types;
    for (const Frame& f : out)
        types.push_back(f.type());
    // The five frames must arrive in this order, because the decodes below read them by position:
    // config, auto-sign time, clock, match list, then the player's own sign list.
    EXPECT_EQ(types, (std::vector<int>{80, 90, 81, 82, 74}));
    const wire::MatchConfig config = wire::DecodeMatchConfig(out[0]);
    const QByteArray file = MatchService::File();
    // The digest must be the MD5 of exactly the bytes that MatchService::File() serves, so a
    // changed file with a stale digest fails here.
    EXPECT_EQ(config.digest, torvelle::md5::MD5Bytes(file.size(), file));
    EXPECT_EQ(config.url, QStringLiteral("http://127.0.0.1:9/f/match.xml"));
    EXPECT_EQ(config.roomBase, 500u);
    EXPECT_EQ(wire::DecodeAutoSignTime(out[1]).seconds, 300);
    EXPECT_EQ(wire::DecodeServerClock(out[2]).seconds, 1700000000);
    const wire::MatchList list = wire::DecodeMatchList(out[3]);
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].start, 1700000120);
    EXPECT_TRUE(wire::DecodeMySignList(out[4]).entries.empty());
}

TEST(MatchService, ASignUpIsTakenOnceAndTheClockAnswered)
{
    MatchService s({}, QStringLiteral("u"), [] { return 1700000000; });
    s.afterLogin();
    const auto first = s.answer(wire::EncodeSignRequest(1));
    ASSERT_TRUE(first && first->size() == 1);
    const wire::MatchSignReply a = wire::DecodeMatchSignReply(first->front());
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.signNum, 1);
    EXPECT_EQ(a.pool, 2000);
    EXPECT_EQ(a.text, QStringLiteral("报名成功"));
    // A second sign-up for the same match (1) is refused with result 0, so the player is never
    // counted twice.
    const wire::MatchSignReply again = wire::DecodeMatchSignReply(s.answer(wire::EncodeSignRequest(1))->front());
    EXPECT_EQ(again.result, 0);
    EXPECT_EQ(again.text, QStringLiteral("您已报名"));
    // A time request gets type 81, the same type as the clock frame sent after login. A sort
    // request gets no answer at all, which is an empty optional.
    EXPECT_EQ(s.answer(wire::EncodeTimeRequest())->front().type(), 81);
    EXPECT_FALSE(s.answer(wire::EncodeSortRequest(1)));
}

std::optional<TableClock> clockOf(const QStringList& args)
{
    QCommandLineParser parser;
    parser.addOption(ClockOption());
    // The program name goes first because the parser skips the first argument. parse accepts any
    // value for --clock, so it is readClockOption that rejects bad values.
    EXPECT_TRUE(parser.parse(QStringList{"table-server"} + args));
    return readClockOption(parser);
}

TEST(TableClock, StartsWhereTheCommandLineSaysAndRunsOn)
{
    // The timer starts before the clock is read, so its elapsed seconds bound how far the clock
    // may have run past 1717243200.
    QElapsedTimer waited;
    waited.start();
    const auto noon = clockOf({"--clock", "1717243200"});
    ASSERT_TRUE(noon);
    const std::int64_t now = noon->now();
    EXPECT_GE(now, 1717243200);
    EXPECT_LE(now, 1717243200 + waited.elapsed() / 1000);
    const auto ofDay = clockOf({});
    ASSERT_TRUE(ofDay);
    EXPECT_LE(std::abs(ofDay->now() - QDateTime::currentSecsSinceEpoch()), 1);
    // Each of these must give no clock: a word, a negative number, 2147483648 (one past the
    // largest 32-bit signed int), and an empty value.
    for (const char* bad : {"noon", "-1", "2147483648", ""})
        EXPECT_FALSE(clockOf({"--clock", bad})) << bad;
}

} // namespace
} // namespace tableserver
