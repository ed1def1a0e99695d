// A prop plug-in that answers at random, at a table of the stand-in server
// on loopback with the client in robot mode: whatever the plug-in answers
// (values, counts, timings, chest layouts, frames) and whenever it throws,
// the client keeps playing and settling hands, and every fault it contains
// is one of the plug-in's throws.
#include "connection/loopback_fixture.h"

#include "TableServer.h"
#include "app/ClientWiring.h"
#include "platform/PropPlugin.h"
#include "support/ExpectFaults.h"
#include "wire/PropFrames.h"

#include <QMap>

#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>

using namespace torvelle;
using namespace torvelle::testing;

namespace {

// What the random plug-in did, kept by the test beyond the instances the
// client creates and releases.
struct RandomLog {
    // Counts per method name, filled by enter on every call and summed by the test for its report.
    QMap<QString, long> calls;
    // The throw count that the fault check in the test compares with.
    long throws = 0;
};

// Each override calls enter first, so a call is counted and may throw before any output is
// written. Every value comes from rng_, so one seed always yields the same answers for the same
// calls.
class RandomPlugin : public PropPlugin {
public:
    // The log is held by reference, so it must outlive the instance; the fixture's member does.
    RandomPlugin(RandomLog& log, uint32_t seed) : log_(log), rng_(seed) {}

    bool Initdll(const QString&, QString& token, const QString&, uintptr_t, const QString&, int,
                 int16_t& arg) override
    {
        enter("Initdll");
        token = text(8);
        arg = int16_t(wide());
        return chance(0.9);
    }
    bool GetBaoInfo(PropChestLayout& l) override
    {
        enter("GetBaoInfo");
        for (auto& pos : l.chestPos)
            pos = {coordinate(), coordinate()};
        for (auto& pos : l.prizeTarget)
            pos = {coordinate(), coordinate()};
        l.chestTarget = {coordinate(), coordinate()};
        l.textPos = {coordinate(), coordinate()};
        // Timings include negative and zero values.
        l.timing = {int16_t(pick({-5, 0, 1, 20, 100, 400})), int16_t(pick({-3, 0, 1, 2, 20, 60}))};
        l.chestSize = {coordinate(), coordinate()};
        l.prizeSize = {coordinate(), coordinate()};
        return chance(0.8);
    }
    void InitShowNext(bool) override { enter("InitShowNext"); }
    void InitShowEnd() override { enter("InitShowEnd"); }
    int GetScoreInfo(PropScoreInfo& info) override
    {
        enter("GetScoreInfo");
        for (int s = 0; s < 4; ++s) {
            info.prizeText[s] = text(20);
            // Gold includes zero, negative, huge and non-finite values.
            info.gold[s] = pick({0, 0, 1, 300, -50, 1e15, 1e300, -INFINITY, NAN});
            info.chests[0][s] = chance(0.4) ? text(10) : QString();
            info.chests[1][s] = chance(0.3) ? text(10) + QStringLiteral("|") + text(6) : QString();
        }
        // Returns 1 with probability 0.6; otherwise 0, 2 or -1, each equally likely.
        return chance(0.6) ? 1 : int(pick({0, 2, -1}));
    }
    void ShowGif(int, bool) override { enter("ShowGif"); }
    void InitExit(int16_t&) override { enter("InitExit"); }
    bool SetUserinfo(const PropUser&) override
    {
        enter("SetUserinfo");
        // Fails about one call in 200.
        return !chance(0.005);
    }
    void ClearUser(int) override { enter("ClearUser"); }
    void rec_state(int, bool& flag, int) override
    {
        enter("rec_state");
        flag = chance(0.5);
    }
    void Rec_MSG(PropFrameBytes& frame) override
    {
        enter("Rec_MSG");
        // Overwrites one byte, at an index below frame.size(), with a random value.
        frame[std::size_t(rng_() % frame.size())] = uint8_t(rng_());
    }
    int CheckSendBuff() override
    {
        enter("CheckSendBuff");
        // Counts are zero three times in eight; the rest are negative, large or INT_MAX.
        return int(pick({0, 0, 0, 1, 3, -7, 300, INT_MAX}));
    }
    void GetSendBuff(PropOutput& out) override
    {
        enter("GetSendBuff");
        // Kind 1 is twice as likely as the other values; -1 and 99 also appear.
        out.kind = int(pick({-1, 0, 1, 1, 2, 3, 4, 5, 6, 99}));
        out.text = chance(0.5) ? QString::number(pick({-1, 0, 1, 2, 3, 113, 114, 70000})) : text(60);
        // Rect lengths are 0, 2, 4 (twice as likely) or 9; params lengths are 0, 3 or 5 (twice as
        // likely).
        out.rect.assign(std::size_t(pick({0, 2, 4, 4, 9})), 0);
        for (auto& v : out.rect)
            v = coordinate();
        out.params.assign(std::size_t(pick({0, 3, 5, 5})), 0);
        for (auto& v : out.params)
            v = int32_t(pick({-1, 0, 1, 7, 30, 100, 1e9}));
        // Only kind 2 carries a frame.
        if (out.kind == 2)
            out.frame = propFrame();
    }
    void SetKeyDown(int) override { enter("SetKeyDown"); }
    void FixBuffPos() override { enter("FixBuffPos"); }
    void setbankstate(int) override { enter("setbankstate"); }
    void UpdataMyProp(bool) override { enter("UpdataMyProp"); }
    void ShowQxVideo(int, bool, int) override { enter("ShowQxVideo"); }
    void Ainit(const QString&) override { enter("Ainit"); }

private:
    RandomLog& log_;
    std::mt19937 rng_;

    // Every call is counted and may throw, one time in twenty, something
    // that is an exception of the standard library or is not.
    void enter(const char* method)
    {
        ++log_.calls[QString::fromLatin1(method)];
        // A call that does not throw uses one draw. A call that throws uses a second draw to
        // choose between std::runtime_error and the int 42.
        if (!chance(0.05))
            return;
        ++log_.throws;
        if (chance(0.5))
            throw std::runtime_error(method);
        throw 42;
    }
    // Draws a uniform double in [0, 1) and compares it with p.
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    // Chooses an element by rng_() modulo the list size. Values are returned as double, so callers
    // cast them back.
    double pick(std::initializer_list<double> values) { return *(values.begin() + rng_() % values.size()); }
    int32_t coordinate() { return int32_t(pick({-100000, -1, 0, 5, 60, 300, 700, 1023, 100000})); }
    // Gives -32768 to 32767.
    int wide() { return int(rng_() % 65536) - 32768; }
    QString text(int most)
    {
        QString s;
        // The length runs from 0 to most inclusive; for most = 8 that is rng_() % 9.
        const int n = int(rng_() % uint32_t(most + 1));
        for (int i = 0; i < n; ++i)
            s += chance(0.3) ? QChar(0x4E00 + int(rng_() % 0x5000)) : QChar(0x20 + int(rng_() % 95));
        return s;
    }
    // A frame of the plug-in's own type, or one cut short.
    std::vector<uint8_t> propFrame()
    {
        // 272 bytes four times in five; otherwise any length from 0 to 299.
        std::vector<uint8_t> f(chance(0.8) ? 272 : std::size_t(rng_() % 300));
        for (auto& b : f)
            b = uint8_t(rng_());
        // Byte 3 takes the prop type. Frames of three bytes or fewer get no type byte.
        if (f.size() > 3)
            f[3] = uint8_t(wire::prop::UseType);
        return f;
    }
};

class RandomPluginTable : public LoopbackServerTest {
protected:
    tableserver::QtScheduler scheduler;
    std::unique_ptr<tableserver::TableServer> table;
    RandomLog log;
    // Each new instance takes the next seed, 1, 2, 3 and so on, so instances do not repeat one
    // another's answers.
    uint32_t seeds = 1;

    int startTable()
    {
        tableserver::GameOptions options{.seed = 11, .robotDelayMs = 0, .startDelayMs = 0, .props = true};
        options.wallReserve = 30;
        table = std::make_unique<tableserver::TableServer>(options, scheduler);
        // Tries ports from 25411 upward in steps of 89 below 32000, and returns 0 if none can be
        // listened on.
        for (int port = 25411; port < 32000; port += 89)
            if (table->listen(static_cast<quint16>(port)))
                return port;
        return 0;
    }
};

int HandsToPlay()
{
    // An unset, non-numeric or non-positive value gives 8 hands.
    const int n = qEnvironmentVariableIntValue("TORVELLE_RANDOM_PLUGIN_HANDS");
    return n > 0 ? n : 8;
}

TEST_F(RandomPluginTable, TheClientPlaysAndSettlesWhateverThePluginAnswers)
{
    const int hands = HandsToPlay();
    // The fault check is given the live throw count rather than a fixed number, because throws
    // happen at random.
    test::ExpectFaults expect([this] { return log.throws; });
    w.plugins().install([this]() -> std::unique_ptr<PropPlugin> {
        return std::make_unique<RandomPlugin>(log, seeds++);
    });
    const int port = startTable();
    ASSERT_NE(port, 0);
    connection::WireClient(client);
    w.process().setCommandLine(line({{4, QString::number(port)}, {11, "1"}, {12, kHall}}));
    ASSERT_NO_THROW(connection::Form_Load(client));
    int settled = 0;
    bool waiting = false;
    const bool played = tickUntil(
        [&] {
            // A settlement shown starts the countdown to the next hand.
            const bool countdown = client.conn.SoftTimers[connection::ReadyCountdown].Flag != 0;
            // A hand is counted only when the countdown flag rises. For example, the flag sequence
            // 0,1,1,0,1 counts two hands.
            settled += countdown && !waiting;
            waiting = countdown;
            return settled >= hands;
        },
        hands * 30000, 5);
    long calls = 0;
    for (long n : log.calls)
        calls += n;
    std::fprintf(stderr, "random plug-in: %d hands settled (%d started), %ld plug-in calls, %ld throws\n", settled,
                 int(client.dispatch.JuNum), calls, log.throws);
    EXPECT_TRUE(played) << settled << " of " << hands << " hands settled";
    // At least one score call, one send-buffer call and one throw must have occurred.
    EXPECT_GT(log.calls.value("GetScoreInfo"), 0);
    EXPECT_GT(log.calls.value("GetSendBuff"), 0);
    EXPECT_GT(log.throws, 0);
}

} // namespace
