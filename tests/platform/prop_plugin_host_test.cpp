// The prop plug-in host against real libraries: the shipped plug-in loads
// and works; a missing one is "not installed"; each broken one is refused
// by the probe, the client unharmed and able to try again.
#include "fake/FakeProcess.h"
#include "qt/QtPropPluginHost.h"
#include "support/TestPaths.h"
#include "wire/PropFrames.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace torvelle::testing {
namespace {

class PropPluginHostTest : public ::testing::Test {
protected:
    fake::FakeProcess process;
    std::unique_ptr<QtPropPluginHost> made = std::make_unique<QtPropPluginHost>(process, test::propProbe());
    QtPropPluginHost& host = *made;

    void install(const QString& library)
    {
        QFile f(library);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(library);
        process.writeFile(QStringLiteral("plugin/tools/PropDll.so"), f.readAll());
    }
    // Lets the probe run to its verdict; the child process is real, so this
    // waits for it (at most a few seconds).
    static QtPropPluginHost::Probe verdict(QtPropPluginHost& h)
    {
        QElapsedTimer t;
        t.start();
        while (h.probe() == QtPropPluginHost::Probe::Running && t.elapsed() < 20000)
            QTest::qWait(5);
        return h.probe();
    }
};

TEST_F(PropPluginHostTest, NothingInstalledIsNotInstalled)
{
    EXPECT_FALSE(host.installed());
    process.writeFile(QStringLiteral("plugin/tools/PropDll.dll"), "x");
    EXPECT_FALSE(host.installed());
    host.startProbe();
    EXPECT_EQ(host.probe(), QtPropPluginHost::Probe::NotStarted);
}

TEST_F(PropPluginHostTest, BrokenLibrariesAreRefusedForTheRun)
{
    const QString dir = test::badPluginsDir();
    const QStringList libraries = {"libBadPluginWrongVersion.so", "libBadPluginNoEntry.so",
                                   "libBadPluginCrashOnLoad.so", "libBadPluginMissingSymbol.so",
                                   "libBadPluginHangOnCreate.so"};
    for (const QString& name : libraries) {
        SCOPED_TRACE(qPrintable(name));
        QtPropPluginHost fresh(process, test::propProbe());
        fresh.setProbeLimitMs(500);
        install(dir + QLatin1Char('/') + name);
        ASSERT_TRUE(fresh.installed());
        EXPECT_EQ(fresh.create(), nullptr);   // not yet: the probe runs
        EXPECT_EQ(verdict(fresh), QtPropPluginHost::Probe::Failed);
        EXPECT_EQ(fresh.create(), nullptr);   // refused, and not probed again
        EXPECT_EQ(fresh.probe(), QtPropPluginHost::Probe::Failed);
    }
    QtPropPluginHost fresh(process, test::propProbe());
    process.writeFile(QStringLiteral("plugin/tools/PropDll.so"), "not a library\n");
    EXPECT_EQ(fresh.create(), nullptr);
    EXPECT_EQ(verdict(fresh), QtPropPluginHost::Probe::Failed);
}

TEST_F(PropPluginHostTest, AHangingLibraryNeverHoldsTheCaller)
{
    install(test::badPluginsDir() + QStringLiteral("/libBadPluginHangOnCreate.so"));
    host.setProbeLimitMs(60000);
    host.startProbe();
    // Each creation while the probe hangs answers at once: had it waited
    // for the probe, the probe would have ended (killed) first.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(host.create(), nullptr);
        EXPECT_EQ(host.probe(), QtPropPluginHost::Probe::Running);
    }
    host.setProbeLimitMs(-1);   // its time is up
    EXPECT_EQ(host.probe(), QtPropPluginHost::Probe::Failed);
}

TEST_F(PropPluginHostTest, TheShippedPluginStartsAndAnswers)
{
    install(test::propDll());
    host.startProbe();
    ASSERT_EQ(verdict(host), QtPropPluginHost::Probe::Passed);
    std::unique_ptr<PropPlugin> p = host.create();
    ASSERT_NE(p, nullptr);
    EXPECT_NE(host.create(), nullptr);   // the verdict holds: no second probe
    QString token;
    int16_t arg = 0;
    EXPECT_TRUE(p->Initdll("alice", token, "DLL", 1, "zevevazoz", 1, arg));
    EXPECT_FALSE(token.isEmpty());
    PropChestLayout layout;
    ASSERT_TRUE(p->GetBaoInfo(layout));
    EXPECT_FALSE(layout.chestPic.isNull());
    EXPECT_FALSE(layout.prizePic.isNull());
    EXPECT_GT(layout.timing[1], 0);

    p->SetUserinfo({"Alice", "alice", 2, 0, false, 0, {}, {}});
    p->SetUserinfo({"Bob", "bob", 1, 1, false, 0, {}, {}});
    MsgFrame notice = wire::prop::EncodePropNotice({1, 1, 2, QStringLiteral("bob送给你一朵花")});
    p->Rec_MSG(notice.bytes);
    ASSERT_EQ(p->CheckSendBuff(), 2);
    PropOutput line, text;
    p->GetSendBuff(line);
    p->GetSendBuff(text);
    EXPECT_EQ(line.kind, 0);
    EXPECT_EQ(line.text, QStringLiteral("bob送给你一朵花"));
    EXPECT_EQ(text.kind, 1);
    EXPECT_EQ(text.rect.size(), 4u);

    PropScoreInfo score;
    EXPECT_EQ(p->GetScoreInfo(score), 0);
    MsgFrame prizes = wire::prop::EncodeHandPrizes({{1, 300, QStringLiteral("香烟2根")}});
    p->Rec_MSG(prizes.bytes);
    ASSERT_EQ(p->GetScoreInfo(score), 1);
    EXPECT_EQ(score.gold[1], 300);
    EXPECT_EQ(score.prizeText[1], QStringLiteral("香烟2根"));
    EXPECT_FALSE(score.chests[0][1].isEmpty());
    EXPECT_TRUE(score.chests[0][0].isEmpty());

    p->SetKeyDown(113);
    ASSERT_EQ(p->CheckSendBuff(), 1);
    PropOutput frame;
    p->GetSendBuff(frame);
    EXPECT_EQ(frame.kind, 2);
    ASSERT_EQ(frame.frame.size(), 272u);
    const MsgFrame sent = MsgFrame::fromBytes(frame.frame.data(), frame.frame.size());
    EXPECT_EQ(sent.type(), wire::prop::UseType);
    EXPECT_EQ(wire::prop::DecodePropUse(sent), (wire::prop::PropUse{1, 1}));
}

} // namespace
} // namespace torvelle::testing
