// The client wired as the program, on the program's own socket, against the
// stand-in server's table running in this process on a loopback port.
#include "connection/loopback_fixture.h"

#include "TableServer.h"
#include "app/ClientWiring.h"
#include "input/ButtonBar.h"
#include "input/PlayerCard.h"

#include <memory>

using namespace torvelle;
using namespace torvelle::testing;

namespace {

class TableLoopback : public LoopbackServerTest {
protected:
    tableserver::QtScheduler scheduler;
    std::unique_ptr<tableserver::TableServer> table;

    // The table waits for the client's ready message before its first hand.
    int startTable()
    {
        tableserver::GameOptions options{.seed = 3, .robotDelayMs = 0, .startDelayMs = 3600 * 1000};
        table = std::make_unique<tableserver::TableServer>(options, scheduler);
        for (int port = 25013; port < 32000; port += 89)
            if (table->listen(static_cast<quint16>(port)))
                return port;
        return 0;
    }
    bool tickUntil(const std::function<bool()>& done) { return LoopbackServerTest::tickUntil(done, 15000, 5); }
};

} // namespace

TEST_F(TableLoopback, CardChatLineAndContinueReachTheServer)
{
    const int port = startTable();
    ASSERT_NE(port, 0);
    connection::WireClient(client);
    w.process().setCommandLine(line({{4, QString::number(port)}}));
    ASSERT_NO_THROW(connection::Form_Load(client));
    ASSERT_TRUE(tickUntil([&] { return !client.dispatch.Users[1].NickName.isEmpty() && client.conn.HandRunning; }));

    // The left seat's card shows the server's record of that seat.
    view::Tou_MouseMove(client, 1);
    ASSERT_TRUE(client.Information.isLoaded() && client.Information->Visible);
    // The server gives bob (its seat 1) and carol (seat 2) their own facts.
    const QString nick = client.dispatch.Users[1].NickName;
    ASSERT_TRUE(nick == "bob" || nick == "carol") << nick.toStdString();
    const bool bob = nick == "bob";
    EXPECT_EQ(client.Information->Inf(0).caption(), nick);
    EXPECT_EQ(client.Information->Inf(2).caption(), bob ? QStringLiteral("上海") : QStringLiteral("广州"));
    EXPECT_EQ(client.Information->Inf(3).caption(), bob ? "1510" : "1520");
    EXPECT_EQ(client.Information->Inf(4).caption(), bob ? QStringLiteral("高级会员") : QStringLiteral("白银会员"));
    EXPECT_EQ(client.Information->Inf(7).caption(), bob ? "31" : "32");

    // A line sent with the send button comes back into the chat history.
    client.view.MainForm.Chat.setText(QStringLiteral("你好"));
    view::AnNiu_Click(client, 0);
    auto inHistory = [&] {
        if (!client.chat.Talk.isLoaded())
            return false;
        for (const QString& item : client.chat.Talk->Text1.items())
            if (item.contains(QStringLiteral("你好")))
                return true;
        return false;
    };
    ASSERT_TRUE(tickUntil(inHistory));

    // 继续: one ready message about two seconds later, and the table deals.
    ASSERT_EQ(table->game().handsStarted(), 0);
    client.view.AnNiuOn[2] = False;
    const int64_t pressed = w.clock().tickMs();
    view::AnNiu_Click(client, 2);
    ASSERT_TRUE(tickUntil([&] { return table->game().handsStarted() == 1; }));
    const int64_t took = w.clock().tickMs() - pressed;
    EXPECT_GE(took, 2000);
    EXPECT_LE(took, 2600);
    EXPECT_EQ(table->game().rejectedFrames(), 0);
    ASSERT_TRUE(tickUntil([&] { return client.table.Players[0].sum >= 13; }));
}
