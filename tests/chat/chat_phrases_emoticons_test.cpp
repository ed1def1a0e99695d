// Quick phrases (speech bubble and voice clip) and emoticons (placed players,
// the GIF animated at the sender's seat, released by the tick).
#include "chat_fixture.h"

#include "app/Tick.h"
#include "connection/Jobs.h"

namespace torvelle::testing {
namespace {

// A 1x1 GIF of two frames (white, then black), 100 ms each.
QByteArray twoFrameGif()
{
    // The byte table of the two-frame GIF described above; EmoticonTest serves it as picture 672.
    const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0,
        0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0,
        0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4C, 1, 0,
        0x3B};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class PhraseTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        // chat.ini is written GBK-encoded, with list 1 holding three phrases and list 2 holding
        // one.
        w.process().writeFile(QStringLiteral("chat.ini"),
                              gbk::encode(QStringLiteral("[Phrase1]\r\nnum=3\r\n1=你好\r\n2=再见\r\n3=快点吧\r\n"
                                                         "[Phrase2]\r\nnum=1\r\n1=好牌\r\n")));
        // Users[1] speaks from the left seat. Its voice fields, together with VoicePath, make up
        // the clip path played for its phrases.
        auto& u = c.dispatch.Users[1];
        u.VoiceLang = QStringLiteral("27");
        u.VoiceCode = QStringLiteral("10");
        u.SexByte = 1;
        u.VoiceKind = 3;
        c.play.VoicePath = QStringLiteral("C:\\vemba\\voice\\");
        // TableActive must be set for bubbles and voices, as the no-hand case shows.
        c.dispatch.TableActive = True;
    }
    QList<fake::FakeSound::Call> voices()
    {
        QList<fake::FakeSound::Call> out;
        for (const auto& call : w.sound().calls())
            if (call.op == QStringLiteral("playVoice"))
                out << call;
        return out;
    }
};

TEST_F(PhraseTest, APhraseShowsABubbleAndPlaysTheSpeakersVoiceAndAddsTheLine)
{
    // Kind 1 takes a phrase from list 1. Number 3 picks 快点吧 from chat.ini for the bubble, whatever
    // the frame's text says.
    receive({.seat = 1, .kind = 1, .number = 3, .text = QStringLiteral("Bob说道: 快点吧"), .sender = "bob"});
    const auto* box = c.chat.SpeakBoxes[1].get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Tag, QStringLiteral("1speak"));
    EXPECT_EQ(box->labPhrase.caption(), QStringLiteral("快点吧"));
    EXPECT_EQ(std::make_tuple(box->perc, box->fadeIn, box->fadeOut, box->showTime),
              std::make_tuple(int16_t{210}, int16_t{8}, int16_t{4}, int16_t{2000}));
    EXPECT_TRUE(box->tmrFadeIn.enabled());
    EXPECT_EQ(voices(), (QList<fake::FakeSound::Call>{
                            {"playVoice", QStringLiteral("C:\\vemba\\voice\\v27101300103.wav"), 1}}));
    // The frame's own text still goes to the history and blinks the button.
    EXPECT_EQ(history(), QStringList{QStringLiteral("Bob说道: 快点吧")});
    EXPECT_EQ(c.play.ChatBlink, 8);
}

TEST_F(PhraseTest, ListTwoPhrasesUseTheirOwnClipSuffix)
{
    // Kind 2 reads list 2 of chat.ini, where number 1 is 好牌, and the digits of the clip name
    // change to match.
    receive({.seat = 1, .kind = 2, .number = 1, .text = QStringLiteral("x"), .sender = "bob"});
    ASSERT_EQ(voices().size(), 1);
    EXPECT_EQ(voices()[0].path, QStringLiteral("C:\\vemba\\voice\\v27101300201.wav"));
    EXPECT_EQ(c.chat.SpeakBoxes[1]->labPhrase.caption(), QStringLiteral("好牌"));
}

TEST_F(PhraseTest, NoBubbleOrVoiceWhenHiddenBeforeAHandOrForAMissingPhrase)
{
    struct Case {
        const char* name;
        int windowState;
        int16_t tableActive;
        int number;
    };
    const Case cases[] = {
        {"minimised", ui::StateMinimized, True, 3},
        {"maximised", ui::StateMaximized, True, 3},
        {"no hand yet", ui::StateNormal, False, 3},
        {"phrase 0", ui::StateNormal, True, 0},
        {"phrase past the list", ui::StateNormal, True, 4},
    };
    // Each case still adds the line to the history; only the bubble and voice are held back. That
    // includes phrase 0, and phrase 4, which is past list 1's three entries.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.view.MainForm.WindowState = k.windowState;
        c.dispatch.TableActive = k.tableActive;
        w.sound().clear();
        c.chat.Talk->Text1.Clear();
        receive({.seat = 1, .kind = 1, .number = k.number, .text = QStringLiteral("line"), .sender = "bob"});
        EXPECT_EQ(c.chat.SpeakBoxes[1], nullptr);
        EXPECT_TRUE(voices().isEmpty());
        EXPECT_EQ(history(), QStringList{"line"});
    }
}

TEST_F(PhraseTest, SoundsOffShowsTheBubbleSilently)
{
    c.play.FuncSoundOn = False;
    receive({.seat = 1, .kind = 1, .number = 3, .text = QStringLiteral("x"), .sender = "bob"});
    EXPECT_NE(c.chat.SpeakBoxes[1], nullptr);
    EXPECT_TRUE(voices().isEmpty());
}

TEST_F(PhraseTest, TheBubbleFadesInHoldsFadesOutAndIsPutAway)
{
    receive({.seat = 1, .kind = 1, .number = 3, .text = QStringLiteral("x"), .sender = "bob"});
    auto* box = c.chat.SpeakBoxes[1].get();
    EXPECT_EQ(box->tmrFadeIn.interval(), 15);
    // Each tick is one 15 ms timer interval.
    const auto ticks = [&](int n) { w.advance(15 * n); };
    ticks(1);
    // Opacity rises 8 per tick and reaches 208 at tick 26 (26 × 8).
    EXPECT_EQ(box->Opacity, 8);
    ticks(25);   // tick 26
    EXPECT_EQ(box->Opacity, 208);
    ticks(250);   // tick 276: still held
    EXPECT_EQ(box->Opacity, 208);
    // After the hold, opacity falls, to 206 at tick 277 and to 2 at tick 328.
    ticks(1);
    EXPECT_EQ(box->Opacity, 206);
    ticks(51);   // tick 328
    EXPECT_EQ(box->Opacity, 2);
    EXPECT_TRUE(box->tmrFadeIn.enabled());
    // The next step would go below zero, so opacity stays at 2. The bubble is parked off-screen at
    // -2 × Width with its caption cleared, and it stays loaded.
    ticks(1);   // tick 329: -2 is no opacity, the bubble is put away
    EXPECT_EQ(box->Opacity, 2);
    EXPECT_FALSE(box->tmrFadeIn.enabled());
    EXPECT_EQ(box->labPhrase.caption(), QString());
    EXPECT_EQ(box->Left, -2 * box->Width);
    EXPECT_TRUE(box->isLoaded());
}

TEST_F(PhraseTest, ASecondPhraseOfTheSeatReplacesItsBubble)
{
    receive({.seat = 1, .kind = 1, .number = 1, .text = QStringLiteral("x"), .sender = "bob"});
    w.advance(5);
    // A second phrase 5 ms later reuses the seat's bubble: the caption changes to phrase 2 and the
    // fade restarts from counter 0.
    receive({.seat = 1, .kind = 1, .number = 2, .text = QStringLiteral("y"), .sender = "bob"});
    EXPECT_EQ(c.chat.SpeakBoxes[1]->labPhrase.caption(), QStringLiteral("再见"));
    EXPECT_EQ(c.chat.SpeakBoxes[1]->FadeCounter, 0);
}

TEST_F(PhraseTest, WithoutASeatAPhraseFocusesTheChatBoxAndShowsTheBubble)
{
    // Without a seat, a phrase still shows the bubble and moves focus to the chat box, but sets no
    // blink.
    c.table.Players[0].SeatBit = 0;
    receive({.seat = 1, .kind = 1, .number = 3, .text = QStringLiteral("x"), .sender = "bob"});
    ASSERT_NE(c.chat.SpeakBoxes[1], nullptr);
    EXPECT_TRUE(c.chat.SpeakBoxes[1]->Visible);
    EXPECT_EQ(c.view.MainForm.ActiveControl, &c.view.MainForm.Chat);
    EXPECT_EQ(history(), QStringList{"x"});
    EXPECT_EQ(c.play.ChatBlink, 0);
}

class EmoticonTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        // The test GIF is served as picture 672, which the emoticon numbered 5 plays in these
        // tests.
        w.pictures().put(672, twoFrameGif());
    }
    QList<QRectF> places()
    {
        QList<QRectF> out;
        for (int i = 0; i < 3; ++i) {
            const auto& p = c.view.MainForm.ucAni_BBQS(i);
            out << QRectF(p.Left, p.Top, p.Width, p.Height);
        }
        return out;
    }
};

TEST_F(EmoticonTest, PlacesThePlayersAndAnimatesTheGifAtTheSendersSeat)
{
    // carol is Players[2], so this frame plays on the third player and surface, and all three
    // surfaces are moved to their places.
    receive({.seat = 4, .kind = 3, .number = 5, .sender = "carol"});
    EXPECT_EQ(places(), (QList<QRectF>{{510, 441, 65, 65}, {197, 341, 65, 65}, {752, 262, 65, 65}}));
    const auto& player = c.chat.Emoticons[2];
    ASSERT_EQ(player.FrameCount(), 2);
    EXPECT_EQ(player.surface(), &c.view.MainForm.ucAni_BBQS(2));
    EXPECT_EQ(player.animation().CurFrame(), 1);
    // The surface shows frame 1, white, at once.
    EXPECT_EQ(c.view.MainForm.ucAni_BBQS(2).composed().pixel(30, 30), 0xFFFFFFFFu);
    EXPECT_EQ(c.play.DBQS_flag, True);
    // DBQS_flag is set with DBQS_Num at 0, and the tick clears the flag later; no history line is
    // added.
    EXPECT_EQ(c.play.DBQS_Num, 0);
    EXPECT_EQ(c.play.ChatBlink, 8);
    EXPECT_TRUE(history().isEmpty());

    w.advance(20 + 100);   // the frames decoded, then frame 1's delay
    EXPECT_EQ(player.animation().CurFrame(), 2);
    EXPECT_EQ(c.view.MainForm.ucAni_BBQS(2).composed().pixel(30, 30), 0xFF000000u);
    // Sixty TimerBong ticks clear DBQS_flag and release the frames of all three players.
    for (int i = 0; i < 60; ++i)
        app::TimerBong_Timer(c);
    EXPECT_EQ(c.play.DBQS_flag, False);
    for (const auto& e : c.chat.Emoticons)
        EXPECT_EQ(e.FrameCount(), 0);
    // 200 ms later the animation has stopped and the surface is transparent.
    w.advance(200);
    EXPECT_EQ(player.animation().PlayState(), 0);
    EXPECT_EQ(qAlpha(c.view.MainForm.ucAni_BBQS(2).composed().pixel(30, 30)), 0);
}

TEST_F(EmoticonTest, AnUnknownSenderPlaysAtTheOwnSeatAndIsChargedToThePlayer)
{
    // A sender name that matches no player plays at index 0, the own seat. The 50-gold charge is
    // reported in both the history and the ticker.
    receive({.seat = 4, .kind = 3, .number = 5, .sender = "zed"});
    EXPECT_EQ(c.chat.Emoticons[0].FrameCount(), 2);
    EXPECT_EQ(c.chat.Emoticons[2].FrameCount(), 0);
    EXPECT_EQ(history(), QStringList{QStringLiteral("您使用动态表情，消耗50金币!")});
    EXPECT_EQ(ticker()[0], QStringLiteral("您使用动态表情，消耗50金币!"));
}

TEST_F(EmoticonTest, AnIdOutsideTheEighteenPlacesButAnimatesNothing)
{
    // Ids 0, 19 and 255 fall outside 1..18: the surfaces are still placed, but nothing plays and
    // there is no flag or blink.
    for (int id : {0, 19, 255}) {
        receive({.seat = 4, .kind = 3, .number = id, .sender = "carol"});
        EXPECT_EQ(places()[2], QRectF(752, 262, 65, 65));
        EXPECT_EQ(c.chat.Emoticons[2].FrameCount(), 0);
        EXPECT_EQ(c.play.DBQS_flag, False);
        EXPECT_EQ(c.play.ChatBlink, 0);
    }
}

TEST_F(EmoticonTest, OnASmallScreenThePlacesAreScaled)
{
    // Both scales multiply every coordinate and size of the places.
    c.view.XScale = c.view.YScale = 0.78125;
    receive({.seat = 4, .kind = 3, .number = 5, .sender = "carol"});
    EXPECT_EQ(places()[0], QRectF(510 * 0.78125, 441 * 0.78125, 65 * 0.78125, 65 * 0.78125));
}

TEST_F(EmoticonTest, WithoutASeatTheOwnEmoticonIsOnlyReported)
{
    c.table.Players[0].SeatBit = 0;
    // Without a seat, the own emoticon only reports the charge and moves no surface.
    receive({.seat = 1, .kind = 3, .number = 5, .sender = "al"});
    EXPECT_EQ(history(), QStringList{QStringLiteral("您使用动态表情，消耗50金币!")});
    EXPECT_EQ(c.play.DBQS_flag, False);
    EXPECT_EQ(places()[0], QRectF(760, 520, 41, 33));   // still at its design place
}

} // namespace
} // namespace torvelle::testing
