// Props and prizes at a table of the stand-in server on loopback, the
// client in this process with the shipped prop plug-in: the player wins on
// the deal and picks among the chests (test-output/chests.png); the prize
// pool rolled to its new value, the winners list and the amount banner in
// front of it after the win (test-output/prizes.png).
#include "connection/loopback_fixture.h"

#include "CigaretteService.h"
#include "TableServer.h"
#include "app/ClientWiring.h"
#include "e2e/fixed_walls.h"
#include "input/ClaimBar.h"
#include "platform/PropPlugin.h"
#include "rewards/PropScene.h"
#include "support/TestOutput.h"
#include "support/TestPaths.h"
#include "view/table_fixture.h"
#include "widgets/FormView.h"

#include <QLibrary>

#include <memory>
#include <vector>

using namespace torvelle;
using namespace torvelle::testing;

namespace {

class PrizeScreenshot : public LoopbackServerTest {
protected:
    tableserver::QtScheduler scheduler;
    std::unique_ptr<tableserver::TableServer> table;
    // Never unloaded: the client may hold an instance until the end.
    QLibrary plugin{test::propDll()};

    // The player deals itself seven pairs; the table has props and
    // cigarettes, the player a bag of 20.
    int startTable()
    {
        tableserver::GameOptions options{.seed = 7, .robotDelayMs = 0, .startDelayMs = 0, .props = true};
        options.bag = *tableserver::Bag::parse(QStringLiteral("3:20"));
        table = std::make_unique<tableserver::TableServer>(options, scheduler);
        const auto wall = tableserver::Wall::parse(e2e::walls::orderedWall({{38, 83}}).toStdString());
        if (!wall)
            return 0;
        table->game().queueWall(*wall);
        tableserver::addCigarettes(table->game(), 7);
        for (int port = 25311; port < 32000; port += 97)
            if (table->listen(static_cast<quint16>(port)))
                return port;
        return 0;
    }
    void useShippedPlugin()
    {
        w.plugins().install([this]() -> std::unique_ptr<PropPlugin> {
            using Create = PropPlugin* (*)(int);
            const auto create = reinterpret_cast<Create>(plugin.resolve("torvelle_prop_plugin_create"));
            return std::unique_ptr<PropPlugin>(create ? create(PropPluginVersion) : nullptr);
        });
    }
    bool tickUntil(const std::function<bool()>& done) { return LoopbackServerTest::tickUntil(done, 60000, 5); }
    // Starts the client at the table and wins the first hand on the deal.
    void winTheFirstHand()
    {
        test::loadGeneratedPictures(w.pictures());
        useShippedPlugin();
        const int port = startTable();
        ASSERT_NE(port, 0);
        connection::WireClient(client);
        w.process().setCommandLine(line({{4, QString::number(port)}}));
        ASSERT_NO_THROW(connection::Form_Load(client));
        ASSERT_TRUE(tickUntil([&] { return client.play.OperState[4] == 2; })) << "no win offered";
        ASSERT_EQ(client.rewards.PropState, 2) << "the plug-in did not start";
        view::Operation_Click(client, 4);
    }
    void ticks(int n)
    {
        int done = 0;
        tickUntil([&] { return ++done > n; });
    }
    void save(const QString& name)
    {
        EXPECT_TRUE(widgets::grab(client.view.MainForm).save(test::outputDir() + QLatin1Char('/') + name));
    }
};

TEST_F(PrizeScreenshot, ThePlayersChestsAfterTheWinningHand)
{
    winTheFirstHand();
    ASSERT_TRUE(tickUntil([&] { return bool(client.play.ChestPicking); })) << "no chests";
    auto& f = client.view.MainForm;
    EXPECT_EQ(f.LbProp.caption(), QStringLiteral("请选择一个宝箱打开\r\n5"));
    int shown = 0;
    for (int k = 0; k < 5; ++k)
        shown += f.ImgProp.exists(k) && f.ImgProp(k).Visible && f.ImgProp(k).Enabled;
    EXPECT_EQ(shown, 5);
    EXPECT_FALSE(client.boards.Score.Visible);
    save(QStringLiteral("chests.png"));
    // The chest picked flies off; the result window follows.
    rewards::ImgProp_Click(client, 2);
    EXPECT_TRUE(tickUntil([&] { return bool(client.boards.Score.Visible); }));
}

// The prize pool as its labels show it.
QString shownPool(const view::MainForm& f)
{
    QString shown;
    for (int i = f.Lb_prize.lbound(); f.Lb_prize.count() > 0 && i <= f.Lb_prize.ubound(); ++i)
        if (f.Lb_prize.exists(i) && f.Lb_prize(i).Visible)
            shown += f.Lb_prize(i).caption();
    return shown;
}

// The amount banner with its digits.
bool amountShown(view::MainForm& f)
{
    bool digits = false;
    for (auto& digit : f.APNG_prizenum)
        digits = digits || digit.Visible;
    return f.APNG_prize.Visible && digits;
}

// How many pixels of the window's picture the controls paint: the picture
// against one taken with them hidden.
int pixelsPaintedBy(view::MainForm& f, const std::vector<ui::Control*>& controls, const QImage& shot)
{
    for (ui::Control* k : controls)
        k->Visible = false;
    const QImage without = widgets::grab(f);
    for (ui::Control* k : controls)
        k->Visible = true;
    if (without.size() != shot.size())
        return 0;
    int painted = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            painted += shot.pixel(x, y) != without.pixel(x, y);
    return painted;
}

std::vector<ui::Control*> shownDigits(view::MainForm& f)
{
    std::vector<ui::Control*> shown;
    for (auto& digit : f.APNG_prizenum)
        if (digit.Visible)
            shown.push_back(&digit);
    return shown;
}

TEST_F(PrizeScreenshot, ThePoolRolledTheWinnersAndTheAmountAfterTheWin)
{
    winTheFirstHand();
    auto& f = client.view.MainForm;
    ASSERT_TRUE(tickUntil([&] { return shownPool(f) == QStringLiteral("1000000"); })) << "no pool";
    ASSERT_TRUE(tickUntil([&] { return bool(client.play.ChestPicking); })) << "no chests";
    rewards::ImgProp_Click(client, 0);
    // The winners list is opened while the chest flies off and shows the
    // server's answer. The stake of one cigarette grew the pool, which
    // rolls to its new value; the draw's amount (1000 or more) comes up in
    // its banner in front of the list.
    ASSERT_TRUE(f.bt_prizesort.onClick);
    f.bt_prizesort.onClick();
    ASSERT_TRUE(f.Pic_prizesort.Visible);
    ASSERT_TRUE(tickUntil([&] { return client.rewards.PrizeList.PrizeWinners[1].WinKey != 0; })) << "no winners";
    ASSERT_TRUE(tickUntil([&] { return amountShown(f); })) << "no amount banner";
    ticks(10);   // its digits spin
    ASSERT_TRUE(amountShown(f));
    ASSERT_TRUE(f.Pic_prizesort.Visible);
    EXPECT_TRUE(client.rewards.PrizeLabelOn);   // still rolling
    const QImage shot = widgets::grab(f);
    EXPECT_TRUE(shot.save(test::outputDir() + QStringLiteral("/prizes.png")));
    // The banner's frame and its digits are in the picture, not under the list.
    const QSize frame = f.APNG_prize.lastSource().size();
    EXPECT_GT(pixelsPaintedBy(f, {&f.APNG_prize}, shot), frame.width() * frame.height() / 2);
    const auto digits = shownDigits(f);
    EXPECT_GE(digits.size(), 4u);
    EXPECT_GT(pixelsPaintedBy(f, digits, shot), 100 * int(digits.size()));
    EXPECT_TRUE(tickUntil([&] { return shownPool(f) == QStringLiteral("1000100") && !client.rewards.PrizeLabelOn; }))
        << shownPool(f).toStdString();
}

} // namespace
