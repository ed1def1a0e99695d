// The table's chat against the stand-in server on loopback, the robots
// chatting on every turn: their lines and phrases arrive, the player's own
// line and phrase come back; then a whisper in the chat box, the history and phrase
// windows open, seat 1's bubble at its held opacity and an emoticon
// playing, composed from the windows' pictures at their screen places
// (test-output/chat-<scale>.png).
#include "connection/loopback_fixture.h"

#include "TableServer.h"
#include "app/ClientWiring.h"
#include "chat/ChatBox.h"
#include "chat/Emoticons.h"
#include "chat/HistoryWindow.h"
#include "chat/QuickPhrases.h"
#include "chat/SpeechBubbles.h"
#include "support/TestOutput.h"
#include "ui/Input.h"
#include "view/table_fixture.h"
#include "widgets/FormView.h"
#include "wire/Gbk.h"

#include <QPainter>

#include <memory>

using namespace torvelle;
using namespace torvelle::testing;

namespace {

const QString kPhrases = QStringLiteral("[Phrase1]\r\nnum=3\r\n1=大家好\r\n2=快点吧\r\n3=再见\r\n"
                                        "[Phrase2]\r\nnum=2\r\n1=你好\r\n2=好牌！\r\n");

class ChatScreenshot : public LoopbackServerTest {
protected:
    tableserver::QtScheduler scheduler;
    std::unique_ptr<tableserver::TableServer> table;

    int startTable()
    {
        tableserver::GameOptions options{.seed = 7, .robotDelayMs = 0, .startDelayMs = 0};
        options.chat.everyTurns = 1;
        const QString ini = w.process().writeFile(QStringLiteral("chat.ini"), gbk::encode(kPhrases));
        tableserver::loadChatPhrases(ini, options.chat);
        table = std::make_unique<tableserver::TableServer>(options, scheduler);
        for (int port = 25113; port < 32000; port += 97)
            if (table->listen(static_cast<quint16>(port)))
                return port;
        return 0;
    }
    bool robotsSpoke()
    {
        if (!client.chat.Talk.isLoaded())
            return false;
        for (const QString& line : client.chat.Talk->Text1.items())
            if (line.startsWith(QStringLiteral("bob")) || line.startsWith(QStringLiteral("carol")))
                return true;
        return false;
    }
    static void drawAt(QPainter& p, ui::Form& form)
    {
        if (form.Visible)
            p.drawImage(QPointF(form.Left / 15, form.Top / 15), widgets::grab(form));
    }
    // The screen as the windows stand on it; a bubble through its outline at
    // its opacity.
    QImage screen()
    {
        QImage img(w.screen().widthPx(), w.screen().heightPx(), QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        for (ui::Form* form : {static_cast<ui::Form*>(&client.view.MainForm), static_cast<ui::Form*>(&client.chat.huifu.get()),
                               static_cast<ui::Form*>(&client.chat.Talk.get())})
            drawAt(p, *form);
        for (auto& box : client.chat.SpeakBoxes) {
            if (!box || !box->Visible)
                continue;
            const QPoint at(qRound(box->Left / 15), qRound(box->Top / 15));
            p.save();
            p.setClipRegion(QRegion(box->Shape).translated(at));
            p.setOpacity(box->Opacity / 255.0);
            p.drawImage(at, widgets::grab(*box));
            p.restore();
        }
        return img;
    }

    bool historyHas(const QString& line)
    {
        return client.chat.Talk.isLoaded() && client.chat.Talk->Text1.items().contains(line);
    }
    // A robot's quick phrase: the bubble at its seat with the phrase of the
    // own list, and its voice clip asked for on that seat's channel.
    bool robotPhraseShown()
    {
        for (int s : {1, 2}) {
            const auto& box = client.chat.SpeakBoxes[std::size_t(s)];
            if (!box || box->labPhrase.caption().trimmed().isEmpty())
                continue;
            for (const auto& call : w.sound().calls())
                if (call.op == QStringLiteral("playVoice") && call.value == s)
                    return true;
        }
        return false;
    }
    // The player's own line and phrase go to the server and come back.
    void chatBothWays()
    {
        ASSERT_TRUE(LoopbackServerTest::tickUntil([&] { return robotPhraseShown(); }, 15000, 5));
        auto& f = client.view.MainForm;
        f.Chat.SetFocus();
        ui::typeText(f, QStringLiteral("hey"));
        ui::keyPress(f, 13);
        const QString said = QStringLiteral("你说道: hey");
        ASSERT_TRUE(LoopbackServerTest::tickUntil([&] { return historyHas(said); }, 15000, 5));
        EXPECT_TRUE(f.Sysmsg(0).items().contains(said) || f.Sysmsg(1).items().contains(said));
        chat::imgword2_Click(client);
        client.chat.huifu->List2.setListIndex(0);
        client.chat.huifu->List2.onDblClick();
        ASSERT_TRUE(LoopbackServerTest::tickUntil([&] { return historyHas(QStringLiteral("你说道: 你好")); }, 15000, 5));
        chat::imgword2_Click(client);
    }

    void run(double scale)
    {
        if (scale < 1)
            w.screen().setSize(800, 600);
        test::loadGeneratedPictures(w.pictures());
        const int port = startTable();
        ASSERT_NE(port, 0);
        connection::WireClient(client);
        w.process().setCommandLine(line({{4, QString::number(port)}}));
        ASSERT_NO_THROW(connection::Form_Load(client));
        ASSERT_EQ(client.view.XScale, scale);
        // The robots' chat reaches the history while the first hand runs.
        ASSERT_TRUE(LoopbackServerTest::tickUntil([&] { return client.conn.HandRunning && robotsSpoke(); }, 15000, 5));
        if (scale == 1.0)
            chatBothWays();

        client.dispatch.Users[0].Gold = 5000;
        chat::imgword1_Click(client);
        w.advance(200);   // the emoticons' first frames
        widgets::grab(client.chat.frmBiaoqing.get()).save(test::outputDir() + QStringLiteral("/chat-picker-%1.png").arg(scale));
        client.chat.frmBiaoqing->ucAni_DBQ.onClick(4);
        ASSERT_TRUE(client.play.DBQS_flag);
        chat::imgword2_Click(client);
        chat::ToggleTalk(client);
        client.view.MainForm.Chat.setText(QStringLiteral("ok"));
        chat::Tou_Click(client, 2);
        EXPECT_TRUE(client.view.MainForm.Chat.text().endsWith(QStringLiteral("说: ok")));
        chat::SpeakBox* bubble = chat::ShowSpeakBox(client, 1);
        ASSERT_NE(bubble, nullptr);
        bubble->showMe(chat::BubbleTable(client), 1, client.chat.huifu->phrase(2, 2), 210, 8, 4, 2000);
        // Its own fade timer only: the table's tick would take in the robots'
        // next phrases, which replace the bubble.
        for (int tick = 0; tick < 26; ++tick)
            bubble->tmrFadeIn.onTimer();
        ASSERT_EQ(bubble->Opacity, 208);

        const QImage shot = screen();
        EXPECT_TRUE(shot.save(test::outputDir() + QStringLiteral("/chat-%1.png").arg(scale)));
        // The bubble's corner is cut away: the table shows through there.
        const QPoint corner(qRound(bubble->Left / 15), qRound(bubble->Top / 15));
        EXPECT_EQ(shot.pixel(corner), widgets::grab(client.view.MainForm).pixel(corner));
    }
};

TEST_F(ChatScreenshot, AtFullSize) { run(1.0); }

TEST_F(ChatScreenshot, OnASmallScreen) { run(0.78125); }

} // namespace
