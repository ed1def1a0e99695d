// The stand-in server's options for the table's effects: the page address
// in the login reply, the 3-2-1 before each hand, the turned-up wall tile
// after a win, the seat change at the end of a hand, and the pages served.
#include "AdPages.h"
#include "AdPictures.h"
#include "AdServer.h"
#include "Robot.h"
#include "TableGame.h"

#include "ui/PagePicture.h"
#include "ui/PageText.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace tableserver;

namespace {

// Converts a message kind to the byte that frames carry, so it can be compared with Frame::type().
int T(MsgType t) { return torvelle::TypeByte(t); }

// Builds a raw login frame by hand: the kind byte at offset 3, 1 at offset 14, the name from
// offset 16 and the password from offset 32.
Frame login()
{
    Frame f{};
    f[3] = static_cast<std::uint8_t>(T(MsgType::Login));
    f[14] = 1;
    std::memcpy(&f[16], "alice", 5);
    std::memcpy(&f[32], "pw", 2);
    return f;
}

struct Options : ::testing::Test {
    ManualScheduler scheduler;
    std::vector<Frame> sent;
    // Zero robot and start delays plus a fixed seed make each hand replay the same way. countdown,
    // flipTile and seatChange switch on the three effects under test.
    GameOptions options{.seed = 3, .robotDelayMs = 0, .startDelayMs = 0, .turnSeconds = 8, .baseStake = 10,
                        .adUrl = "http://127.0.0.1:9/ad/table", .countdown = true, .flipTile = true,
                        .seatChange = true};
    // Every frame the game sends to the client is appended to sent, in order.
    TableGame game{options, scheduler, [this](const Frame& f) { sent.push_back(f); }};

    std::vector<int> types() const
    {
        std::vector<int> out;
        for (const Frame& f : sent)
            out.push_back(f.type());
        return out;
    }
    // The robots' play for the client too: pass on claims, win when offered.
    void playHand()
    {
        // The 4000-step cap stops a hand that never reaches HandOver from looping forever. Queued
        // scheduler work runs first, and the client acts only when runOne reports nothing ran.
        for (int step = 0; step < 4000 && game.phase() != Phase::HandOver; ++step) {
            if (scheduler.runOne())
                continue;
            const Frame* prompt = nullptr;
            // Searches back from the newest frame for the last TurnPrompt whose seat byte has 1 in
            // its low four bits, the seat this client answers as.
            for (auto it = sent.rbegin(); it != sent.rend() && !prompt; ++it)
                if (isType(*it, MsgType::TurnPrompt) && (it->seat() & 15) == 1)
                    prompt = &*it;
            ASSERT_NE(prompt, nullptr);
            // The reply echoes the prompt's b4, and below it carries the game's token.
            torvelle::MsgHead h{.type = std::int16_t(T(MsgType::Claim)), .seat = 1, .b4 = static_cast<std::uint8_t>(prompt->b4())};
            // A win is taken whenever word 0 of the prompt offers it. Otherwise the client passes
            // during claims, and on its own turn throws the tile robotDiscard picks from
            // game.seat(0)'s concealed tiles.
            if (prompt->word(0) & action::Win) {
                h.setWord(0, action::Win);
            } else if (game.phase() == Phase::AwaitClaims) {
                h.setWord(0, action::Pass);
            } else {
                h.type = std::int16_t(T(MsgType::Discard));
                h.setWord(3, std::int16_t(0x4000 | robotDiscard(game.seat(0).concealed)));
            }
            Frame f = wire::EncodeHead(h);
            f.setToken(game.token());
            game.onClientFrame(f);
        }
    }
};

TEST_F(Options, LoginNamesThePageAndTheCountdownComesBeforeEachHand)
{
    game.onClientFrame(login());
    ASSERT_FALSE(sent.empty());
    // The login reply carries the configured page address as a string starting at byte 16.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0][16])), "http://127.0.0.1:9/ad/table");
    scheduler.runOne();   // the start pause
    ASSERT_EQ(sent.back().type(), T(MsgType::StartCountdown));
    // The countdown frame follows the start pause and carries 2 in word 0. The hand itself has not
    // started yet.
    EXPECT_EQ(sent.back().word(0), 2);
    EXPECT_EQ(game.handsStarted(), 0);
    scheduler.runOne();   // 4.5 s later
    EXPECT_EQ(game.handsStarted(), 1);
}

TEST_F(Options, AWinTurnsUpTheNextFrontTileAndTheEndAnnouncesASeatChange)
{
    game.onClientFrame(login());
    bool won = false;
    // Hands repeat, up to six, until one turns up a wall tile. The two runOne calls are the start
    // pause and the countdown.
    for (int hand = 0; hand < 6 && !won; ++hand) {
        scheduler.runOne();
        scheduler.runOne();
        const std::size_t before = sent.size();
        playHand();
        for (std::size_t i = before; i < sent.size(); ++i) {
            const Frame& f = sent[i];
            // TableStatus frames with word 3 at zero are the ones checked for 1 in byte 11.
            if (f.type() == T(MsgType::TableStatus) && f.word(3) == 0) {
                EXPECT_EQ(f[11], 1);
            } else if (f.type() == T(MsgType::FaceUpWallTile)) {
                won = true;
                // The turned-up tile must be the one at index frontTaken, which is the next tile a
                // front draw would take. Its word 1 must lie in 1 to 10.
                EXPECT_EQ(f.word(3), game.wall().tiles()[std::size_t(game.wall().frontTaken())]);
                EXPECT_GE(f.word(1), 1);
                EXPECT_LE(f.word(1), 10);
                EXPECT_EQ(f[16], 0);
            }
        }
        // runAll drains whatever the hand left queued. The client's TableStatus with word 3 set to
        // 1 then lets the next hand begin.
        scheduler.runAll();
        torvelle::MsgHead h{.type = std::int16_t(T(MsgType::TableStatus)), .seat = 1};
        h.setWord(3, 1);
        Frame cont = wire::EncodeHead(h);
        cont.setToken(game.token());
        game.onClientFrame(cont);
    }
    EXPECT_TRUE(won);
}

TEST(AdPages, KnownPathsAndTheRest)
{
    const std::pair<QByteArray, int> cases[] = {
        {"/ad/table", 200}, {"/ad/table.gamead", 200}, {"/ad/pellanmj.php", 200},
        {"/ad/adormel.php?cat=kktorv", 200}, {"/ad/other", 404}, {"/", 404},
    };
    // Known paths answer 200 and the rest 404, but every reply, the 404s included, is a page with
    // a title.
    for (const auto& [path, status] : cases) {
        const AdServer::Reply r = AdServer::replyFor(path);
        EXPECT_EQ(r.status, status) << path.toStdString();
        EXPECT_TRUE(r.page.contains("<title>")) << path.toStdString();
    }
}

TEST(AdPages, SmallRealPagesInTheirCharacterSetsWithTheTurningCoin)
{
    const struct {
        QByteArray path;
        QByteArray charset;
        unsigned ground;
        QString text;
    } cases[] = {
        {"/ad/table", "utf-8", TableAdGround, QStringLiteral("牌桌广告")},
        {"/ad/table.gamead", "utf-8", SeatChangeGround, QStringLiteral("随机换座中")},
        {"/ad/pellanmj.php", "gbk", BannerGround, QStringLiteral("新春大赛 天天送翡翠")},
        {"/ad/adormel.php?cat=kktorv", "gbk", BannerGround, QStringLiteral("小屏横幅 天天送翡翠")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.path.toStdString());
        const AdServer::Reply r = AdServer::replyFor(k.path);
        // Only a Content-Type header built from the reply's type is supplied, so the charset comes
        // from that header together with the page's own markup.
        const QString headers = QStringLiteral("Content-Type: ") + QString::fromLatin1(r.type) + "\r\n";
        EXPECT_EQ(torvelle::ui::PageCharset(headers, r.page), k.charset);
        const QString page = torvelle::ui::DecodePage(headers, r.page);
        EXPECT_TRUE(page.contains(k.text));
        // The ground must appear as six zero-padded lower-case hex digits; for example, a ground
        // of 0xff would read bgcolor="#0000ff".
        EXPECT_TRUE(page.contains(QStringLiteral("bgcolor=\"#%1\"").arg(k.ground, 6, 16, QLatin1Char('0'))));
        EXPECT_TRUE(page.contains(QLatin1String("<img src=\"/ad/coin.gif\"")));
    }
    const AdServer::Reply coin = AdServer::replyFor("/ad/coin.gif");
    EXPECT_EQ(coin.type, "image/gif");
    const torvelle::ui::PagePicture turning = torvelle::ui::DecodePagePicture(coin.page);
    ASSERT_EQ(turning.frames.size(), 4u);
    EXPECT_EQ(turning.frames[0].size(), QSize(picgen::AdCoinSide, picgen::AdCoinSide));
    // At half width and three quarters of the height, the first frame must show the gold colour
    // with full alpha OR'd in.
    EXPECT_EQ(turning.frames[0].pixel(picgen::AdCoinSide / 2, picgen::AdCoinSide * 3 / 4), 0xFF000000 | picgen::AdCoinGold);
    EXPECT_EQ(turning.delaysMs, (std::vector<int>{150, 150, 150, 150}));
}

} // namespace
